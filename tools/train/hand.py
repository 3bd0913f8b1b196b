"""What a hand, a touch screen and the game's camera do to the shape that was meant.

Sizes are shares of the stroke's own extent. Most faults are usually small and now and then large.
"""

import numpy as np

from geometry import extent, ramp, rotated, sample_at, walk

MAX_CAMERA_PITCH = np.radians(25)
MAX_CAMERA_YAW = np.radians(15)


def chance(rng, probability):
    return rng.random() < probability


def either_sign(rng):
    return 1.0 if chance(rng, 0.5) else -1.0


def mostly_small(rng, limit):
    return limit * rng.random() ** 2


def log_uniform(rng, low, high):
    return low * (high / low) ** rng.random()


def drift(rng, t, amplitudes):
    """Smooth noise over t in [0, 1]. The k-th amplitude bounds the part that makes k half waves."""
    count = len(amplitudes)
    weights = rng.uniform(-1, 1, count) * amplitudes
    return np.sin(np.outer(t, np.pi * np.arange(1, count + 1)) + rng.uniform(0, 2 * np.pi, count)) @ weights


def with_tail(rng, points, length, turn):
    """The stroke carried on past its end while turning by `turn`, in a flick or in a curl."""
    step = points[-1] - points[-3]
    headings = np.arctan2(step[1], step[0]) + turn * ((np.arange(6) + 1) / 6) ** mostly_small(rng, 1.5)
    return np.vstack((points, points[-1] + walk(headings, length)[1:]))


def with_hooks(rng, points, limit, probability=0.35):
    """Adds the marks of a finger that lands or lifts while it moves, at neither, either or both ends."""
    size = extent(points)
    for _ in range(2):
        if chance(rng, probability):
            length = size * (0.01 + mostly_small(rng, limit))
            points = with_tail(rng, points, length, either_sign(rng) * rng.uniform(0.4, np.pi))
        points = points[::-1]
    return points


def with_wobble(rng, points, limit):
    t = ramp(len(points))
    amplitudes = extent(points) * mostly_small(rng, limit) / np.sqrt(np.arange(1, 13))
    return points + np.array([drift(rng, t, amplitudes), drift(rng, t, amplitudes)]).T


def flattened(points, share):
    """The stroke with the lowest `share` of its height pressed onto the ground."""
    low, high = points[:, 1].min(), points[:, 1].max()
    return np.array([points[:, 0], np.maximum(points[:, 1], low + share * (high - low))]).T


def tilted(rng, points, degrees):
    return rotated(points, np.radians(rng.triangular(-degrees, 0, degrees)))


def captured(rng, points, fewest_points):
    """The 3-D stroke that the game receives when a finger follows `points`, or their mirror image."""
    points = points * (either_sign(rng) / extent(points), 1 / extent(points))
    points = _sampled(rng, points, int(log_uniform(rng, fewest_points, 160)))
    if chance(rng, 0.2):
        points = _with_pause(rng, points)
    if chance(rng, 0.5):
        points = points + rng.normal(0, mostly_small(rng, 0.014), points.shape)
    if chance(rng, 0.25):
        pixels = log_uniform(rng, 25, 400)
        points = np.round(points * pixels) / pixels
    return _in_world(rng, points * log_uniform(rng, 0.5, 6))


def _sampled(rng, points, count):
    """One point a frame, from a finger that speeds up and slows down."""
    t = ramp(count - 1)
    speed = np.exp(drift(rng, t, np.full(3, 0.4))) * (1 + mostly_small(rng, 4) * np.sin(np.pi * t))
    travelled = np.concatenate(([0.0], speed.cumsum()))
    return sample_at(points, travelled / travelled[-1])


def _with_pause(rng, points):
    """A finger that rests, trembling, at the start, at the end or on the way."""
    index = (0, len(points) - 1, rng.integers(len(points)))[rng.integers(3)]
    rest = points[index] + rng.normal(0, mostly_small(rng, 0.012), (rng.integers(2, 25), 2))
    return np.vstack((points[: index + 1], rest, points[index + 1 :]))


def _in_world(rng, points):
    """Lays the stroke on a plane that faces the camera."""
    pitch, yaw = 0.0, 0.0
    if chance(rng, 0.4):
        pitch, yaw = MAX_CAMERA_PITCH * rng.uniform(-0.4, 1), MAX_CAMERA_YAW * rng.triangular(-1, 0, 1)
    right = (np.cos(yaw), 0, -np.sin(yaw))
    up = (np.sin(pitch) * np.sin(yaw), np.cos(pitch), np.sin(pitch) * np.cos(yaw))
    return points @ np.array([right, up])
