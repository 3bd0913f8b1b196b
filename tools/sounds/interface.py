"""The sounds of the interface, in C so that they agree with the menu's music. Each takes a random generator."""

import numpy as np

import drums
from dsp import contour, decay, fall, held, layer, modes, noise, normalised, reverberate, saw, sine, timeline, vibrato
from instruments import brass, celesta, marimba, toy_lead
from notation import hertz, note_number


def _notes(instrument, names, spacing=0.0, length=0.1):
    """Notes `spacing` seconds apart, or a chord, with a peak of 1."""
    notes = [instrument(hertz(note_number(name)), length) for name in names.split()]
    return normalised(layer(*((index * spacing, note) for index, note in enumerate(notes))))


def _chime(frequency, _length):
    return modes(timeline(0.7), frequency, ((1, 1.0, 0.11), (2, 0.3, 0.07), (3.01, 0.15, 0.04), (5.4, 0.08, 0.02)))


def _coins(rng, count, seconds):
    def clink():
        table = ((1, 1.0, 0.04), (1.47, 0.6, 0.03), (2.09, 0.4, 0.02))
        return modes(timeline(0.25), rng.uniform(2600.0, 4200.0), table)

    starts = np.linspace(0.0, seconds, count) + rng.uniform(0.0, 0.02, count)
    return normalised(layer(*((start, clink() * (1.0 - 0.7 * start / seconds)) for start in starts)))


def _slam(rng):
    """A big drum with a cymbal."""
    cymbal = drums.crash(rng) * decay(timeline(2.2), 0.5)
    return normalised(layer((0.0, drums.taiko(rng)), (0.0, 0.7 * drums.snare(rng)), (0.0, 0.4 * cymbal)))


def button_click(rng):
    t = timeline(0.09)
    bubble = sine(t, fall(t, 420.0, 1050.0, 0.014)) * decay(t, 0.016, 0.002)
    return bubble + 0.2 * noise(t, rng, 2000, 6000) * decay(t, 0.003)


def privacy_accept(_rng):
    return reverberate(_notes(marimba, "G5 C6", 0.08), 0.6, -16.0)


def purchase(rng):
    """A till: the drawer, its bell and the change."""
    bell = _notes(_chime, "G6 C7 E7", 0.012)
    return reverberate(layer((0.0, 0.6 * drums.rim(rng)), (0.07, bell), (0.16, 0.4 * _coins(rng, 8, 0.4))), 0.8, -14.0)


def level_complete(rng):
    fanfare = layer(
        (0.0, 0.6 * _notes(brass, "G4 C5 E5", 0.11, 0.08)),
        (0.33, 0.8 * _notes(brass, "F4 C5 F5 A5", length=0.16)),
        (0.55, 0.8 * _notes(brass, "G4 D5 G5 B5", length=0.16)),
        (0.77, _notes(brass, "C3 C4 G4 E5 G5 C6", length=0.7)),
        (0.33, 0.3 * drums.snare(rng)),
        (0.55, 0.3 * drums.snare(rng)),
        (0.77, 0.5 * _slam(rng)),
        (0.85, 0.25 * _notes(_chime, "C6 E6 G6 C7 E7 G7", 0.06)),
    )
    return reverberate(fanfare, 1.3, -11.0)


def level_fail(rng):
    """A muted horn that gives up."""

    def horn(frequency, length):
        t = timeline(length + 0.1)
        droop = contour(t, (0.35, 1.0), (0.9, 0.93)) * vibrato(t, 0.45, 6.0, 0.45)
        mute = contour(t, (0.0, 450.0), (0.1, 1700.0), (length + 0.1, 500.0))
        return saw(t, frequency * droop, mute, resonance=2.5) * held(t, length, 0.02, 0.1)

    phrase = layer(
        (0.0, _notes(horn, "G4 Eb4 D4", 0.24, 0.17)),
        (0.72, _notes(horn, "C4 C3", length=0.75)),
        (0.72, 0.4 * drums.tom(rng)),
    )
    return reverberate(phrase, 1.0, -14.0)


def ready(rng):
    call = layer((0.0, 0.8 * drums.tom(rng)), (0.0, _notes(brass, "G3 D4 G4", length=0.22)))
    return reverberate(layer((0.0, call), (0.0, 0.4 * _notes(_chime, "G5"))), 0.8, -13.0)


