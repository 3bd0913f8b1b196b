#!/usr/bin/python3
"""Rebuilds the stroke model and its label map from a seed, and reports on strokes it did not train on."""

import argparse
import json
from pathlib import Path

import numpy as np

import dataset
from dataset import LABELS, NO_PATTERN
from geometry import normalize
from network import Network

ROOT = Path(__file__).resolve().parents[2]
MODEL = Path("assets/ML/stroke_classifier.onnx")
LABEL_MAP = Path("assets/ML/label_map.json")
REFERENCE_STROKES = Path("tests/assets/ML/reference_strokes.json")

THRESHOLD = 0.6  # MLPatternClassifier's default
TEST_STROKES = 50_000
HELD_OUT_RECORDINGS = 0.2
COPIES_OF_A_RECORDING = 20
REFERENCE_CANDIDATES = 300
MAX_REFERENCE_POINTS = 40


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.ArgumentDefaultsHelpFormatter)
    parser.add_argument("recordings", nargs="*", type=Path, help="files written by the game's GestureRecorder")
    parser.add_argument("--seed", type=int, default=1, help="decides the strokes and the first weights")
    parser.add_argument("--strokes", type=int, default=2_000_000, help="how many strokes to generate")
    parser.add_argument("--jobs", type=int, default=2, help="processes that generate strokes")
    parser.add_argument("--root", type=Path, default=ROOT, help="the tree to write into")
    return parser.parse_args()


def print_confusion(title, network, inputs, targets):
    probabilities = network.probabilities(inputs)
    answers = np.where(probabilities.max(axis=1) >= THRESHOLD, probabilities.argmax(axis=1), NO_PATTERN)
    print(f"\n{title}: {np.mean(answers == targets):.2%} of {len(targets)} right")
    print(" " * 18 + "".join(f"{label[:10]:>11}" for label in LABELS))
    for index in np.unique(targets):
        row = np.bincount(answers[targets == index], minlength=len(LABELS))
        print(f"{LABELS[index]:18}" + "".join(f"{count:11}" for count in row) + f"{row[index] / row.sum():10.2%}")


def reference_strokes(rng, network):
    """For each class, the stroke that the network doubts most, with its confidence.

    The game's tests expect the same figures, which any difference between the two normalisers would move.
    """
    for index, label in enumerate(LABELS):
        strokes = (np.round(dataset.draw(rng, index), 3) for _ in range(REFERENCE_CANDIDATES))
        strokes = [stroke for stroke in strokes if len(stroke) <= MAX_REFERENCE_POINTS]
        confidences = network.probabilities(np.array([normalize(stroke) for stroke in strokes])).max(axis=1)
        pick = np.abs(confidences - THRESHOLD).argmin()
        yield {"label": label, "confidence": round(float(confidences[pick]), 5), "points": strokes[pick].tolist()}


def write_records(path, field, records):
    lines = ",\n".join(f"    {json.dumps(record)}" for record in records)
    path.write_text(f'{{\n  "{field}": [\n{lines}\n  ]\n}}\n')


def main():
    arguments = parse_arguments()
    training_seed, test_seed, recording_seed, reference_seed = np.random.SeedSequence(arguments.seed).spawn(4)

    rng = np.random.default_rng(recording_seed)
    recordings = dataset.read_recordings(arguments.recordings)
    rng.shuffle(recordings)
    split = int(len(recordings) * HELD_OUT_RECORDINGS)
    held_out, recordings = recordings[:split], recordings[split:]

    inputs, targets = dataset.generate(training_seed, arguments.strokes, arguments.jobs)
    if recordings:
        more_inputs, more_targets = dataset.redraw(rng, recordings, COPIES_OF_A_RECORDING)
        inputs, targets = np.vstack((inputs, more_inputs)), np.concatenate((targets, more_targets))
    network = Network.train(inputs, targets, arguments.seed)

    print_confusion("Generated strokes", network, *dataset.generate(test_seed, TEST_STROKES, arguments.jobs))
    if held_out:
        strokes, indices = zip(*held_out)
        print_confusion("Recorded strokes", network, np.array(list(map(normalize, strokes))), np.array(indices))

    for path in (MODEL, REFERENCE_STROKES):
        (arguments.root / path).parent.mkdir(parents=True, exist_ok=True)
    network.save(arguments.root / MODEL)
    entries = ({"label": label, "index": index} for index, label in enumerate(LABELS[:NO_PATTERN]))
    write_records(arguments.root / LABEL_MAP, "entries", entries)
    references = reference_strokes(np.random.default_rng(reference_seed), network)
    write_records(arguments.root / REFERENCE_STROKES, "strokes", references)


if __name__ == "__main__":
    main()
