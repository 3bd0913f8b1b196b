"""A sequencer and mixing desk for loops: whatever rings past the end is heard at the start."""

from functools import lru_cache
from typing import NamedTuple

import numpy as np

from dsp import RATE, contour, convolve_loop, filter_loop, gain, generator, lowpass, room, samples, stereo
from mastering import integrated_loudness
from notation import STEPS_PER_BAR, hertz, note_number, parse_chords, parse_pattern, parse_tune

SECTION_STEPS = 8 * STEPS_PER_BAR
SECTIONS = OPENING, BRIDGE, REPRISE = (0, 1, 2)
VERSES = (OPENING, REPRISE)

_VELOCITIES = {"x": 1.0, "o": 0.5}
_LEGATO = 0.9
_DRUM_TAKES = 4
_ECHO_STEPS = 3
_ECHO_REPEATS = 5
_ECHO_FEEDBACK = 0.42


class Mix(NamedTuple):
    """A track's place in the mix. Tracks are measured, so an instrument's own amplitude does not matter."""

    level: float  # loudness while it plays, in decibels relative to the tune
    pan: float = 0.0
    reverb: float = 0.2
    echo: float = 0.0
    pump: float = 0.0  # how far it gives way on each beat, 0 to 1


@lru_cache(maxsize=None)
def _note(instrument, number, seconds):
    return instrument(hertz(number), seconds)


class Song:
    """Three sections of eight bars: the verse, the bridge, and the verse again in fuller dress."""

    def __init__(self, tempo, verse, bridge, room_seconds, swing=0.0):
        """`verse` and `bridge` are chords; `swing` delays every second eighth by that part of a step."""
        self._step = samples(60.0 / tempo / 4.0)
        self._swing = swing
        self._chords = parse_chords("|".join((verse, bridge, verse)))
        self._room = room(room_seconds)
        self._rng = generator("song", verse)
        self._shape = (2, len(SECTIONS) * SECTION_STEPS * self._step)
        self._dry, self._reverb, self._echo = np.zeros((3, *self._shape))

    def tune(self, instrument, text, sections, mix, octave=0):
        notes = [
            (step, self._play(instrument, note_number(name) + 12 * octave, length))
            for name, step, length in self._repeat(parse_tune(text), sections)
        ]
        self._add_track(notes, mix)

    def line(self, instrument, pattern, lowest, sections, mix):
        """A bass line or an arpeggio: the pattern's digits pick tones of the current chord."""
        notes = [
            (step, self._play(instrument, self._chords[step].tone(int(digit), note_number(lowest)), length))
            for digit, step, length in self._repeat(parse_pattern(pattern, SECTION_STEPS), sections)
        ]
        self._add_track(notes, mix)

    def chords(self, instrument, pattern, lowest, sections, mix, strum=0.0):
        """Whole chords, loud on `x` and soft on `o`, their notes `strum` steps apart."""
        notes = [
            (step + order * strum, _VELOCITIES[symbol] * self._play(instrument, number, length))
            for symbol, step, length in self._repeat(parse_pattern(pattern, SECTION_STEPS), sections)
            for order, number in enumerate(self._chords[step].voicing(note_number(lowest)))
        ]
        self._add_track(notes, mix)

    def pad(self, instrument, lowest, sections, mix):
        """Each chord held until the next."""
        changes = (step % STEPS_PER_BAR == 0 or self._chords[step - 1] != now for step, now in enumerate(self._chords))
        steps = "".join("x" if change else "-" for change in changes)
        notes = [
            (step, self._play(instrument, number, length / _LEGATO))
            for _, step, length in parse_pattern(_with_bar_lines(steps), len(steps))
            if step // SECTION_STEPS in sections
            for number in self._chords[step].voicing(note_number(lowest))
        ]
        self._add_track(notes, mix)

    def drum(self, drum, pattern, sections, mix):
        """Strokes, loud on `x` and soft on `o`."""
        takes = [drum(self._rng) for _ in range(_DRUM_TAKES)]
        notes = [
            (step, _VELOCITIES[symbol] * takes[self._rng.integers(_DRUM_TAKES)])
            for symbol, step, _ in self._repeat(parse_pattern(pattern, SECTION_STEPS), sections)
        ]
        self._add_track(notes, mix)

    def fill(self, drum, bar, sections, mix):
        """Strokes in the last bar of each section."""
        self.drum(drum, _with_bar_lines(bar.rjust(SECTION_STEPS, ".")), sections, mix)

    def accent(self, drum, sections, mix):
        """One stroke at the start of each section."""
        self.drum(drum, _with_bar_lines("x".ljust(SECTION_STEPS, ".")), sections, mix)

    def render(self):
        echoes, repeat = np.zeros(self._shape), filter_loop(self._echo.mean(axis=0), lambda send: lowpass(send, 3500))
        for index in range(_ECHO_REPEATS):
            repeat = np.roll(repeat, _ECHO_STEPS * self._step)
            echoes += stereo(repeat * _ECHO_FEEDBACK**index, 0.7 if index % 2 else -0.7)
        return self._dry + echoes + convolve_loop(self._reverb + 0.3 * echoes, self._room)

    @staticmethod
    def _repeat(events, sections):
        return [event._replace(step=event.step + section * SECTION_STEPS) for section in sections for event in events]

    def _play(self, instrument, number, steps):
        return _note(instrument, number, _LEGATO * steps * self._step / RATE)

    def _add_track(self, notes, mix):
        track = np.zeros(self._shape)
        for step, sound in notes:
            swung = step + self._swing * contour(step % 4, (0, 0.0), (2, 1.0), (4, 0.0))
            start = round(swung * self._step)
            sound = stereo(sound, mix.pan) * self._rng.uniform(0.88, 1.0)
            before_end = min(sound.shape[1], track.shape[1] - start)
            track[:, start : start + before_end] += sound[:, :before_end]
            track[:, : sound.shape[1] - before_end] += sound[:, before_end:]
        if mix.pump:
            beat = np.arange(track.shape[1]) / (4 * self._step) % 1.0
            track *= 1.0 - mix.pump * contour(beat, (0.0, 1.0), (0.1, 0.9), (0.55, 0.0), (0.97, 0.0), (1.0, 1.0))
        track *= gain(mix.level - integrated_loudness(track))
        self._dry += track
        self._reverb += mix.reverb * track
        self._echo += mix.echo * track


def _with_bar_lines(steps):
    return "|".join(steps[start : start + STEPS_PER_BAR] for start in range(0, len(steps), STEPS_PER_BAR))
