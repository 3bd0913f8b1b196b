"""The ruler-drawn lines of the game's EnemyLineGenerator, over a range of its settings."""

import numpy as np

from geometry import ramp, slope
from hand import chance, either_sign
from shapes import DIAGONAL_SLOPES

SPACING = 0.12
GROUND = 0.05
MIN_U_DEPTH = 0.11  # as a share of the reach; a shallower U is a horizontal line with hooks


def horizontal(rng):
    return _placed(rng, _segment((0, 0), (_reach(rng), 0)))


def vertical(rng):
    return _placed(rng, _segment((0, 0), (0, either_sign(rng) * _height(rng))), anchor_height=rng.uniform(1, 3))


def diagonal(rng):
    while True:
        end = (_reach(rng), _height(rng))
        if slope(end) >= DIAGONAL_SLOPES[0]:
            return _placed(rng, _segment((0, 0), end))


def uppercut(rng):
    step = min(0.35 * _reach(rng), 1.2)
    rise = _segment((step, 0), (step, _height(rng)))
    return _placed(rng, np.vstack((_segment((0, 0), (0.4 * step, -0.25), _count(step, 4)), rise)))


def oval(rng):
    while True:
        reach, depth = _reach(rng), rng.uniform(0.3, 2.2)
        if depth >= MIN_U_DEPTH * reach:
            corners = np.array([(0, 0), (0, -depth), (reach, -depth), (reach, 0)])
            sides = [_segment(a, b, _count(np.hypot(*(b - a)), 4)) for a, b in zip(corners, corners[1:])]
            return _placed(rng, np.vstack(sides), anchor_height=depth + GROUND)


def sine_wave(rng):
    reach = _reach(rng)
    amplitude, cycles = (0.6, 2.5) if chance(rng, 0.6) else (rng.uniform(0.5, 0.9), rng.uniform(2, 3.5))
    t = ramp(_count(reach))
    points = np.array([t * reach, amplitude * np.sin(2 * np.pi * cycles * t)]).T
    return _placed(rng, points, anchor_height=rng.uniform(GROUND, 0.25) if chance(rng, 0.6) else None)


def _reach(rng):
    return max(2.5, rng.triangular(1, 2.5, 10))


def _height(rng):
    return 2.5 if chance(rng, 0.6) else rng.uniform(1.5, 3)


def _count(length, fewest=2):
    return max(fewest, int(np.ceil(length / SPACING)) + 1)


def _segment(start, end, count=None):
    span = np.subtract(end, start)
    return start + np.outer(ramp(count or _count(np.hypot(*span))), span)


def _placed(rng, points, anchor_height=None):
    """Starts the line at an anchor, keeps it above the ground and thins it."""
    points = points * (either_sign(rng), 1) + (0, anchor_height or rng.uniform(GROUND, 1.8))
    kept = []
    for x, y in points.tolist():
        y = max(y, GROUND)
        if not kept or (x - kept[-1][0]) ** 2 + (y - kept[-1][1]) ** 2 >= SPACING**2:
            kept.append((x, y, 0.0))
    return np.array(kept)
