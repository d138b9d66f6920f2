"""The three pieces of music."""

from band import Band
from instruments import bass, bell, drum, flute, harp, marimba, shaker, strings, vibraphone, woodblock, zither
from studio import save

ALL_VOICES = (0, 1, 2, 3)
RIPPLE = [(step / 2, 1, [voice]) for step, voice in enumerate((0, 2, 3, 4, 1, 3, 2, 1))]
OFF_BEATS = [(1, 0.5, (1, 2, 3)), (2.5, 0.5, (0, 2)), (3, 0.5, (1, 3))]
SWAY = [(0, 1, ALL_VOICES), (1.5, 0.5, (1, 2, 3)), (3, 0.5, (1, 2, 3))]
HELD = [(0, 2, (0, 1, 3)), (2, 2, (0, 1, 3))]
TWO_STEP = [(0, 1.7, 0), (2, 1.2, 7), (3.5, 0.4, 0)]
DOTTED = [(0, 1.4, 0), (1.5, 0.4, 0), (2, 1.4, 7), (3.5, 0.4, 7)]


def lobby():
    """A bright stroll in G major: theme, theme with an answering voice, bridge, theme."""
    chords = "G | Em7 | Cmaj7 | D | G | Bm7 | Am7 D7 | G6"
    opening = "B4:1 D5 E5 G5:1.5 E5 | D5 E5 B4:2 A4 B4 | E5:1 G5 E5 D5:1 B4 G4 | A4:3 G4 A4 |"
    theme = opening + "B4:1 D5 E5 G5:1.5 A5 | B5:1 A5 F#5 D5:2 | E5:1 G5 E5 D5:1 A4 B4 | G4:3 r:1"
    rising = opening + "B4 D5 E5 G5 B5:1.5 A5 | F#5 A5 F#5 E5 D5:1 B4:1 | C5 E5 G5 E5 D5:1 F#5 A5 | G5:3 r:1"
    answer = "r:4 | r:2 G4:2 | E4:4 | F#4:2 D4:2 | G4:4 | F#4:2 A4:2 | G4:2 F#4:2 | G4:2 B4:1 D5:1"
    bridge_chords = "Cmaj7 | D | Bm7 | Em7 | Am7 | Bm7 | Cmaj7 | Dsus D7"
    bridge = """G5:1.5 E5 G5:1 B5:1 | A5:2 F#5:1 D5:1 | F#5:1.5 D5 F#5:1 A5:1 | G5:1 E5:2.5 r |
                E5:1.5 C5 E5:1 G5:1 | F#5:1 D5:1 B4:1 D5:1 | E5:1 G5:1 B5:1 A5 G5 | A5:3 r:1"""

    band = Band(tempo=100, bars=32, swing=0.09)
    for start, tune in ((0, theme), (8, rising), (24, theme)):
        band.melody(start, tune, zither, 1.0)
        band.accompany(start, chords, marimba, OFF_BEATS, 0.17, -0.45)
        band.bass_line(start, chords, bass, TWO_STEP, 0.62)
    band.melody(8, answer, flute, 0.36, 0.45)
    band.melody(16, bridge, flute, 0.72)
    band.accompany(16, bridge_chords, harp, RIPPLE, 0.32, -0.35)
    band.bass_line(16, bridge_chords, bass, DOTTED, 0.55)
    band.accompany(16, bridge_chords + "|" + chords, strings, HELD, 0.09, 0.2)
    band.melody(24, theme, bell, 0.12, 0.5, octave=1)
    band.rhythm(0, 32, shaker, "C8", "x.Xxx.Xx", 0.11, 0.5)
    band.rhythm(8, 8, woodblock, "G5", "..X...X...X..xX.", 0.1, -0.6)
    band.rhythm(24, 8, woodblock, "G5", "..X...X...X..xX.", 0.1, -0.6)
    band.rhythm(8, 24, drum, "G2", "X...x...X..xX...", 0.22)
    return band


