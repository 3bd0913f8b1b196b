"""Strokes as people draw them: one function for each label, from a random generator to a 3-D stroke.

Where two shapes meet, each stops short of the other and the network settles the gap:
- a line is horizontal up to 20 degrees, diagonal from 22 to 68 and vertical from 70;
- a line may bow, hook and waver; an uppercut bulges from its chord, and a wave swings, by more than a line does;
- a U with level ends is an oval, and one whose far end rises to twice its dip is an uppercut.
"""

import numpy as np

import hand
from geometry import arc_lengths, bulge, extent, ramp, rotated, rounded, sample_at, slope, turns, walk
from hand import chance, drift, either_sign, log_uniform, mostly_small

T = ramp(96)

HORIZONTAL_SLOPES = (0, 20)
DIAGONAL_SLOPES = (22, 68)
VERTICAL_SLOPES = (70, 90)

LINE_WAVER = np.array([0, 0.05, 0.035, 0.025, 0.018, 0.014, 0.012, 0.01, 0.008, 0.008, 0.006, 0.006])
MAX_LINE_BULGE = 0.28
MAX_RISING_LINE_BULGE = 0.21
MIN_UPPERCUT_BULGE = 0.23
MIN_FALLING_UPPERCUT_BULGE = 0.33


def horizontal(rng):
    return _line(rng, HORIZONTAL_SLOPES, likeliest=0, max_bow=0.26)


def vertical(rng):
    return _line(rng, VERTICAL_SLOPES, likeliest=90, max_bow=0.22)


def diagonal(rng):
    return _line(rng, DIAGONAL_SLOPES, likeliest=45, max_bow=0.22)


def _line(rng, slopes, likeliest, max_bow):
    low, high = slopes
    while True:
        degrees = rng.uniform(low, high) if chance(rng, 0.6) else rng.triangular(low, likeliest, high)
        points = hand.with_hooks(rng, _level_line(rng, max_bow), 0.28)
        retraced = chance(rng, 0.07)
        if retraced:
            points = _retraced(rng, points)
        points = rotated(points, np.radians(degrees)) * (1, either_sign(rng))
        if chance(rng, 0.08):
            points = hand.flattened(points, rng.uniform(0, 0.25))
        stroke = hand.captured(rng, points, fewest_points=20 if retraced else 4)
        chord = stroke[-1] - stroke[0]
        rising = chord[1] > 0 and slope(chord) >= DIAGONAL_SLOPES[0]
        straight = bulge(stroke) <= (MAX_RISING_LINE_BULGE if rising else MAX_LINE_BULGE)
        if retraced or (straight and low <= slope(chord) <= high):
            return stroke


def _level_line(rng, max_bow):
    peak = rng.uniform(0.12, 0.88)
    bent = np.minimum(T / peak, (1 - T) / (1 - peak))
    bow = bent if chance(rng, 0.25) else np.sin(np.pi * T ** log_uniform(rng, 0.5, 2))
    y = either_sign(rng) * mostly_small(rng, max_bow) * bow + drift(rng, T, LINE_WAVER * rng.random())
    if chance(rng, 0.08):
        y += rng.uniform(-0.05, 0.05) * np.tanh((T - rng.uniform(0.1, 0.9)) * rng.uniform(8, 40))
    if chance(rng, 0.3):
        y *= rng.uniform(0, 0.4)
    return np.array([T, y - T * (y[-1] - y[0])]).T


def _retraced(rng, points):
    """A line whose drawer went back over part of it, and perhaps forward again."""
    back = points[: -int(len(points) * rng.uniform(0.1, 1)) : -1]
    back = back + np.outer(ramp(len(back)), (0, rng.uniform(-0.05, 0.05)))
    passes = [points, back]
    if chance(rng, 0.3):
        passes.append(back[::-1] + np.outer(ramp(len(back)), (0, rng.uniform(-0.04, 0.04))))
    return np.vstack(passes)[:: int(either_sign(rng))]


def oval(rng):
    if chance(rng, 0.1):
        return hand.captured(rng, hand.with_hooks(rng, _open_u(rng), 0.12), fewest_points=10)
    laps = (rng.uniform(0.68, 1), rng.normal(1.03, 0.07), rng.uniform(1, 1.5), rng.uniform(1.4, 3.2))[
        rng.choice(4, p=(0.22, 0.42, 0.26, 0.1))
    ]
    points = _teardrop(rng) if laps < 1.1 and chance(rng, 0.1) else _loop(rng, laps)
    points = points * (1, 1 - 0.8 * rng.random() ** 1.7)
    points = rotated(points, rng.uniform(0, 2 * np.pi))
    for _ in range(2):
        if chance(rng, 0.2):
            points = hand.with_tail(rng, points, extent(points) * mostly_small(rng, 0.9), rng.uniform(-1.5, 2.2))
        points = points[::-1]
    points = hand.with_wobble(rng, hand.with_hooks(rng, points, 0.3, 0.25), 0.045)
    if chance(rng, 0.15):
        points = hand.flattened(points, rng.uniform(0, 0.55))
    return hand.captured(rng, points, fewest_points=8 * max(laps, 1))


def _loop(rng, laps):
    """Goes `laps` times round a lumpy circle that may shrink, grow and slide on the way."""
    angle = 2 * np.pi * laps * T
    lumps = drift(rng, 2 * laps * T, np.array([0.12, 0.16, 0.14, 0.09, 0.05, 0.04]) * rng.random())
    radius = np.exp(lumps + either_sign(rng) * mostly_small(rng, 0.75) * T)
    for along in (T, 1 - T):
        if chance(rng, 0.25):
            radius = radius * (1 + rng.uniform(-0.7, 0.5) * np.exp(-along * laps / rng.uniform(0.03, 0.15)))
    points = np.array([radius * np.cos(angle), radius * np.sin(angle)]).T
    points += np.outer(T, rng.normal(0, mostly_small(rng, 0.55), 2))
    return rotated(points, rng.uniform(0, 2 * np.pi))


