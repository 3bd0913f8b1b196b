"""The sounds of a fight. Each takes a random generator and a size from 0 (light) to 1 (heavy) for its variants."""

import numpy as np

from dsp import contour, decay, fall, layer, modes, noise, normalised, reverberate, saturate, sine, swept_noise
from dsp import timeline, vibrato, vowel


def _between(light, heavy, size):
    return light + (heavy - light) * size


def _punch(t, rng, pitch, ring):
    """A thump for weight, a hollow knock that a phone's speaker can carry, and a slap on top."""
    thump = sine(t, fall(t, 3.2 * pitch, pitch, 0.018)) * decay(t, ring)
    knock = sine(t, fall(t, 9.0 * pitch, 3.6 * pitch, 0.012)) * decay(t, 0.55 * ring)
    slap = swept_noise(t, rng, fall(t, 3200.0, 750.0, 0.025), 0.9) * decay(t, 0.55 * ring)
    crack = noise(t, rng, 2500, 9000) * decay(t, 0.006, 0.0003)
    return saturate(0.8 * thump + 0.6 * knock + 1.3 * slap + 0.8 * crack, 3.0)


def hit(rng, size):
    punch = _punch(timeline(0.35), rng, _between(125.0, 80.0, size), _between(0.038, 0.058, size))
    return reverberate(punch, 0.35, -19.0)


def final_blow(rng, size):
    """A double crack, a boom that sinks through the slow motion, and a ring of metal."""
    t = timeline(1.1)
    boom = saturate(sine(t, fall(t, 190.0, _between(56.0, 44.0, size), 0.1)), 2.5) * decay(t, 0.17, 0.004)
    blast = swept_noise(t, rng, fall(t, 4200.0, 260.0, 0.13), 0.9) * decay(t, 0.16, 0.003)
    ring = modes(t, _between(1250.0, 880.0, size), ((1, 1.0, 0.2), (1.51, 0.7, 0.16), (2.76, 0.5, 0.1)))
    blow = layer(
        (0.0, 0.8 * _punch(t, rng, 130.0, 0.025)),
        (0.035, _punch(t, rng, _between(85.0, 68.0, size), 0.075)),
        (0.035, 0.5 * boom + 0.8 * blast + 0.09 * ring),
    )
    return reverberate(blow, 1.1, -11.0)


def victim_final(rng, size):
    """A toy's sinking "waow" and the stars it then sees. It starts late, to be heard beside the final blow."""
    t = timeline(0.62)
    pitch = _between(430.0, 270.0, size) * contour(t, (0.0, 0.85), (0.08, 1.15), (0.62, 0.55)) * vibrato(t, 0.7, 11.0)
    first = contour(t, (0.0, 380.0), (0.09, 850.0), (0.3, 720.0), (0.6, 380.0))
    second = contour(t, (0.0, 800.0), (0.09, 1450.0), (0.3, 1150.0), (0.6, 750.0))
    cry = normalised(vowel(t, pitch, first, second)) * contour(t, (0.0, 0.0), (0.04, 1.0), (0.35, 0.7), (t[-1], 0.0))
    stars = rng.permutation((2093.0, 2349.3, 2637.0, 3136.0))
    chime = ((1, 0.06, 0.08), (2, 0.015, 0.04))
    twinkles = [(0.5 + 0.085 * index, modes(t, star, chime)) for index, star in enumerate(stars)]
    return reverberate(layer((0.09, cry), *twinkles), 0.6, -16.0)


def whoosh(rng, size):
    seconds = _between(0.2, 0.32, size)
    t = timeline(seconds)
    swing = contour(t, (0.0, 0.0), (0.35 * seconds, 1.0), (t[-1], 0.0))
    centre = _between(520.0, 330.0, size) * 2.0 ** (2.2 * swing)
    air = swept_noise(t, rng, centre, 0.7) + 0.6 * swept_noise(t, rng, 1.2 * centre, 0.12)
    return air * np.sin(0.5 * np.pi * swing) ** 2


def landing(rng, size):
    """Two feet, one just after the other, and a puff of dust."""
    t = timeline(0.3)
    pitch = _between(105.0, 75.0, size)

    def foot():
        thud = sine(t, fall(t, 2.8 * pitch, pitch, 0.02)) * decay(t, 0.04, 0.002)
        return saturate(thud + 1.1 * noise(t, rng, 220, 1100) * decay(t, 0.025), 2.2)

    dust = swept_noise(t, rng, fall(t, 2600.0, 1100.0, 0.1), 0.9) * decay(t, 0.055, 0.02)
    return layer((0.0, foot()), (rng.uniform(0.025, 0.045), 0.6 * foot()), (0.01, 0.2 * dust))


# Each sound with its number of variants and its loudness in LUFS.
COMBAT_SOUNDS = ((hit, 5, -13), (final_blow, 3, -11), (victim_final, 3, -16), (whoosh, 4, -18), (landing, 3, -18))
