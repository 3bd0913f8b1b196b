"""Polyline helpers. A stroke is an (n, 2) or (n, 3) array: x right, y up, z depth."""

import numpy as np

SAMPLE_COUNT = 32
EPSILON = 1e-6


def arc_lengths(points):
    """The distance along the stroke from its start to each point."""
    steps = points[1:] - points[:-1]
    return np.concatenate(([0.0], np.sqrt((steps * steps).sum(axis=1)).cumsum()))


def sample_at(points, fractions):
    """The points at the given fractions of the stroke's length."""
    lengths = arc_lengths(points)
    distances = fractions * lengths[-1]
    return np.array([np.interp(distances, lengths, axis) for axis in points.T]).T


def ramp(count):
    """`count` even steps from 0 to 1."""
    return np.arange(count) / (count - 1)


def extent(points):
    """The longest side of the stroke's box."""
    return (points.max(axis=0) - points.min(axis=0)).max()


def normalize(points):
    """The network's input for a 3-D stroke. The twin of the game's GestureNormalizer: change both or neither."""
    samples = sample_at(points, ramp(SAMPLE_COUNT))
    samples -= samples[0]
    scale = extent(samples)
    return (samples / scale if scale >= EPSILON else samples).ravel().astype(np.float32)


def rotated(points, angle):
    cos, sin = np.cos(angle), np.sin(angle)
    return points @ np.array([[cos, sin], [-sin, cos]])


def walk(headings, length):
    """The path from the origin that takes one equal step along each heading."""
    steps = np.array([np.cos(headings), np.sin(headings)]).T
    return np.vstack(([0.0, 0.0], steps.cumsum(axis=0))) * (length / len(headings))


def rounded(points, passes):
    """The stroke with its corners cut `passes` times; the ends stay."""
    for _ in range(passes):
        cut = np.empty((2 * len(points), 2))
        cut[0], cut[-1] = points[0], points[-1]
        cut[1:-1:2] = 0.75 * points[:-1] + 0.25 * points[1:]
        cut[2:-1:2] = 0.25 * points[:-1] + 0.75 * points[1:]
        points = cut
    return points


def slope(vector):
    """Degrees between a vector and the horizontal, from 0 to 90."""
    return np.degrees(np.arctan2(abs(vector[1]), abs(vector[0])))


def bulge(points):
    """How far the stroke strays from the chord between its ends, as a share of that chord."""
    chord = points[-1] - points[0]
    offsets = points - points[0]
    return np.abs(offsets[:, 0] * chord[1] - offsets[:, 1] * chord[0]).max() / max(chord[:2] @ chord[:2], EPSILON)


def turns(points):
    """The signed change of heading at each inner point, in radians."""
    steps = points[1:] - points[:-1]
    return np.diff(np.unwrap(np.arctan2(steps[:, 1], steps[:, 0])))
