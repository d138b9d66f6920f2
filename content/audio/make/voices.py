"""The four Mandarin voice packs. A line's place in its pack is the slot the table asks for."""

import numpy as np

from instruments import RATE
from studio import Tape, decode, run, save, trimmed

# Lines are pinyin with tone numbers, which leaves the synthesiser no reading to guess.
TOP_CARD_TO_FULL_HOUSE = ["hei1 tao2 er4", "yi2 dui4", "san1 tiao2", "shun4 zi5", "hu2 lu5"]
FOUR_OF_A_KIND = ["tie3 zhi1", "kan4 wo3 de5 tie3 zhi1"]
STRAIGHT_FLUSH = ["tong2 hua1 shun4", "tong2 hua1 shun4 lai2 le5"]
PASS = ["guo4", "bu2 yao4", "yao4 bu4 qi3", "wo3 guo4"]
CALLS = [*TOP_CARD_TO_FULL_HOUSE, FOUR_OF_A_KIND[0], STRAIGHT_FLUSH[0]]

# Name: (variant, pitch, words a minute, lines). The last line is the cheer of a win, which is
# heard in both languages and so has no words.
PACKS = {
    "woman_1": ("f3", 68, 165, [*CALLS, *PASS, "wu1 hu1"]),
    "woman_2": ("f2", 44, 145, [*CALLS, *PASS[:2], "ha1 ha1 ha4"]),
    "man_1": ("m3", 52, 165, [*TOP_CARD_TO_FULL_HOUSE, *FOUR_OF_A_KIND, *STRAIGHT_FLUSH, *PASS, "you1 hou4"]),
    "man_2": ("m1", 28, 140, [*CALLS, PASS[1], "hou1 hou1 hou4"]),
}

# Takes the synthesiser's buzz off and gives the voice some chest.
WARMTH = "gain -8 highpass 80 equalizer 240 1q 3 equalizer 3400 1q -3 lowpass 6500 silence 1 0.002 0.1%"


def speak(line, variant, pitch, speed):
    voice = ["-v", f"cmn-latn-pinyin+{variant}", "-p", str(pitch), "-s", str(speed), "-a", "70"]
    dry = decode(["-t", "wav", "-"], WARMTH.split(), run(["espeak-ng", *voice, "--stdout", line + "!"]))
    tape = Tape(len(dry) / RATE + 1)
    tape.add(0.005, dry * np.minimum(np.arange(len(dry)) / (0.003 * RATE), 1))
    return trimmed(tape.in_room(0.16, 0.45).mean(axis=1))


def make():
    for name, (variant, pitch, speed, lines) in PACKS.items():
        for slot, line in enumerate(lines):
            save(f"{name}_{slot}", speak(line, variant, pitch, speed), -22)
