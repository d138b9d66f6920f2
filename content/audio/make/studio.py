"""Mixing, reverberation, levelling and encoding."""

import re
import subprocess
from pathlib import Path

import numpy as np

from instruments import RATE, clock, noise

OUTPUT = Path(__file__).resolve().parent.parent
# Leaves room for the encoder's overshoot and for several sounds playing at once.
PEAK_LIMIT = 0.7


def note_number(name):
    """The MIDI number of a note written like "F#4" or "Bb2"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def frequency(number):
    return 440 * 2 ** ((number - 69) / 12)


class Tape:
    """A stereo loop: what rings past the end continues at the start, so the seam cannot be heard."""

    def __init__(self, seconds):
        self.samples = np.zeros((round(seconds * RATE), 2))

    def add(self, at, sound, gain=1.0, pan=0.0):
        angle = (pan + 1) * np.pi / 4
        where = (round(at * RATE) + np.arange(len(sound))) % len(self.samples)
        self.samples[where] += gain * np.outer(sound, [np.cos(angle), np.sin(angle)])

    def in_room(self, wet, seconds):
        """The mix as heard in a room whose echo dies away in the given time."""
        t = clock(seconds)
        length = len(self.samples)
        channels = []
        for side, dry in enumerate(self.samples.T):
            body = noise(seconds, 180, 2200, side) * np.exp(-7 * t / seconds)
            air = noise(seconds, 2200, 6500, side + 2) * np.exp(-15 * t / seconds)
            echo = (body + 0.6 * air) * np.clip((t - 0.015) / 0.02, 0, 1)
            echo /= np.sqrt(np.sum(echo**2))
            channels.append(dry + wet * np.fft.irfft(np.fft.rfft(dry) * np.fft.rfft(echo, length), length))
        return np.stack(channels, axis=1)


def loudness(samples):
    """The level in dB of full scale over the stretches that sound."""
    power = (samples**2).reshape(len(samples), -1).mean(axis=1)
    window = RATE // 50
    blocks = power[: len(power) // window * window].reshape(-1, window).mean(axis=1)
    return 10 * np.log10(blocks[blocks > blocks.max() / 300].mean())


def trimmed(samples):
    """Drops the inaudible tail of a sound that does not loop."""
    level = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    end = np.flatnonzero(level > level.max() / 500)[-1]
    return (samples[:end].T * np.minimum(np.arange(end)[::-1] / (0.01 * RATE), 1)).T


def run(command, data=None):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def decode(source, effects=(), data=None):
    """Reads a sound through sox, as interleaved samples."""
    command = ["sox", "-V1", *source, "-t", "f32", "-r", str(RATE), "-", *effects]
    return np.frombuffer(run(command, data), np.float32).astype(float)


def save(name, samples, decibels, loops=False):
    """Encodes at the given loudness, then measures and checks what a player will really hear."""
    gain = min(10 ** ((decibels - loudness(samples)) / 20), PEAK_LIMIT / np.abs(samples).max())
    path = OUTPUT / f"{name}.ogg"
    channels = samples.ndim
    encoder = ["oggenc", "-Q", "-r", "-C", str(channels), "-R", str(RATE), "-q", "2", "-s", "1"]
    run([*encoder, "-o", path, "-"], np.round(samples * gain * 32767).astype("<i2").tobytes())

    heard = decode([path]).reshape(-1, channels)
    peak = np.abs(heard).max()
    report = f"{name:18} {len(heard) / RATE:6.2f} s {loudness(heard):6.1f} dB  peak {peak:.2f}"
    assert peak < 0.9, f"{name} is close to clipping"
    if loops:
        seam = np.abs(heard[0] - heard[-1]).max()
        usual = np.percentile(np.abs(np.diff(heard, axis=0)), 95)
        assert len(heard) == len(samples) and seam < usual, f"{name} clicks where it loops"
        report += f"  step at the seam {seam:.4f}, elsewhere up to {usual:.4f}"
    print(report)