def fight(rng):
    stab = _notes(brass, "C4 G4 C5 G5", length=0.4)
    return reverberate(layer((0.0, 0.9 * _slam(rng)), (0.0, stab), (0.0, 0.4 * _notes(_chime, "C6 G6"))), 1.1, -11.0)


def vs_open(rng):
    """Two sides rush in and clash."""
    t = timeline(1.2)
    blades = modes(t, 1046.5, ((1, 1.0, 0.22), (1.5, 0.7, 0.2), (2.37, 0.6, 0.16), (3.61, 0.4, 0.1), (5.2, 0.3, 0.06)))
    clash = layer((0.0, _slam(rng)), (0.0, 0.14 * blades), (0.0, 0.7 * _notes(brass, "C3 G3 C4 Eb4", length=0.5)))
    return reverberate(layer((0.0, 0.5 * drums.riser(rng, 0.3)), (0.28, clash)), 1.4, -10.0)


def reward_claim(rng):
    shower = layer((0.0, _notes(_chime, "C6 E6 G6 C7", 0.065)), (0.12, 0.5 * _coins(rng, 13, 0.6)))
    return reverberate(shower, 0.9, -13.0)


def reward_fill(_rng):
    """A scale that climbs for the 0.8 s of the bar's fill, and slows down as the bar does."""
    scale = "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7".split()
    progress = np.linspace(0.0, 0.995, len(scale))
    starts = 0.5 * 0.8 * (progress + 1.0 - (1.0 - progress) ** (1.0 / 3.0))
    return reverberate(layer(*((start, _notes(_chime, name)) for start, name in zip(starts, scale))), 0.6, -16.0)


def hero_unlock(rng):
    reveal = layer(
        (0.0, 0.5 * _notes(_chime, "C5 Eb5 Ab5 C6 D5 F5 Bb5 D6", 0.06)),
        (0.0, 0.7 * _notes(brass, "Ab3 Eb4 Ab4 C5", length=0.19)),
        (0.24, 0.8 * _notes(brass, "Bb3 F4 Bb4 D5", length=0.19)),
        (0.0, 0.25 * drums.riser(rng, 0.5)),
        (0.48, _notes(brass, "C3 C4 G4 C5 E5 G5", length=0.9)),
        (0.48, 0.55 * _slam(rng)),
        (0.55, 0.35 * _notes(celesta, "C6 G6 E6 C7 G6 E7 C7 G7", 0.08)),
    )
    return reverberate(reveal, 1.6, -10.0)


def tutorial_complete(_rng):
    rise = layer((0.0, _notes(marimba, "C5 F5 A5", 0.07)), (0.21, 0.8 * _notes(_chime, "C6 F6")))
    return reverberate(rise, 0.8, -13.0)


def ko(rng):
    """The ringside bell, three times over a drum."""
    t = timeline(1.5)
    table = ((1, 1.0, 0.3), (1.006, 0.5, 0.3), (2.32, 0.7, 0.2), (3.01, 0.4, 0.15), (4.25, 0.4, 0.1), (6.6, 0.2, 0.05))
    hammer = noise(t, rng, 2000, 6000) * decay(t, 0.006)
    bell = normalised(modes(t, 784.0, table) + hammer)
    return reverberate(layer((0.0, 0.8 * drums.taiko(rng)), (0.0, bell), (0.17, 0.8 * bell), (0.34, bell)), 1.2, -12.0)


def not_enough_coins(_rng):
    """A soft "uh-oh", which also answers a wrong stroke in the tutorial."""
    refusal = layer((0.0, _notes(toy_lead, "Eb4", length=0.08)), (0.15, _notes(toy_lead, "A3", length=0.18)))
    return reverberate(refusal, 0.4, -20.0)


# Each sound with its loudness in LUFS.
INTERFACE_SOUNDS = (
    (button_click, -20),
    (privacy_accept, -16),
    (purchase, -15),
    (level_complete, -14),
    (level_fail, -15),
    (ready, -14),
    (fight, -13),
    (vs_open, -13),
    (reward_claim, -15),
    (reward_fill, -17),
    (hero_unlock, -14),
    (tutorial_complete, -15),
    (ko, -14),
    (not_enough_coins, -16),
)
