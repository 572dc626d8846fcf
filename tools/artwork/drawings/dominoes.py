"""Dominoes: the seven halves, a tile's back, and three tiles together."""
from ornaments import glow, sparkles
from palette import BONE, BRONZE, DUSK, GILT, GOLD, LETTERBOX, NIGHT, PALE_GOLD, PLAQUE, PORCELAIN, SHADOW, WHITE
from picture import Picture, button
from shapes import blurred, box, disc, group, line, mirrored, place, radial, shape, turned

CENTRE, DIAGONAL, OTHER_DIAGONAL, SIDES = [(0, 0)], [(1, -1), (-1, 1)], [(-1, -1), (1, 1)], [(-1, 0), (1, 0)]
CORNERS = DIAGONAL + OTHER_DIAGONAL
PIPS = [[], CENTRE, DIAGONAL, DIAGONAL + CENTRE, CORNERS, CORNERS + CENTRE, CORNERS + SIDES]
PIP_PAINT = radial("pip", "#4a4aa8", "#1b2058", LETTERBOX, centre=(0.62, 0.72), reach=0.7)


def pips(count):
    return "".join(disc(25 * x + 0.5, 25 * y + 0.9, 9.8, WHITE)
                   + disc(25 * x, 25 * y, 9, "url(#pip)", stroke=GOLD, stroke_width=0.9) for x, y in PIPS[count])


def half(count):
    return group(PIP_PAINT, box(0, 0, 100, 100, NIGHT, 9), box(1, 1, 98, 98, GILT, 8),
                 box(4, 4, 92, 92, BONE, 6, stroke=PORCELAIN, stroke_width=1), place(50, 50, pips(count)))


def tile(upper, lower, lit):
    thickness = [box(-50 + step, -100 + step, 100, 200, "#8a6428" if step > 6 else "#cdb27a", 12)
                 for step in range(10, 0, -1)]
    return group(blurred(8, box(-52, -98, 114, 210, "#ffd05a" if lit else SHADOW, 12), opacity=0.85), *thickness,
                 box(-50, -100, 100, 200, GILT if lit else BONE, 12, stroke=PORCELAIN, stroke_width=2),
                 line("M-40 1.5H40", WHITE, 2), line("M-40 0H40", BRONZE, 2.4),
                 disc(0, 0, 5, GILT, stroke=BRONZE), place(0, -50, pips(upper)), place(0, 50, pips(lower)))


def trio(lit):
    return group(PIP_PAINT, glow(135, 88, 133, 86, 0.45), place(70, 94, tile(3, 5, lit), turn=-20, scale=0.6),
                 place(197, 94, tile(4, 2, lit), turn=20, scale=0.6), place(133, 83, tile(6, 1, lit), scale=0.66),
                 sparkles((24, 24, 7), (244, 22, 5), (254, 146, 4)))


def back(lit):
    ink = DUSK if lit else PALE_GOLD
    scroll = mirrored(line("M0 22C4 31 15 36 16 28C16 23 10 23 10 27M0 29Q2 36 7 39", ink, 0.9))
    return place(30, 50, box(-28, -48, 56, 96, GILT if lit else PLAQUE, 7, stroke=GILT, stroke_width=2),
                 box(-23.5, -43.5, 47, 87, "none", 4, stroke=DUSK if lit else GOLD, stroke_width=0.6),
                 line("M0-24Q5-8 16 0Q5 8 0 24Q-5 8-16 0Q-5-8 0-24", ink, 0.9),
                 shape("M0-15Q2-3 8 0Q2 3 0 15Q-2 3-8 0Q-2-3 0-15", ink), scroll, turned(180, scroll))


def pictures():
    yield from button("kostka_domino", 270, 176, trio)
    yield from button("domino_tyl", 60, 100, back)
    for count in range(len(PIPS)):
        yield Picture(f"{count}.gif", 100, 100, half(count))
