"""Synthesised instruments. Each takes a frequency and a held length and returns mono samples."""

import numpy as np

RATE = 44100


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def shaped(samples, attack, release):
    """Fades both ends, so that no sound starts or stops with a click."""
    t = np.arange(len(samples)) / RATE
    rise = np.minimum(t / attack, 1)
    fall = np.minimum(t[::-1] / release, 1)
    return samples * rise * fall**2


def noise(seconds, low, high, seed=0):
    """Noise of unit power between two frequencies."""
    white = np.random.default_rng(seed).standard_normal(int(seconds * RATE))
    hertz = np.fft.rfftfreq(len(white), 1 / RATE) + 1e-9
    band = 1 / (1 + (low / hertz) ** 4) / (1 + (hertz / high) ** 4)
    samples = np.fft.irfft(np.fft.rfft(white) * band, len(white))
    return samples / samples.std()


def ringing(cycles, t, partials):
    """Sums decaying partials, each given as (frequency ratio, level, decay per second)."""
    top = RATE * 0.3 / (cycles[-1] / t[-1])
    return sum(
        level * np.exp(-decay * t) * np.sin(2 * np.pi * ratio * cycles)
        for ratio, level, decay in partials
        if ratio < top
    )


def vibrato(hertz, t, depth):
    """The cycles of a tone that begins straight and starts to waver as it is held."""
    waver = depth * np.clip((t - 0.25) / 0.4, 0, 1) * np.sin(2 * np.pi * 5.2 * t)
    return np.cumsum(hertz * (1 + waver)) / RATE


def string(pluck_point, darkness, decay, damping):
    """The partials of a string plucked at a fraction of its length."""
    return [
        (n * (1 + 4e-5 * n * n), np.sin(np.pi * n * pluck_point) / n**darkness, decay + damping * n**1.4)
        for n in range(1, 17)
    ]


def zither(hertz, seconds):
    t = clock(seconds + 0.7)
    tone = ringing(vibrato(hertz, t, 0.005), t, string(0.17, 1.25, 1.3, 0.6))
    nail = 0.04 * noise(seconds + 0.7, 1500, 4500) * np.exp(-160 * t)
    return shaped(tone + nail, 0.002, 0.6)


def harp(hertz, seconds):
    t = clock(seconds + 0.6)
    return shaped(ringing(hertz * t, t, string(0.3, 1.8, 1.6, 0.9)), 0.003, 0.55)


def bass(hertz, seconds):
    t = clock(seconds + 0.08)
    return shaped(ringing(hertz * t, t, string(0.22, 1.6, 1.0, 1.1)), 0.008, 0.12)


def marimba(hertz, seconds):
    t = clock(max(seconds, 0.9))
    return shaped(ringing(hertz * t, t, [(1, 1, 4.5), (4, 0.28, 17), (9.9, 0.07, 50)]), 0.002, 0.2)


def vibraphone(hertz, seconds):
    t = clock(seconds + 0.6)
    tone = ringing(hertz * t, t, [(1, 1, 1.1), (2, 0.06, 2), (4, 0.2, 5), (10, 0.03, 22)])
    return shaped(0.8 * tone * (1 + 0.16 * np.sin(2 * np.pi * 4.4 * t)), 0.003, 0.6)


def bell(hertz, seconds):
    t = clock(seconds + 0.8)
    partials = [(1, 0.8, 2.8), (2, 0.16, 5), (2.76, 0.1, 9), (5.4, 0.05, 18)]
    return shaped(ringing(hertz * t, t, partials), 0.001, 0.6)


def flute(hertz, seconds):
    t = clock(seconds + 0.08)
    partials = [(1, 0.5, 0.2), (2, 0.14, 0.4), (3, 0.07, 0.5), (4, 0.015, 1)]
    breath = 0.02 * noise(seconds + 0.08, hertz, 3 * hertz) * (0.4 + np.exp(-12 * t))
    return shaped(ringing(vibrato(hertz, t, 0.006), t, partials) + breath, 0.06, 0.16)


def strings(hertz, seconds):
    t = clock(seconds + 0.6)
    partials = [(n, 0.3 / n**1.7, 0) for n in range(1, 7)]
    section = sum(ringing(hertz * detune * t + detune * 200, t, partials) for detune in (0.997, 1, 1.0035))
    return shaped(section, 0.6, 0.9)


def woodblock(hertz, _seconds):
    t = clock(0.12)
    return shaped(ringing(hertz * t, t, [(1, 1, 55), (1.58, 0.35, 80), (2.7, 0.15, 130)]), 0.0008, 0.03)


def shaker(hertz, _seconds):
    return shaped(0.4 * noise(0.1, hertz, 2 * hertz) * np.exp(-38 * clock(0.1)), 0.014, 0.03)


def drum(hertz, _seconds):
    t = clock(0.35)
    cycles = np.cumsum(hertz * (1 + 0.5 * np.exp(-45 * t))) / RATE
    return shaped(ringing(cycles, t, [(1, 1, 13), (1.6, 0.25, 24)]), 0.002, 0.1)
