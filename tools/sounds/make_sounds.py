#!/usr/bin/python3
"""Synthesises the game's music and sound effects as Ogg Vorbis, then decodes each file and checks it."""

import argparse
import subprocess
import sys
from functools import partial
from pathlib import Path
from typing import Callable, NamedTuple

import numpy as np

from combat import COMBAT_SOUNDS
from dsp import RATE, decibels, generator
from interface import INTERFACE_SOUNDS
from mastering import burst_loudness, integrated_loudness, master_effect, master_loop
from music import SONGS

# The ceilings, in dBFS, leave room for a hit on top of the music.
MUSIC_LOUDNESS = -20.0
MUSIC_CEILING = -8.0
EFFECT_CEILING = -5.0

LOUDNESS_TOLERANCE = 1.0
HIGHEST_DECODED_PEAK = -3.0
SHORTEST_LOOP = 20.0
ENCODER_QUALITY = 4


class Recipe(NamedTuple):
    name: str
    render: Callable
    loudness: float
    loops: bool = False

    @property
    def file(self):
        return f"{'music' if self.loops else 'sfx'}/{self.name}.ogg"


def recipes():
    for score in SONGS:
        yield Recipe(score.__name__, lambda score=score: score().render(), MUSIC_LOUDNESS, loops=True)
    for sound, variants, loudness in COMBAT_SOUNDS:
        for number, size in enumerate(np.linspace(0.0, 1.0, variants), start=1):
            name = f"{sound.__name__}_{number}"
            yield Recipe(name, partial(sound, generator(name), size), loudness)
    for sound, loudness in INTERFACE_SOUNDS:
        yield Recipe(sound.__name__, partial(sound, generator(sound.__name__)), loudness)


def encode(sound, path):
    """Takes a sound of shape (channels, samples). The fixed serial number makes the file the same on every run."""
    path.parent.mkdir(parents=True, exist_ok=True)
    layout = ["--raw", f"--raw-chan={len(sound)}", f"--raw-rate={RATE}"]
    command = ["oggenc", "--quiet", *layout, f"--quality={ENCODER_QUALITY}", "--serial=1", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(sound.T * 32767).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    data = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True).stdout
    return np.frombuffer(data, "<i2").reshape(-1, channels).T / 32767


def seam(loop):
    """The step from a loop's last sample to its first, relative to the largest step within 5 ms of it."""
    reach = RATE // 200
    around = max(np.abs(np.diff(loop[:, -reach:])).max(), np.abs(np.diff(loop[:, :reach])).max())
    return np.abs(loop[:, 0] - loop[:, -1]).max() / around


def make(recipe, folder):
    """Writes one file, prints its measurements, and tells whether they are all in order."""
    master, ceiling = (master_loop, MUSIC_CEILING) if recipe.loops else (master_effect, EFFECT_CEILING)
    sound = np.atleast_2d(master(recipe.render(), recipe.loudness, ceiling))
    encode(sound, folder / recipe.file)

    heard = decode(folder / recipe.file, len(sound))
    seconds, peak = heard.shape[1] / RATE, decibels(np.abs(heard).max())
    loudness = integrated_loudness(heard) if recipe.loops else burst_loudness(heard)
    checks = {
        "length changed": heard.shape != sound.shape,
        "loudness off target": abs(loudness - recipe.loudness) > LOUDNESS_TOLERANCE,
        "too little headroom": peak > HIGHEST_DECODED_PEAK,
        "loop too short": recipe.loops and seconds < SHORTEST_LOOP,
        "click at the seam": recipe.loops and seam(heard) > 1.0,
    }
    faults = [fault for fault, found in checks.items() if found]
    print(f"{recipe.file:28}{seconds:6.2f} s {loudness:6.1f} LUFS {peak:6.1f} dBFS  {', '.join(faults) or 'ok'}")
    return not faults


def main():
    known = {recipe.name: recipe for recipe in recipes()}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="make only these, such as dojo or hit_1")
    parser.add_argument("--output", type=Path, default=Path(__file__).resolve().parents[2] / "assets" / "audio")
    arguments = parser.parse_args()
    if unknown := [name for name in arguments.names if name not in known]:
        parser.error(f"no such sound: {', '.join(unknown)}")
    results = [make(known[name], arguments.output) for name in arguments.names or known]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
