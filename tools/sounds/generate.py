#!/usr/bin/env python3
"""Synthesises the game's sounds as 16-bit mono WAV files.

Usage: tools/sounds/generate.py [FOLDER]    (default: content/sounds)

Nothing here is random, so running it again gives the same files. A sound is a list of samples
in -1..1, mixed from a few decaying sine waves; times are seconds and pitches are hertz.
"""

import argparse
import math
import struct
import wave
from pathlib import Path

RATE = 44100
DEFAULT_FOLDER = Path(__file__).resolve().parents[2] / "content" / "sounds"

# A timbre is a list of partials: (multiple of the pitch, loudness, multiple of the decay time).
WOOD = [(1, 1.0, 1.0), (2, 0.12, 0.5), (4, 0.10, 0.2)]
BELL = [(1, 1.0, 1.0), (2, 0.28, 0.6), (3, 0.09, 0.35), (4, 0.04, 0.2)]
BUBBLE = [(1, 1.0, 1.0), (2, 0.10, 0.5)]


def note(semitones):
    """The pitch that many semitones above the C an octave over middle C."""
    return 523.25 * 2 ** (semitones / 12)


def ramp(fraction):
    """Rises smoothly from 0 to 1 as `fraction` does, then stays there."""
    return 0.5 - 0.5 * math.cos(math.pi * min(fraction, 1.0))


def tone(pitch, decay, timbre, bend=1.0):
    """One struck note that falls to 1/e in `decay` and glides to `pitch` from `bend` times it.

    It fades in and out, since a wave that starts or stops abruptly clicks.
    """
    attack, glide = 0.005, 0.018
    count = round(5 * decay * RATE)
    samples = []
    phase = 0.0
    for i in range(count):
        time = i / RATE
        phase += math.tau * pitch * (1 + (bend - 1) * math.exp(-time / glide)) / RATE
        value = sum(
            loudness * math.exp(-time / (decay * life)) * math.sin(phase * multiple)
            for multiple, loudness, life in timbre
        )
        samples.append(value * ramp(time / attack) * ramp((count - 1 - i) / (count / 4)))
    return samples


def mix(parts):
    """Adds up (start time, loudness, samples) parts."""
    result = []
    for start, loudness, samples in parts:
        offset = round(start * RATE)
        result += [0.0] * (offset + len(samples) - len(result))
        for i, value in enumerate(samples, offset):
            result[i] += loudness * value
    return result


def move():
    """A gentle pop, over before the next step of a drag begins."""
    return tone(note(0), 0.022, BUBBLE, bend=0.6)


def move2():
    """The playful alternative to the pop: a small falling "pew"."""
    return tone(note(2), 0.026, BUBBLE, bend=2.2)


def shuffle():
    """Wooden notes that tumble up a pentatonic scale as the rows of cubes jump."""
    steps = [-5, 0, -3, 2, 0, 4, 2, 7, 4, 9, 7, 12]
    return mix(
        (0.06 * i, 0.5 + 0.5 * math.sin(math.pi * i / len(steps)), tone(note(step), 0.045, WOOD, bend=0.9))
        for i, step in enumerate(steps)
    )


def win():
    """A rising major arpeggio that lands on a ringing chord."""
    run = [(0.09 * i, 0.8, tone(note(step), 0.12, BELL)) for i, step in enumerate([0, 4, 7, 12])]
    chord = [
        (0.42 + 0.015 * i, loudness, tone(note(step), 0.26, BELL))
        for i, (step, loudness) in enumerate([(-12, 0.4), (0, 0.4), (7, 0.4), (12, 0.45), (16, 0.6)])
    ]
    twinkle = [(0.62, 0.16, tone(note(19), 0.12, BELL)), (0.72, 0.12, tone(note(24), 0.16, BELL))]
    return mix(run + chord + twinkle)


def write(path, samples, peak):
    """Writes `samples`, scaled so that the loudest is `peak` of full scale."""
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(gain * value) for value in samples)))


def main():
    parser = argparse.ArgumentParser(description="Synthesises the game's sounds.")
    parser.add_argument("folder", nargs="?", type=Path, default=DEFAULT_FOLDER)
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    # The peaks leave room for overlap: every layer of a level plays the shuffle at the same moment.
    for sound, peak in [(shuffle, 0.3), (move, 0.32), (move2, 0.28), (win, 0.55)]:
        write(folder / f"{sound.__name__}.wav", sound(), peak)


if __name__ == "__main__":
    main()
