"""Oscillators, envelopes, filters and rooms.

A mono signal is a float array of shape (samples,), a stereo one of shape (2, samples). Times are in seconds and
frequencies in hertz; wherever a frequency is asked for, an array with one value a sample makes it move.
"""

import zlib

import numpy as np
from scipy import fft, signal

RATE = 44100
HIGHEST_PARTIAL = 14000.0


def generator(*key):
    """A random generator that depends on the key alone, so that editing one sound changes no other."""
    return np.random.default_rng(zlib.crc32(repr(key).encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(level):
    return 10.0 ** (level / 20.0)


def decibels(amplitude):
    return 20.0 * np.log10(np.maximum(amplitude, 1e-9))


def normalised(sound):
    return sound / np.abs(sound).max()


def decay(t, time_constant, attack=0.001):
    """A struck envelope, which reaches zero at the last sample however much is left of it."""
    return np.minimum(t / attack, 1.0) * np.exp(-t / time_constant) * np.minimum((t[-1] - t) / 0.01, 1.0)


def held(t, length, attack, release, sustain=1.0, settle=0.15):
    """A played envelope: it rises, settles to `sustain`, and is silent `release` seconds after `length`."""
    body = sustain + (1.0 - sustain) * np.exp(-t / settle)
    return np.minimum(t / attack, 1.0) * body * np.clip(1.0 - (t - length) / release, 0.0, 1.0) ** 2


def fall(t, start, end, time_constant):
    """A value that moves from `start` towards `end`, fast at first."""
    return end + (start - end) * np.exp(-t / time_constant)


def contour(t, *points):
    """A value that passes through (time, value) points."""
    return np.interp(t, *zip(*points))


def vibrato(t, semitones, speed=5.5, onset=0.25):
    """A factor for a frequency, which sets in gradually as a player's does."""
    return 2.0 ** (semitones / 12.0 * np.minimum(t / onset, 1.0) ** 2 * np.sin(2.0 * np.pi * speed * t))


def phase(t, frequency):
    return 2.0 * np.pi * np.cumsum(np.broadcast_to(frequency, t.shape)) / RATE


def sine(t, frequency):
    return np.sin(phase(t, frequency))


def harmonics(t, frequency, weight, ceiling=HIGHEST_PARTIAL, offset=0.0):
    """Sums the partials below `ceiling`, the k-th scaled by `weight(k)`, so nothing aliases."""
    angle = phase(t, frequency) + offset
    twice_cosine = 2.0 * np.cos(angle)
    previous, partial, total = np.zeros_like(t), np.sin(angle), np.zeros_like(t)
    for k in range(1, max(1, int(min(ceiling, HIGHEST_PARTIAL) / np.max(frequency))) + 1):
        total += weight(k) * partial
        previous, partial = partial, twice_cosine * partial - previous
    return total


def saw(t, frequency, cutoff, resonance=0.7, hollow=0.0, offset=0.0):
    """A sawtooth behind a two-pole low-pass. `hollow` takes away the even partials: at 1 it is a square."""

    def weight(k):
        squared = (k * frequency / cutoff) ** 2
        strength = 1.0 if k % 2 else 1.0 - hollow
        return strength / (k * np.sqrt((1.0 - squared) ** 2 + squared / resonance**2))

    return harmonics(t, frequency, weight, 4.0 * np.max(cutoff), offset)


def vowel(t, frequency, first, second, offset=0.0):
    """A voice with two formants."""

    def weight(k):
        partial = k * frequency
        peaks = 1.0 / (1.0 + ((partial - first) / 130.0) ** 2) + 0.7 / (1.0 + ((partial - second) / 170.0) ** 2)
        return (0.08 + peaks + 0.25 / (1.0 + ((partial - 2800.0) / 300.0) ** 2)) / k**0.7

    return harmonics(t, frequency, weight, 4500.0, offset)


def modes(t, frequency, table):
    """A struck body, from rows of (frequency ratio, amplitude, decay time)."""
    return sum(
        amplitude * sine(t, frequency * ratio) * decay(t, ring)
        for ratio, amplitude, ring in table
        if frequency * ratio < HIGHEST_PARTIAL
    )


def lowpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "highpass", fs=RATE, output="sos"), sound)


def noise(t, rng, low, high):
    """Noise between two frequencies, with peaks of about 1."""
    band = lowpass(highpass(rng.standard_normal(t.size), low), high)
    return band / (3.0 * band.std())


def swept_noise(t, rng, centre, octaves=0.6):
    """Noise in a band whose centre moves, with peaks of about 1."""
    bins, times, frames = signal.stft(rng.standard_normal(t.size), RATE, nperseg=512, noverlap=448)
    centres = np.interp(times, t, centre)
    mask = np.exp(-0.5 * (np.log2((bins[:, None] + 1.0) / centres) / octaves) ** 2) / np.sqrt(centres)
    band = signal.istft(frames * mask, RATE, nperseg=512, noverlap=448)[1][: t.size]
    return band / (3.0 * band.std())


def saturate(sound, drive):
    """Rounds the peaks off, which adds the overtones that let a phone's speaker suggest a low sound."""
    return np.tanh(drive * normalised(sound)) / np.tanh(drive)


def stereo(sound, pan=0.0):
    """Places a sound at equal power between -1 (left) and 1 (right)."""
    angle = (pan + 1.0) * np.pi / 4.0
    return np.sqrt(2.0) * np.array([[np.cos(angle)], [np.sin(angle)]]) * sound


def layer(*entries):
    """Mixes (start time, sound) pairs into one stereo signal that is just long enough."""
    total = np.zeros((2, max(samples(start) + sound.shape[-1] for start, sound in entries)))
    for start, sound in entries:
        total[:, samples(start) : samples(start) + sound.shape[-1]] += sound
    return total


def room(seconds):
    """The stereo impulse response, of unit energy, of a room that falls by 60 dB in that time, treble first."""
    t, rng = timeline(seconds), generator("room")
    bands = ((250, 1200, 1.0, 1.0), (1200, 4000, 1.0, 0.75), (4000, 9000, 0.7, 0.45))
    response = np.array(
        [
            sum(level * noise(t, rng, low, high) * gain(-60 * t / (seconds * life)) for low, high, level, life in bands)
            for _ in range(2)
        ]
    )
    response *= contour(t, (0.012, 0.0), (0.03, 1.0))
    return response / np.sqrt(np.mean(np.sum(response**2, axis=1)))


def reverberate(sound, seconds, level):
    """Adds a room at `level` decibels to a sound that ends, which grows by the tail."""
    dry = stereo(sound)
    return layer((0.0, dry), (0.0, gain(level) * signal.fftconvolve(dry, room(seconds), axes=1)))


def convolve_loop(loop, response):
    """Convolves a loop so that what rings past its end is heard at its start."""
    length = loop.shape[-1]
    return fft.irfft(fft.rfft(loop) * fft.rfft(response, length), length)


def filter_loop(loop, process):
    """Runs a filter over a loop, starting from the state in which the loop's end leaves it."""
    return process(np.concatenate([loop[..., -RATE:], loop], axis=-1))[..., RATE:]