def table():
    """An unhurried sway in D minor that leaves gaps to think in: theme, variation, bridge, theme."""
    chords = "Dm7 | Dm7 | Gm7 | C7 | Fmaj7 | Bbmaj7 | Gm7 Am7 | Dm7"
    theme = """r A4 C5 D5:1.5 F5:1 | E5 C5 D5:2 r:1 | r G4 Bb4 D5:1.5 F5:1 | E5:1.5 C5 G4:1 r:1 |
               r A4 C5 E5:1.5 G5:1 | F5:1.5 D5 A4:2 | Bb4:1 D5:1 C5:1 A4 C5 | D5:2.5 r:1.5"""
    variation = """r D5 F5 A5:1 G5 F5 D5 | F5:1 D5 C5 D5:1 r:1 | r D5 F5 G5:1 F5 D5 Bb4 | C5:1 E5 G5:1.5 r:1 |
                   A5:1.5 G5 E5 C5 A4 C5 | D5:1.5 F5:1.5 r:1 | G5 F5 D5:1 E5 C5 A4:1 | D5:2 r:2"""
    bridge_chords = "Bbmaj7 | C | Am7 | Dm7 | Gm7 | C7 | Fmaj7 | Asus A7"
    bridge = """D5:2 F5:1 A5:1 | G5:3 E5:1 | C5:2 E5:1 G5:1 | F5:3 r:1 |
                Bb4:1.5 D5 F5:1 G5:1 | E5:2 D5:1 C5:1 | A4:1.5 C5 E5:2 | D5:2 C#5:1.5 r"""
    echo = "r:4 | r:2.5 A5 C6 D6 | r:4 | r:2.5 G5 Bb5 C6 | r:4 | r:2.5 F5 A5 D6 | r:4 | r:2 A5 F5 D5:1"

    band = Band(tempo=88, bars=32)
    for start, tune, lead, gain in ((0, theme, vibraphone, 0.55), (8, variation, marimba, 0.7), (24, theme, zither, 0.9)):
        band.melody(start, tune, lead, gain)
        band.accompany(start, chords, harp, SWAY, 0.2, -0.5)
        band.bass_line(start, chords, bass, DOTTED, 0.58)
    band.melody(16, bridge, flute, 0.55)
    band.accompany(16, bridge_chords, harp, RIPPLE, 0.3, -0.35)
    band.bass_line(16, bridge_chords, bass, TWO_STEP, 0.55)
    band.accompany(8, chords + "|" + bridge_chords, strings, HELD, 0.08, 0.25)
    band.melody(24, echo, bell, 0.17, 0.55)
    band.rhythm(0, 32, shaker, "C8", "xxXxxxXx", 0.07, 0.5)
    band.rhythm(8, 24, woodblock, "D5", "X..x..X...x..X..", 0.08, -0.6)
    return band


def game_over():
    """A music box in C major, as fitting after a loss as after a win."""
    chords = """Cmaj7 | Em7 | Fmaj7 | G | Am7 | Em7 | Dm7 | Gsus G7 |
                Cmaj7 | C7 | Fmaj7 | Fm6 | Em7 | Am7 | Dm7 G7 | C6"""
    question = """G4 C5 E5 G5:1.5 E5:1 | D5:1 E5 D5 B4:2 | A4 C5 F5 A5:1.5 G5:1 | D5:3 r:1 |
                  E5:1 A5:1 G5:1 E5:1 | G5:1.5 E5 B4:2 | A4:1 D5:1 F5:1 E5:1 | D5:3 r:1"""
    reply = """G4 C5 E5 G5:1.5 C6:1 | Bb5:1.5 G5 E5:2 | A5:1 G5 F5 E5:1 F5:1 | Ab5:1.5 F5 D5:2 |
               G5:1.5 E5 D5:1 B4:1 | C5:1 E5:1 A5:2 | F5:1 A4:1 B4:1 D5:1 | C5:3 r:1"""

    band = Band(tempo=80, bars=16)
    band.melody(0, question + "|" + reply, bell, 0.62)
    band.melody(8, reply, vibraphone, 0.22, 0.45, octave=-1)
    band.accompany(0, chords, harp, RIPPLE, 0.27, -0.35)
    band.accompany(0, chords, strings, HELD, 0.07, 0.2)
    band.bass_line(0, chords, bass, [(0, 2, 0), (2, 2, 7)], 0.42)
    return band


def make():
    for piece in (lobby, table, game_over):
        save(f"music_{piece.__name__}", piece().tape.in_room(0.33, 1.9), -23, loops=True)
