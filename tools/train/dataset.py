"""Labelled strokes, generated or read from the game's recorder files."""

import json
from multiprocessing import Pool
from typing import Callable, NamedTuple, Optional

import numpy as np

import enemy_lines
import hand
import shapes
from geometry import extent, normalize


class StrokeClass(NamedTuple):
    label: str
    share: float
    drawn: Callable
    ruled: Optional[Callable]


# The order is the network's. The last class is no pattern and has no output of its own.
CLASSES = (
    StrokeClass("Oval", 0.24, shapes.oval, enemy_lines.oval),
    StrokeClass("HorizontalStraight", 0.14, shapes.horizontal, enemy_lines.horizontal),
    StrokeClass("VerticalStraight", 0.14, shapes.vertical, enemy_lines.vertical),
    StrokeClass("Diagonal", 0.17, shapes.diagonal, enemy_lines.diagonal),
    StrokeClass("UpperCut", 0.09, shapes.uppercut, enemy_lines.uppercut),
    StrokeClass("SineWave", 0.11, shapes.sine_wave, enemy_lines.sine_wave),
    StrokeClass("none", 0.11, shapes.scribble, None),
)
LABELS = [stroke_class.label for stroke_class in CLASSES]
NO_PATTERN = len(CLASSES) - 1

ENEMY_SHAPE_LABELS = {"Horizontal": "HorizontalStraight", "Vertical": "VerticalStraight"}
RULED_SHARE = 0.05
BATCH_SIZE = 5000
MIN_POINTS = 4


def draw(rng, index):
    """One stroke of the class with that index."""
    stroke_class = CLASSES[index]
    ruled = stroke_class.ruled and hand.chance(rng, RULED_SHARE)
    return stroke_class.ruled(rng) if ruled else stroke_class.drawn(rng)


def generate(seed, count, jobs):
    """(inputs, class indices) of `count` new strokes. They depend on the SeedSequence, not on `jobs`."""
    sizes = [min(BATCH_SIZE, count - start) for start in range(0, count, BATCH_SIZE)]
    with Pool(jobs) as pool:
        inputs, targets = zip(*pool.starmap(_generate_batch, zip(seed.spawn(len(sizes)), sizes)))
    return np.vstack(inputs), np.concatenate(targets)


def _generate_batch(seed, count):
    rng = np.random.default_rng(seed)
    targets = rng.choice(len(CLASSES), count, p=[stroke_class.share for stroke_class in CLASSES])
    return np.array([normalize(draw(rng, index)) for index in targets]), targets


def read_recordings(paths):
    """The (stroke, class index) pairs of recorder files, without strokes that the game would not classify."""
    recordings = []
    for path in paths:
        for gesture in json.loads(path.read_text())["gestures"]:
            label = ENEMY_SHAPE_LABELS.get(gesture["label"], gesture["label"])
            if label not in LABELS:
                raise ValueError(f"{path}: unknown label '{label}'")
            stroke = np.array([(point["x"], point["y"], point["z"]) for point in gesture["points"]], dtype=float)
            if len(stroke) >= MIN_POINTS and np.isfinite(stroke).all() and extent(stroke[:, :2]) > 0:
                recordings.append((stroke, LABELS.index(label)))
    return recordings


def redraw(rng, recordings, copies):
    """(inputs, class indices) of `copies` slightly different tracings of each recording."""
    pairs = [
        (normalize(hand.captured(rng, hand.tilted(rng, stroke[:, :2], 4), fewest_points=24)), index)
        for stroke, index in recordings
        for _ in range(copies)
    ]
    return np.array([pair[0] for pair in pairs]), np.array([pair[1] for pair in pairs])
