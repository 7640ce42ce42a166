#!/usr/bin/env python3
"""Usage: Killed.py PROGRAM [KILLS]

Kills the real program around its saves, the first frame's and the one at quitting. Each next start must load
the whole save.
"""
import json
import os
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PROGRAM = Path(sys.argv[1])
KILLS = int(sys.argv[2]) if len(sys.argv) > 2 else 6


def progress(data, commands=""):
    script = f"until MarloxMainMenuWindow\n{commands}state\n"
    result = subprocess.run([PROGRAM.with_name("playtest"), "--data", data], input=script, text=True, check=True, stdout=subprocess.PIPE)
    return json.loads(result.stdout)["level"]


def wait_for_a_save(game, data):
    """Returns as soon as the folder changes, which is when a save begins."""
    before = data.stat().st_mtime_ns
    while data.stat().st_mtime_ns == before and game.poll() is None:
        pass


def kill_around_a_save(home, data, at_quit):
    environment = {**os.environ, "XDG_DATA_HOME": home, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
    with subprocess.Popen([PROGRAM], env=environment, stderr=subprocess.DEVNULL) as game:
        wait_for_a_save(game, data)
        if game.poll() is not None:
            sys.exit("the game ended without saving")
        if at_quit:
            time.sleep(0.1)
            game.terminate()
            wait_for_a_save(game, data)
        deadline = time.perf_counter() + random.uniform(0, 0.003) * random.random()
        while time.perf_counter() < deadline:
            pass
        game.kill()


with tempfile.TemporaryDirectory() as home:
    data = Path(home, "Orvanta/Marlox")
    level = progress(data, "key D\n")
    interrupted = 0
    for kill in range(KILLS):
        kill_around_a_save(home, data, at_quit=kill % 2 == 1)
        interrupted += (data / "SaveWorld.dat.tmp").exists()
        if progress(data, "key D\n") != (level := level + 1) or (data / "SaveWorld.dat.broken").exists():
            sys.exit(f"progress was lost by kill {kill + 1}")
    print(f"{KILLS} kills, {interrupted} of them in the middle of a write: every save was whole")
