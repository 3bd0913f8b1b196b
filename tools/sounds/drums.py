"""Unpitched instruments. Each takes a random generator, so that no two strokes need be alike."""

import numpy as np

from dsp import contour, decay, fall, highpass, modes, noise, reverberate, saturate, sine, swept_noise, timeline


def _metal(t, rng, low, high, count, ring):
    """Many unrelated partials, as a cymbal has."""
    table = [(partial, 1.0, ring * rng.uniform(0.5, 1.2)) for partial in np.geomspace(low, high, count)]
    return modes(t, 1.0, [(partial * rng.uniform(0.96, 1.04), *rest) for partial, *rest in table]) / count**0.5 / 2.0


def _skin(t, rng, frequency, ring, slap):
    head = sine(t, fall(t, 1.7 * frequency, frequency, 0.025)) * decay(t, ring)
    overtones = modes(t, frequency, ((1.59, 0.4, ring / 2.5), (2.3, 0.3, ring / 4.0), (3.6, 0.15, ring / 6.0)))
    return saturate(head + overtones + slap * noise(t, rng, 300, 3000) * decay(t, 0.014), 1.6)


def kick(rng):
    t = timeline(0.3)
    body = sine(t, fall(t, 210.0, 52.0, 0.022)) * decay(t, 0.075)
    return saturate(body + 0.3 * noise(t, rng, 1200, 5000) * decay(t, 0.005), 1.8)


def snare(rng):
    t = timeline(0.35)
    shell = sine(t, fall(t, 280.0, 185.0, 0.015)) * decay(t, 0.045)
    return saturate(0.8 * shell + noise(t, rng, 900, 8000) * decay(t, 0.065), 1.5)


def gated_snare(rng):
    wet = reverberate(snare(rng), 1.6, -1.0)
    return wet[:, : timeline(0.28).size] * contour(timeline(0.28), (0.2, 1.0), (0.28, 0.0))


def clap(rng):
    t = timeline(0.3)
    hands = sum(decay(np.maximum(t - start, 0.0), ring) for start, ring in ((0, 0.004), (0.009, 0.004), (0.019, 0.045)))
    return noise(t, rng, 900, 3600) * hands


def rim(rng):
    t = timeline(0.12)
    shell = modes(t, 470.0, ((1, 0.7, 0.015), (3.5, 0.6, 0.01)))
    return shell + 0.7 * noise(t, rng, 1500, 6000) * decay(t, 0.012)


def hat(rng, ring=0.018):
    t = timeline(7.0 * ring)
    return noise(t, rng, 6500, 12000) * decay(t, ring) + 0.5 * _metal(t, rng, 5500, 11000, 10, ring)


def open_hat(rng):
    return hat(rng, ring=0.07)


def shaker(rng):
    t = timeline(0.12)
    return noise(t, rng, 4500, 10000) * decay(t, 0.02, attack=0.012)


def sleigh_bells(rng):
    t = timeline(0.35)
    rattle = 0.7 + 0.3 * sine(t, rng.uniform(38.0, 50.0))
    return _metal(t, rng, 4200, 10000, 22, 0.07) * rattle + 0.25 * noise(t, rng, 6000, 11000) * decay(t, 0.04, 0.006)


def woodblock(rng, frequency=880.0):
    t = timeline(0.15)
    block = modes(t, frequency * rng.uniform(0.99, 1.01), ((1, 1.0, 0.022), (2.57, 0.35, 0.01)))
    return block + 0.2 * noise(t, rng, 1500, 5000) * decay(t, 0.003)


def low_woodblock(rng):
    return woodblock(rng, frequency=590.0)


def taiko(rng):
    return _skin(timeline(0.8), rng, 73.0, 0.15, 0.6)


def tom(rng):
    return _skin(timeline(0.45), rng, 130.0, 0.09, 0.5)


def hand_drum(rng):
    return _skin(timeline(0.25), rng, 290.0, 0.04, 0.9)


def crash(rng):
    t = timeline(2.2)
    wash = np.array([noise(t, rng, 3200, 10000) for _ in range(2)]) * decay(t, 0.42, 0.003)
    return wash + 0.5 * _metal(t, rng, 1800, 9500, 60, 0.45)


def gong(rng):
    t = timeline(3.0)
    table = ((1, 1.0, 0.8), (1.01, 0.5, 0.9), (1.5, 0.6, 0.7), (2.02, 0.6, 0.6), (2.74, 0.5, 0.5), (3.93, 0.35, 0.4))
    bloom = _metal(t, rng, 600, 4200, 40, 0.6) * contour(t, (0.0, 0.4), (0.18, 1.0))
    return modes(t, 146.8, table) + 2.0 * bloom


def riser(rng, seconds=1.5):
    t = timeline(seconds)
    swell = contour(t, (0.0, 0.0), (seconds - 0.03, 1.0), (t[-1], 0.0)) ** 2
    return highpass(swept_noise(t, rng, np.geomspace(500.0, 7000.0, t.size)), 300.0) * swell
