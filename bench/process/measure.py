"""Measures the real program in a real window. Usage, under an X server: measure.py BUILD_FOLDER"""
import contextlib
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(sys.argv[1])


@contextlib.contextmanager
def game_at_its_menu():
    """Gives the process and the seconds that it took to its first save, which the menu's first frame writes."""
    with tempfile.TemporaryDirectory() as home:
        save = Path(home, "Orvanta/Marlox/SaveWorld.dat")
        start = time.monotonic()
        game = subprocess.Popen([BUILD / "marlox"], env={**os.environ, "XDG_DATA_HOME": home}, stderr=subprocess.DEVNULL)
        try:
            while not save.exists():
                if game.poll() is not None:
                    sys.exit("the game did not start")
                time.sleep(0.001)
            yield game, time.monotonic() - start
        finally:
            game.terminate()
            game.wait()


def peak_megabytes(process):
    return int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) / 1024


def processor_seconds(process):
    return sum(int(task.read_text().split()[0]) for task in Path(f"/proc/{process.pid}/task").glob("*/schedstat")) / 1e9


def click(x, y, then_wait):
    subprocess.run(f"xdotool search --name ^Marlox$ mousemove --window %1 {x} {y} click 1".split(), check=True)
    time.sleep(then_wait)


def seconds_to_the_menu():
    with game_at_its_menu() as (_, seconds):
        return seconds


def bare_megabytes():
    with subprocess.Popen([BUILD / "bare_window"], stdin=subprocess.PIPE, stdout=subprocess.PIPE) as bare:
        bare.stdout.readline()
        return peak_megabytes(bare)


def main():
    os.environ.update(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    start = statistics.median(seconds_to_the_menu() for _ in range(7))
    with game_at_its_menu() as (game, _):
        time.sleep(2)
        click(270, 800, then_wait=2)  # Play.
        click(270, 440, then_wait=1.5)  # Sends the demonstrating finger away.
        before, still_seconds = processor_seconds(game), 5
        time.sleep(still_seconds)
        share = (processor_seconds(game) - before) / still_seconds
        peak = peak_megabytes(game)
    bare = bare_megabytes()
    print(f"Start to menu   {start * 1000:.0f} ms")
    print(f"Memory in play  {peak:.0f} MB, {peak - bare:.0f} MB above a bare window's {bare:.0f} MB")
    print(f"Still board     {share:.1%} of one core")


main()
