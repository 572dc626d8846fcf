"""The medallions of the twelve zodiac signs and of the twelve Chinese animals."""
import random

from constellations import FIGURES, constellation
from emblems import drawn, engraved
from glyphs import ZODIAC, glyph
from medallion import RED, framed, medallion, medallion_button
from ornaments import sparkle
from palette import GOLD, IVORY, PALE_GOLD
from shapes import around, blurred, disc, line, paint, place, polar, shape

ANIMALS = {
    "szczur-rat": engraved("🐀", 1.4),
    "bawol-ox": engraved("🐂", 2),
    "tygrys-tiger": engraved("🐅", 1),
    "krolik-rabbit": engraved("🐇", 1.7),
    "smok-dragon": glyph("🐉", 0.4),
    "waz-snake": engraved("🐍", 3.6),
    "kon-horse": engraved("🐎", 1.2),
    "koza-sheep": engraved("🐐", 1.7),
    "malpa-monkey": engraved("🐒", 3),
    "kogut-rooster": drawn("rooster"),
    "pies-dog": engraved("🐕", 1.9),
    "swinia-pig": engraved("🐖", 1.9),
}
ANIMAL_SCALE = 0.74
SIGN_WEIGHT = 1.6
REACHING_A_TOP_CORNER = {"baran", "koziorozec"}  # constellations that would touch the rim at full width
DEGREE_SCALE = around(72, line("M0-41v-2.2", width=0.3)) + around(12, sparkle(0, -43.4, 2.8) + disc(0, -43.4, 0.9))
KEY_FRET = around(40, line("M-3.2-41.6v-3.6h4.6v2.3h-2.2M-3.2-41.6h6.4", width=0.5))
SUNBURST = paint(GOLD, around(36, shape("M0 0L-1.7-40h3.4Z")), opacity=0.1)


def star_chart(key, character):
    """The large medallion: the constellation above the sign's symbol."""
    chance = random.Random(key)
    dust = "".join(disc(*polar(39 * chance.random() ** 0.5, chance.uniform(0, 360)), chance.uniform(0.1, 0.3))
                   for _ in range(90))
    figure = place(0, -14, constellation(key, 42 if key in REACHING_A_TOP_CORNER else 52, 33, 1.1))
    flanks = "".join(sparkle(side * 23, 21, 2.6) + disc(side * 28, 19, 0.6) for side in (-1, 1))
    inlay = (paint(IVORY, dust, opacity=0.45) + blurred(1.3, paint("#a9b8ff", figure))
             + paint(IVORY, figure) + paint(PALE_GOLD, flanks, opacity=0.8))
    symbol = glyph(character, SIGN_WEIGHT * 1.5)
    return medallion(symbol, emblem_scale=0.33, emblem_y=21.5, inlay=inlay, border=DEGREE_SCALE)


def pictures():
    for key, character in zip(FIGURES, ZODIAC):
        yield from medallion_button(key, 180, glyph(character, SIGN_WEIGHT), emblem_scale=0.62)
        yield framed(f"{key}1", 290, star_chart(key, character))
    for name, animal in ANIMALS.items():
        yield from medallion_button(name, 180, animal, RED, ANIMAL_SCALE)
        portrait = medallion(animal, RED, emblem_scale=ANIMAL_SCALE, inlay=SUNBURST, border=KEY_FRET)
        yield framed(name.split("-")[1], 200, portrait, share=0.8)
