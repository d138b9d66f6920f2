"""Makes every sound of the game again: python3 -B content/audio/make

Needs the "audio" group of packages.txt. Prints each file's length, loudness and peak, and fails
if one would clip or if a piece of music would click where it loops.
"""

import effects
import music
import voices

effects.make()
voices.make()
music.make()
