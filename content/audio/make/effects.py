"""The short sounds of buttons, cards and rewards."""

import numpy as np

from instruments import bell, clock, drum, harp, marimba, noise, ringing, shaped, woodblock, zither
from studio import Tape, frequency, note_number, save, trimmed


def run_of(tape, instrument, notes, at, gap, gain, held=0.3):
    for index, name in enumerate(notes.split()):
        tape.add(at + index * gap, instrument(frequency(note_number(name)), held), gain)


def clinks(tape, count, at, seconds, gain):
    """Coins falling on coins, thinning out toward the end."""
    chance = np.random.default_rng(count)
    t = clock(0.25)
    for index in range(count):
        ring = ringing(chance.uniform(2300, 3500) * t, t, [(1, 1, 26), (1.51, 0.6, 34), (2.32, 0.35, 48)])
        when = at + seconds * ((index + chance.uniform(0, 0.6)) / count) ** 1.3
        tape.add(when, shaped(ring, 0.0005, 0.05), gain * chance.uniform(0.5, 1))


def click(tape):
    tape.add(0, woodblock(784, 0))
    tape.add(0.012, woodblock(1175, 0), 0.45)


def card(tape):
    """Short and soft, because a deal plays thirteen of them in under a second."""
    slide = noise(0.07, 1200, 5500) * np.exp(-45 * clock(0.07))
    snap = noise(0.05, 250, 2200, seed=1) * np.exp(-110 * clock(0.05))
    tape.add(0, shaped(slide, 0.018, 0.02), 0.7)
    tape.add(0.022, shaped(snap, 0.001, 0.02))


def reward(tape):
    run_of(tape, bell, "G5 B5 D6 G6 B6", 0, 0.07, 0.6)
    run_of(tape, harp, "G3 D4 B4 G5", 0.2, 0.025, 0.5)
    clinks(tape, 9, 0.25, 0.5, 0.25)


def coins(tape):
    clinks(tape, 16, 0, 0.55, 1)


def win(tape):
    run_of(tape, zither, "G4 C5 E5 G5 E5 G5", 0, 0.1, 0.8, held=0.1)
    run_of(tape, zither, "C4 G4 E5 C6", 0.66, 0.02, 0.8, held=0.8)
    run_of(tape, bell, "C6 E6 G6 C7", 0.7, 0.07, 0.25)
    tape.add(0.66, drum(98, 0), 0.7)


def lose(tape):
    run_of(tape, marimba, "E5 D5 B4", 0, 0.2, 0.7)
    run_of(tape, harp, "A2 E3 C4 A4", 0.62, 0.03, 0.6, held=0.7)


def make():
    # Each with its loudness and its share of reverberation.
    for effect, decibels, wet in (
        (click, -22, 0),
        (card, -25, 0),
        (reward, -20, 0.25),
        (coins, -23, 0.12),
        (win, -20, 0.25),
        (lose, -21, 0.25),
    ):
        tape = Tape(4)
        effect(tape)
        save(effect.__name__, trimmed(tape.in_room(wet, 1.1).mean(axis=1)), decibels)
