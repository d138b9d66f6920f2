"""Plays written melodies and chord charts onto a tape. Every bar has four beats."""

import re

import numpy as np

from studio import Tape, frequency, note_number

# The four notes that accompany each kind of chord, in semitones above its root.
CHORD_KINDS = {
    "": (0, 4, 7, 14),
    "6": (0, 4, 7, 9),
    "7": (0, 4, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m6": (0, 3, 7, 9),
    "m7": (0, 3, 7, 10),
    "sus": (0, 5, 7, 10),
}


def chord_at(bar, beat):
    """The root and the intervals sounding on a beat; chords that share a bar divide it evenly."""
    names = bar.split()
    root, kind = re.fullmatch(r"([A-G][#b]?)(.*)", names[int(beat * len(names) / 4)]).groups()
    return note_number(root + "0"), CHORD_KINDS[kind]


def above(floor, number):
    """The same note in the octave that starts at the floor."""
    return floor + (number - floor) % 12


class Band:
    """Parts are added section by section; `start` is the section's first bar."""

    def __init__(self, tempo, bars, swing=0.0):
        self.beat_seconds = 60 / tempo
        self.swing = swing
        self.tape = Tape(bars * 4 * self.beat_seconds)
        self.chance = np.random.default_rng(tempo)

    def play(self, instrument, number, beat, beats, gain, pan):
        """One note, a little uneven in time and weight as a player's would be."""
        late = self.swing if beat % 1 == 0.5 else 0
        # The lead-in puts the loop's seam in the lull just before the first beat.
        at = 0.04 + (beat + late) * self.beat_seconds + self.chance.normal(0, 0.004)
        weight = self.chance.uniform(0.88, 1) * (1 if beat % 1 == 0 else 0.86)
        self.tape.add(at, instrument(frequency(number), beats * self.beat_seconds), gain * weight, pan)

    def melody(self, start, tune, instrument, gain, pan=0.1, octave=0):
        """Bars are parted by "|"; a note is name:beats, half a beat if bare, and "r" rests."""
        for index, bar in enumerate(tune.split("|"), start):
            beat = 0
            for note in bar.split():
                name, _, written = note.partition(":")
                beats = float(written or 0.5)
                if name != "r":
                    self.play(instrument, note_number(name) + 12 * octave, 4 * index + beat, beats, gain, pan)
                beat += beats
            assert beat == 4, f"not four beats: {bar}"

    def accompany(self, start, chart, instrument, figure, gain, pan=0.0):
        """A figure lists (beat, beats, voices); voice 0 is the lowest note of the close chord."""
        for index, bar in enumerate(chart.split("|"), start):
            for beat, beats, voices in figure:
                root, intervals = chord_at(bar, beat)
                notes = sorted(above(note_number("G3"), root + step) for step in intervals)
                for order, voice in enumerate(voices):
                    number = notes[voice % 4] + 12 * (voice // 4)
                    self.play(instrument, number, 4 * index + beat, beats, gain, pan + 0.1 * order)

    def bass_line(self, start, chart, instrument, figure, gain):
        """A figure lists (beat, beats, semitones above the root); a new chord always gets its root."""
        for index, bar in enumerate(chart.split("|"), start):
            previous = None
            for beat, beats, step in figure:
                root, _ = chord_at(bar, beat)
                number = above(note_number("E2"), root + (step if root == previous else 0))
                self.play(instrument, number, 4 * index + beat, beats, gain, 0)
                previous = root

    def rhythm(self, start, bars, instrument, note, pattern, gain, pan=0.0):
        """A pattern has a sign for each half beat: "X" strong, "x" weak, "." silent."""
        for step in range(bars * 8):
            weight = {"X": 1, "x": 0.55, ".": 0}[pattern[step % len(pattern)]]
            if weight:
                self.play(instrument, note_number(note), 4 * start + step / 2, 0.5, gain * weight, pan)
