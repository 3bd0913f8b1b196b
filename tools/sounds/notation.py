"""The texts in which music is written. A step is a sixteenth note, and `|` parts the bars.

Tune:     "E5:3 G5:3 C6 r | ..."  notes (`r` rests) with their length in steps, which is 2 if left out
Chords:   "C | Am | F G | ..."    the chords of one bar share it equally
Pattern:  "x--.o...x--.o..."      one character a step: `-` holds, `.` rests, any other plays
"""

import re
from typing import NamedTuple

STEPS_PER_BAR = 16

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "sus4": (0, 5, 7), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10)}


class Event(NamedTuple):
    symbol: str
    step: int
    length: int


class Chord(NamedTuple):
    root: int
    intervals: tuple

    def voicing(self, lowest):
        """The chord's notes within the octave from `lowest`, so that one chord moves smoothly to the next."""
        return sorted(lowest + (self.root + interval - lowest) % 12 for interval in self.intervals)

    def tone(self, index, lowest):
        """Counts up the triad from the first root at or above `lowest`: 0 root, 1 third, 2 fifth, 3 octave, ..."""
        octave, degree = divmod(index, 3)
        return lowest + (self.root - lowest) % 12 + self.intervals[degree] + 12 * octave


def _split_name(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return _LETTERS[letter] + _ACCIDENTALS[accidental], rest


def note_number(name):
    """The MIDI number of a note such as "F#4"."""
    semitone, octave = _split_name(name)
    return semitone + 12 * (int(octave) + 1)


def hertz(number):
    return 440.0 * 2.0 ** ((number - 69) / 12.0)


def parse_tune(text):
    events, step = [], 0
    for index, bar in enumerate(text.split("|"), start=1):
        for token in bar.split():
            name, _, length = token.partition(":")
            event = Event(name, step, int(length or 2))
            if name != "r":
                events.append(event)
            step += event.length
        if step != index * STEPS_PER_BAR:
            raise ValueError(f"bar {index} does not have {STEPS_PER_BAR} steps: {bar.strip()}")
    return events


def parse_chords(text):
    """The chord that sounds at each step."""
    chords = []
    for bar in text.split("|"):
        for name in bar.split():
            root, quality = _split_name(name)
            chords += [Chord(root, _QUALITIES[quality])] * (STEPS_PER_BAR // len(bar.split()))
    return chords


def parse_pattern(text, steps):
    """The pattern's events, repeated to fill `steps`."""
    bars = [bar.strip() for bar in text.split("|")]
    if any(len(bar) != STEPS_PER_BAR for bar in bars):
        raise ValueError(f"a bar does not have {STEPS_PER_BAR} steps: {text}")
    line = ("".join(bars) * (steps // STEPS_PER_BAR))[:steps]
    return [Event(match[0][0], match.start(), len(match[0])) for match in re.finditer(r"[^.-]-*", line)]
