"""Pitched instruments. Each takes a frequency and the time for which the note is held, and rings on beyond it."""

import numpy as np

from dsp import decay, fall, generator, harmonics, held, highpass, lowpass, modes, noise, normalised, phase, saturate
from dsp import saw, sine, stereo, timeline, vibrato, vowel


def _string(frequency, length, ring, damping, position, brightness, release, bend=0.0):
    """A string plucked at `position` of its length, whose k-th partial dies sooner by `damping`."""
    t = timeline(length + release)
    pitch = frequency * fall(t, 1.0 + bend, 1.0, 0.035)

    def weight(k):
        strength = np.sin(np.pi * k * position) / (k * (1.0 + (k * frequency / brightness) ** 2))
        return strength * np.exp(-t * (1.0 + damping * (k - 1)) / ring)

    return normalised(harmonics(t, pitch, weight, 3.0 * brightness)) * held(t, length, 0.002, release)


def _ensemble(voice, frequency, cents):
    """Three slightly detuned players spread from left to right; `voice` takes a frequency and a phase."""
    rng = generator("ensemble", frequency)
    seats = ((-1.0, 0.6), (0.0, 1.0), (1.0, 0.6))
    return sum(
        stereo(level * voice(frequency * 2.0 ** (side * cents / 1200.0), rng.uniform(0.0, 2.0 * np.pi)), 0.8 * side)
        for side, level in seats
    ) / len(seats)


def _breath(t, frequency):
    return noise(t, generator("breath", frequency), frequency, min(4.0 * frequency, 8000.0))


def koto(frequency, length):
    return _string(frequency, length, 0.5, 0.45, 0.12, 4500.0, 0.45, bend=0.012)


def harp(frequency, length):
    return _string(frequency, length, 0.7, 0.9, 0.35, 2500.0, 0.7)


def ukulele(frequency, length):
    return _string(frequency, length, 0.35, 0.6, 0.24, 2200.0, 0.09)


def steel_guitar(frequency, length):
    return _string(frequency, length, 0.6, 0.25, 0.16, 3500.0, 0.06)


def twang_guitar(frequency, length):
    string = _string(frequency, length, 1.1, 0.22, 0.09, 3200.0, 0.2, bend=-0.03)
    tremolo = 1.0 - 0.22 * np.sin(np.pi * 6.3 * timeline(length + 0.2)) ** 2
    return lowpass(saturate(string, 1.8), 5000.0) * tremolo


def power_chord(frequency, length):
    """Root and fifth through an overdriven amplifier, played twice for left and right. Short notes are muted."""
    t = timeline(length + 0.04)
    cutoff = fall(t, 2200.0, 450.0 if length < 0.15 else 1400.0, 0.04)

    def take(detune):
        strings = saw(t, frequency * detune, cutoff) + 0.8 * saw(t, frequency * 1.498 / detune, cutoff, offset=1.0)
        return highpass(lowpass(lowpass(saturate(strings, 7.0), 4200.0), 4200.0), 120.0)

    return np.array([take(0.997), take(1.003)]) * held(t, length, 0.003, 0.04, sustain=0.6, settle=0.08)


def plucked_bass(frequency, length):
    return saturate(_string(frequency, length, 0.7, 0.55, 0.2, 900.0, 0.05), 1.6)


def synth_bass(frequency, length):
    t = timeline(length + 0.03)
    tone = saw(t, frequency, fall(t, 1700.0, 330.0, 0.06), resonance=1.6) + 0.4 * sine(t, frequency)
    return saturate(tone, 1.5) * held(t, length, 0.003, 0.03, sustain=0.7)


def round_bass(frequency, length):
    t = timeline(length + 0.06)
    return saw(t, frequency, fall(t, 800.0, 380.0, 0.1), hollow=0.3) * held(t, length, 0.006, 0.06, sustain=0.65)


def marimba(frequency, _length):
    return modes(timeline(1.1), frequency, ((1, 1.0, 0.22), (2, 0.1, 0.12), (4, 0.4, 0.05), (9.2, 0.12, 0.012)))


def kalimba(frequency, _length):
    return modes(timeline(1.5), frequency, ((1, 1.0, 0.32), (2, 0.14, 0.16), (3, 0.06, 0.1), (6.27, 0.22, 0.025)))