def _teardrop(rng):
    """A loop whose ends meet, miss or cross at an angle."""
    angle = np.pi * (rng.uniform(-0.1, 0.1) * (1 - T) + rng.uniform(0.9, 1.1) * T)
    points = np.array([np.sin(angle), np.sin(2 * angle) * rng.uniform(0.3, 0.55)]).T
    return rotated(points, rng.uniform(0, 2 * np.pi))


def _open_u(rng):
    depth = log_uniform(rng, 0.42, 1.6)
    inset = rng.uniform(-0.25, 0.2, 2)
    corners = np.array([(0, 0), (inset[0], -depth), (1 - inset[1], -depth), (1, depth * rng.uniform(-0.25, 0.25))])
    points = sample_at(rounded(corners, rng.integers(4)), T)
    points = hand.tilted(rng, hand.with_wobble(rng, points, 0.03), 10)
    return rotated(points, np.pi / 2 * rng.choice(4, p=(0.55, 0.1, 0.25, 0.1)))


def uppercut(rng):
    falling = chance(rng, 0.1)  # upside down, which a hooked downward line resembles
    while True:
        points = _scoop(rng) if chance(rng, 0.35) else _step_and_rise(rng)
        points = hand.tilted(rng, hand.with_wobble(rng, points, 0.03), 14)
        if chance(rng, 0.15):
            points = hand.flattened(points, rng.uniform(0, 0.25))
        low = points[:, 1].min()
        dip, rise = points[0, 1] - low, points[-1, 1] - low
        tall = rise > 2 * dip and rise > 0.6 * np.ptp(points[:, 0])
        wide = np.ptp(points[:, 0]) > (0.45 if falling else 0.27) * rise
        if tall and wide and bulge(points) >= (MIN_FALLING_UPPERCUT_BULGE if falling else MIN_UPPERCUT_BULGE):
            points = hand.with_hooks(rng, points, 0.14, 0.25) * (1, -1 if falling else 1)
            return hand.captured(rng, points, fewest_points=7)


def _step_and_rise(rng):
    """An L or a tick, sharp or rounded."""
    step = log_uniform(rng, 0.28, 1.5)
    dip = rng.uniform(-0.05, 0.1) if chance(rng, 0.4) else rng.uniform(0.05, 0.5)
    corners = [(0, 0), (step * rng.uniform(0, 1), -dip)]
    if chance(rng, 0.7):
        corners.append((step, -dip * rng.uniform(0, 1.1)))
    corners.append((step + rng.triangular(-0.35, 0, 0.55), 1 - dip))
    return sample_at(rounded(np.array(corners), rng.integers(4)), T)


def _scoop(rng):
    """A J: the heading swings from down or forward round to up."""
    start, end = np.radians(rng.uniform(-100, 5)), np.radians(rng.uniform(65, 135))
    swing = np.clip((T - mostly_small(rng, 0.3)) / rng.uniform(0.25, 1), 0, 1)
    return walk(start + (end - start) * swing, 1)


def sine_wave(rng):
    cycles = rng.uniform(1, 3.2) if chance(rng, 0.75) else rng.uniform(3, 6)
    amplitude = log_uniform(rng, max(0.055, 0.15 / cycles), max(0.25, 0.7 / cycles))
    start = (0, np.pi / 2, rng.uniform(0, np.pi))[rng.integers(3)]
    phase = start + 2 * np.pi * cycles * (T + drift(rng, T, np.array([0.04, 0.04, 0.02])))
    swing = np.arcsin(np.sin(phase)) / 1.4 if chance(rng, 0.25) else np.sin(phase)
    y = either_sign(rng) * amplitude * swing * np.exp(drift(rng, T, np.array([0.3, 0.2, 0.15])))
    points = np.array([T + y * rng.normal(0, 0.15), y + rng.normal(0, 0.05) * np.sin(np.pi * T)]).T
    if cycles > 1.8 and amplitude > 0.1 and chance(rng, 0.25):
        points = hand.flattened(hand.tilted(rng, points, 5), rng.uniform(0.1, 0.5))
    else:
        points = hand.tilted(rng, points, 25) if chance(rng, 0.45) else rotated(points, rng.uniform(0, 2 * np.pi))
    points = hand.with_hooks(rng, hand.with_wobble(rng, points, 0.015), 0.12, 0.25)
    return hand.captured(rng, points, fewest_points=7 * cycles + 2)


def scribble(rng):
    """No shape at all: it goes nowhere, and turns both ways or too sharply for a loop."""
    while True:
        kind = rng.integers(3)
        if kind == 0:
            points = rounded(rng.random((rng.integers(6, 25), 2)), rng.integers(3))
        elif kind == 1:
            points = walk(rng.normal(0, rng.uniform(0.5, 2), rng.integers(15, 90)).cumsum(), 1)
        else:
            amplitudes = np.ones(rng.integers(5, 14))
            points = np.array([drift(rng, T, amplitudes), drift(rng, T, amplitudes)]).T
        points = rotated(points * (1, rng.uniform(0.5, 1)), rng.uniform(0, 2 * np.pi))
        bends = turns(sample_at(points, ramp(32)))
        aimless = np.hypot(*(points[-1] - points[0])) < 0.35 * arc_lengths(points)[-1]
        tangled = abs(bends.sum()) < 0.55 * np.abs(bends).sum() or (np.abs(bends) > 1.7).sum() > 4
        if aimless and tangled and np.abs(bends).sum() > 4 * np.pi:
            return hand.captured(rng, points, fewest_points=30)
