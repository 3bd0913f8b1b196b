"""Loudness (ITU-R BS.1770, in LUFS) and limiting."""

import numpy as np
from scipy import ndimage, signal

from dsp import RATE, filter_loop, gain, highpass, lowpass, samples

# The standard's head shelf and low cut, for 44.1 kHz.
_K_WEIGHTING = (
    (1.53084123, -2.65098000, 1.16907908, 1.0, -1.66365511, 0.71259543),
    (1.0, -2.0, 1.0, 1.0, -1.98916967, 0.98919904),
)
_RUMBLE = 35.0
_PRESENCE = 3000.0
_PASSES = 6


def _block_powers(sound, seconds):
    """Mean powers of overlapping blocks. Mono counts as it is heard, from both speakers."""
    power = 2.0 * np.mean(signal.sosfilt(_K_WEIGHTING, np.atleast_2d(sound)) ** 2, axis=0)
    block = samples(seconds)
    total = np.cumsum(np.pad(power, (1, block)))
    starts = np.arange(0, max(1, power.size - block), block // 4)
    return (total[starts + block] - total[starts]) / block


def _lufs(power):
    return -0.691 + 10.0 * np.log10(power)


def integrated_loudness(sound):
    """The loudness of a long sound, its silences left out."""
    powers = _block_powers(sound, 0.4)
    powers = powers[powers > 1e-7]
    return _lufs(powers[powers > 0.1 * powers.mean()].mean())


def burst_loudness(sound):
    """The loudness of a short sound: that of its loudest tenth of a second."""
    return _lufs(_block_powers(sound, 0.1).max())


def _limit(sound, ceiling, seconds, edges):
    """Turns the level down smoothly around each peak above the ceiling."""
    needed = np.minimum(1.0, gain(ceiling) / np.maximum(np.abs(np.atleast_2d(sound)).max(axis=0), 1e-9))
    width = samples(seconds) | 1
    lowest = ndimage.minimum_filter1d(needed, width, mode=edges)
    return sound * ndimage.uniform_filter1d(lowest, width, mode=edges)


def master_loop(loop, loudness, ceiling):
    """Also lifts the treble a little, for small speakers."""
    loop = filter_loop(loop, lambda sound: highpass(sound + 0.5 * (sound - lowpass(sound, _PRESENCE)), _RUMBLE))
    for _ in range(_PASSES):
        loop = _limit(loop * gain(loudness - integrated_loudness(loop)), ceiling, 0.02, "wrap")
    return loop


def master_effect(sound, loudness, ceiling):
    """Also cuts the inaudible end of the tail off, and fades what is left to silence."""
    sound = highpass(sound, _RUMBLE)
    level = np.abs(np.atleast_2d(sound)).max(axis=0)
    sound = sound[..., : np.flatnonzero(level > gain(-48.0) * level.max())[-1]]
    sound = sound * np.minimum(np.arange(sound.shape[-1])[::-1] / (0.02 * RATE), 1.0)
    for _ in range(_PASSES):
        sound = _limit(sound * gain(loudness - burst_loudness(sound)), ceiling, 0.008, "nearest")
    return sound