def celesta(frequency, _length):
    table = ((1, 1.0, 0.45), (1.003, 0.3, 0.55), (2, 0.3, 0.28), (4, 0.2, 0.12), (5.4, 0.08, 0.05), (8.9, 0.05, 0.02))
    return modes(timeline(2.2), frequency, table)


def electric_piano(frequency, length):
    t = timeline(length + 0.1)
    angle = phase(t, frequency)
    tine = 0.07 * np.sin(7.0 * angle) * decay(t, 0.04)
    return (np.sin(angle + fall(t, 2.0, 0.6, 0.16) * np.sin(angle)) + tine) * held(t, length, 0.003, 0.1, 0.4, 0.3)


def bamboo_flute(frequency, length):
    t = timeline(length + 0.12)
    pitch = frequency * fall(t, 0.96, 1.0, 0.035) * vibrato(t, 0.22, 5.0, 0.4)
    tone = harmonics(t, pitch, lambda k: (1.0, 0.28, 0.2, 0.06, 0.03)[k - 1], 5.2 * frequency)
    return (tone + _breath(t, frequency) * fall(t, 0.6, 0.13, 0.05)) * held(t, length, 0.04, 0.12, sustain=0.8)


def whistle(frequency, length):
    t = timeline(length + 0.08)
    pitch = frequency * fall(t, 0.95, 1.0, 0.025) * vibrato(t, 0.3, 6.0, 0.3)
    tone = sine(t, pitch) + 0.06 * sine(t, 2.0 * pitch) + 0.05 * _breath(t, frequency)
    return tone * held(t, length, 0.025, 0.08, sustain=0.8)


def brass(frequency, length):
    t = timeline(length + 0.1)
    cutoff = (frequency + 2600.0 * np.minimum(t / 0.04, 1.0)) * fall(t, 1.3, 0.8, 0.2)
    bend = fall(t, 0.975, 1.0, 0.02) * vibrato(t, 0.12, 5.5, 0.4)
    section = _ensemble(lambda pitch, offset: saw(t, pitch * bend, cutoff, 0.9, offset=offset), frequency, 7.0)
    return section * held(t, length, 0.015, 0.1, sustain=0.75)


def toy_lead(frequency, length):
    t = timeline(length + 0.06)
    tone = saw(t, frequency * vibrato(t, 0.18), fall(t, 4500.0, 2200.0, 0.1), hollow=0.85)
    return tone * held(t, length, 0.005, 0.06, sustain=0.6)


def neon_lead(frequency, length):
    t = timeline(length + 0.12)
    cutoff, wobble = fall(t, 5500.0, 2600.0, 0.18), vibrato(t, 0.16, 5.8, 0.35)
    stack = _ensemble(lambda pitch, offset: saw(t, pitch * wobble, cutoff, 1.2, 0.3, offset), frequency, 12.0)
    return stack * held(t, length, 0.006, 0.12, sustain=0.7)


def synth_pluck(frequency, length):
    t = timeline(length + 0.12)
    return saw(t, frequency, fall(t, 5000.0, 700.0, 0.05), resonance=1.8, hollow=0.6) * decay(t, 0.09, 0.002)


def strings(frequency, length):
    t = timeline(length + 0.35)
    bow = vibrato(t, 0.08, 5.2, 0.5)
    section = _ensemble(lambda pitch, offset: saw(t, pitch * bow, 2400.0, 0.6, offset=offset), frequency, 9.0)
    return section * held(t, length, 0.09, 0.35)


def warm_pad(frequency, length):
    t = timeline(length + 0.4)
    section = _ensemble(lambda pitch, offset: saw(t, pitch, 1200.0, offset=offset), frequency, 11.0)
    return section * held(t, length, 0.2, 0.4)


def choir(frequency, length):
    t = timeline(length + 0.35)

    def singer(pitch, offset):
        return vowel(t, pitch * vibrato(t, 0.15, 4.6 + 0.2 * offset), 700.0, 1150.0, offset)

    return _ensemble(singer, frequency, 12.0) * held(t, length, 0.15, 0.35)
