"""The sixteen geomantic figures, and a fan of cards that carry them."""
from ornaments import glow, sparkle, sparkles
from palette import BONE, CREAM, DARK_BRONZE, GILT, GOLD, NIGHT, PALE_GOLD, PLAQUE, RUBY, SHADOW
from picture import Picture, button
from shapes import around, blurred, box, disc, group, line, place, radial, ring

# Dots in each row, from the head down to the feet.
FIGURES = {
    "via": "1111", "cauda_draconis": "1112", "puer": "1121", "fortuna_minor": "1122",
    "puella": "1211", "amissio": "1212", "carcer": "1221", "laetitia": "1222",
    "caput_draconis": "2111", "conjunctio": "2112", "acquisitio": "2121", "rubeus": "2122",
    "fortuna_major": "2211", "albus": "2212", "tristitia": "2221", "populus": "2222",
}
COLUMNS = {"1": [0], "2": [-17, 17]}
FAN = [(-2, "puella"), (2, "laetitia"), (-1, "acquisitio"), (1, "conjunctio"), (0, "fortuna_major")]
BEAD = "url(#bead)"
BEAD_PAINT = radial("bead", CREAM, PALE_GOLD, GOLD, DARK_BRONZE, centre=(0.36, 0.3), reach=0.75)


def dots(name, fill):
    return "".join(disc(x + 0.6, 27 * row - 38.7, 10.3, NIGHT, opacity=0.45) + disc(x, 27 * row - 40.5, 10, fill)
                   for row, count in enumerate(FIGURES[name]) for x in COLUMNS[count])


def tablet(name):
    return place(90, 90, box(-80, -80, 160, 160, PLAQUE, 20, stroke=GILT, stroke_width=3),
                 box(-73, -73, 146, 146, "none", 14, stroke=GOLD, stroke_width=0.7),
                 group(ring(67, GOLD, 0.6), around(48, line("M0 63V67", GOLD, 0.6)), opacity=0.55),
                 around(4, sparkle(59, 59, 7, PALE_GOLD)), dots(name, BEAD))


def card(name, lit):
    return group(blurred(3, box(-39, -55, 78, 114, "#ffd66e" if lit else SHADOW, 8), opacity=0.8),
                 box(-37, -56, 74, 112, BONE if lit else PLAQUE, 7, stroke=GILT, stroke_width=2),
                 box(-32, -51, 64, 102, "none", 4, stroke=GOLD, stroke_width=0.6),
                 *(sparkle(x, y, 3.5, GOLD) for x in (-25, 25) for y in (-44, 44)),
                 place(0, 0, dots(name, RUBY if lit else BEAD), scale=0.72))


def fan(lit):
    cards = [place(193 + 68 * slot, 66 + 2.6 * slot ** 2, card(name, lit), turn=6 * slot, scale=0.98)
             for slot, name in FAN]
    return group(BEAD_PAINT, glow(193, 72, 190, 70, 0.4), *cards, sparkles((14, 16, 5), (374, 14, 4)))


def pictures():
    yield from button("geomancy", 386, 145, fan)
    for name in FIGURES:
        yield Picture(f"geomantic_{name}.png", 180, 180, BEAD_PAINT + tablet(name))
