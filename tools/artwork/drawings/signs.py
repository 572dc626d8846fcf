"""The medallions of the twelve zodiac signs and of the twelve Chinese animals."""
import random

from constellations import FIGURES, constellation
from emblems import drawn, engraved
from glyphs import ZODIAC, glyph
from goldwork import GOLD, IVORY, PALE_GOLD, around, dot, line, paint, place, polar, shape, sparkle
from medallion import RED, button, framed, medallion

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
DEGREE_SCALE = around(line("M0-41v-2.2", 0.3), 72) + around(sparkle(0, -43.4, 2.8) + dot(0, -43.4, 0.9), 12)
KEY_FRET = around(line("M-3.2-41.600v-3.600h4.600v2.300h-2.200M-3.2-41.600h6.4", 0.5), 40)
SUNBURST = paint(around(shape("M0 0L-1.7-40h3.400Z"), 36), GOLD, 0.1)


def star_chart(key, character):
    """The large medallion: the constellation above the sign's symbol."""
    chance = random.Random(key)
    dust = "".join(dot(*polar(39 * chance.random() ** 0.5, chance.uniform(0, 360)), chance.uniform(0.1, 0.3))
                   for _ in range(90))
    figure = place(constellation(key, 42 if key in REACHING_A_TOP_CORNER else 52, 33, 1.1), 0, -14)
    flanks = "".join(sparkle(side * 23, 21, 2.6) + dot(side * 28, 19, 0.6) for side in (-1, 1))
    inlay = (paint(dust, IVORY, 0.45) + f'<g filter="url(#shadow)">{paint(figure, "#a9b8ff")}</g>'
             + paint(figure, IVORY) + paint(flanks, PALE_GOLD, 0.8))
    symbol = glyph(character, SIGN_WEIGHT * 1.5)
    return medallion(symbol, emblem_scale=0.33, emblem_y=21.5, inlay=inlay, border=DEGREE_SCALE)


def pictures():
    for key, character in zip(FIGURES, ZODIAC):
        yield from button(key, 180, glyph(character, SIGN_WEIGHT), emblem_scale=0.62)
        yield framed(f"{key}1", 290, star_chart(key, character))
    for name, animal in ANIMALS.items():
        yield from button(name, 180, animal, RED, ANIMAL_SCALE)
        portrait = medallion(animal, RED, emblem_scale=ANIMAL_SCALE, inlay=SUNBURST, border=KEY_FRET)
        yield framed(name.split("-")[1], 200, portrait, share=0.8)
