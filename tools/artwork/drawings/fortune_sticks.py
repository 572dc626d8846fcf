"""A lacquer cup of bamboo fortune sticks; pressed, it is shaken and one stick rises."""
from ornaments import glow, sparkles
from palette import BRONZE, CREAM, GILT, GLINT, GOLD, LACQUER, PALE_GOLD, SHADOW, WHITE
from picture import button
from shapes import around, box, disc, group, line, linear, mirrored, oval, place, ring, shape

STICKS = [(-21, 4), (21, 5), (-15, -1), (15, 0), (-8, -3), (8, -4), (0, -3),
          (-18, 14), (18, 13), (-11, 9), (11, 10), (-4, 7), (4, 11)]  # lean in degrees, depth in the cup
PAINTS = (linear("lacquer", "#5c0d14", "#d8443a", "#b02422", LACQUER, "#42080f", towards=(1, 0))
          + linear("band", BRONZE, GLINT, GOLD, "#c0923a", "#70501a", towards=(1, 0))
          + linear("bamboo", "#fff0c4", "#e8c37c", "#b98a42", towards=(1, 0)))


def stick(lean, depth, fill="url(#bamboo)"):
    return place(lean * 0.3, 48, place(0, depth, box(-3.4, -116, 6.8, 96, fill, 2, stroke="#6b4618", stroke_width=0.4),
                                       shape("M-3.4-103V-114Q0-120 3.4-114V-103Z", "#cf2b2b"),
                                       line("M-1.5-98H1.5M-1.5-95H1.5M0-95V-89M-1.5-89H1.5", "#6b2a14", 0.7)),
                 turn=lean)


def cup():
    cloud = line("M19 42C27 44 31 38 27 35C24 33 22 37 24 38M19 29Q24 24 30 26", GOLD, 0.9)
    coin = place(0, 37, ring(16, PALE_GOLD, 0.8), disc(0, 0, 13, GILT), box(-3.5, -3.5, 7, 7, "#7a1418"),
                 around(4, line("M-2.5-9.5H2.5M-2-7H2M0-9.5V-6", "#8a5a1c", 0.9)))
    return group(shape("M-36 0Q0 14 36 0L33 68Q0 83-33 68Z", "url(#lacquer)"),
                 shape("M-37-1Q0 13 37-1V6Q0 20-37 6Z", "url(#band)"),
                 shape("M-34 62Q0 76 34 62L36 70Q0 86-36 70Z", "url(#band)"),
                 line("M-35 10Q0 24 35 10M-33 58Q0 72 33 58", GOLD, 0.7), mirrored(cloud), coin,
                 line("M-21 19L-20 60", WHITE, 2.5, opacity=0.16))


def shaker(lit):
    chosen = stick(2, -13, CREAM) if lit else ""
    return group(PAINTS, glow(110, 84, 106, 82, 1 if lit else 0.45), oval(110, 158, 48, 6, SHADOW, opacity=0.5),
                 place(110, 85, oval(0, 0, 36, 8, "#2a060a", stroke=GOLD, stroke_width=2),
                       *(stick(lean, depth) for lean, depth in STICKS), chosen, cup(), turn=13 if lit else 0,
                       scale=0.98),
                 sparkles((40, 62, 7), (52, 104, 4), (180, 88, 8), (170, 122, 3.5)))


def pictures():
    yield from button("chien", 220, 168, shaker)
