"""The ladybug: on her leaf, and alone with none to seven spots."""
from ornaments import glow, sparkles
from palette import GOLD, IVORY, PALE_GOLD, WHITE
from picture import Picture, button
from shapes import blurred, clipped, disc, group, line, linear, mirrored, oval, place, radial, shape

SHELL = "M0-38C34-44 55-20 55 12C55 46 30 70 0 70C-30 70-55 46-55 12C-55-20-34-44 0-38Z"
LEAF = "M-96 96C-124 0-62-98 104-104C112 40 30 122-96 96Z"
JET = "#17101c"
# For each number of spots, those of the right wing case; one on the seam is shared by both.
SPOTS = [[], [(0, 16)], [(26, 14)], [(0, -14), (26, 28)], [(26, -6), (24, 36)], [(0, 15), (27, -6), (27, 38)],
         [(21, -14), (35, 16), (19, 46)], [(0, -21), (28, -5), (33, 25), (15, 50)]]
PAINTS = (radial("shell", "#ff7a52", "#ee2f24", "#c0161c", "#650a14", centre=(0.38, 0.3), reach=0.78)
          + radial("jet", "#5c5470", "#241c2e", "#0c0810", centre=(0.4, 0.2), reach=0.8))


def beetle(count):
    limbs = "M30-34L49-46L54-60M48 0L66-3L77 7M44 38L61 48L64 66M8-62Q13-76 26-78"
    edged = {"stroke": GOLD, "stroke_width": 0.8}
    radius = 13 if count < 4 else 10.5
    return group(PAINTS, mirrored(line(limbs, GOLD, 4.6), disc(26, -78, 3.6, JET, **edged), line(limbs, JET, 3.2)),
                 oval(0, -55, 19, 13, "url(#jet)", **edged),
                 shape("M-36-28C-36-48-18-56 0-56C18-56 36-48 36-28Z", "url(#jet)", **edged),
                 mirrored(shape("M19-50Q31-46 33-36Q21-37 19-50Z", IVORY), oval(9, -61, 3.4, 2.5, IVORY)),
                 shape(SHELL, "url(#shell)", stroke="#54080f"), line("M0-38V70", "#4a0810", 1.5),
                 mirrored(*(disc(x, y, radius, JET) for x, y in SPOTS[count])),
                 clipped("back", shape(SHELL), blurred(2, line("M-45 2Q-42-24-17-30", WHITE, 5), opacity=0.6),
                         blurred(3, line("M52 22Q46 56 16 67", "#ff9d6a", 4), opacity=0.5)),
                 line("M-43-9Q-38-23-26-28", WHITE, 1.8, opacity=0.8))


def on_leaf(lit):
    greens = ("#e9ec8a", "#8fc64e", "#3f8f45") if lit else ("#5cb86a", "#227a4d", "#0d4238")
    veins = "".join(place(step, -step, line("M0 0Q-12-36-2-76M0 0Q36 12 76 2", PALE_GOLD, 0.8))
                    for step in range(-72, 80, 28))
    dew = [place(x, y, disc(0.8, 1.5, 6, "#06302a", opacity=0.5), disc(0, 0, 6, "#c8f5df", opacity=0.55),
                 disc(-2, -2, 1.6, WHITE), scale=size) for x, y, size in ((70, -66, 1.1), (81, -46, 0.6))]
    return place(125, 125, glow(0, 0, 124, opacity=1 if lit else 0.3), linear("leaf", *greens),
                 blurred(5, shape(LEAF, PALE_GOLD)) if lit else "",
                 line("M-90 90Q-100 102-112 106", GOLD, 3.5), shape(LEAF, "url(#leaf)", stroke=GOLD, stroke_width=1.4),
                 clipped("blade", shape(LEAF), group(veins, line("M-96 96L104-104", PALE_GOLD, 1.8), opacity=0.5)),
                 *dew, blurred(5, oval(6, 16, 58, 62, "#02140f"), opacity=0.6),
                 place(0, 2, beetle(7), turn=-10 if lit else -24, scale=1.02),
                 sparkles((-92, -76, 9), (-70, -98, 4), (94, 80, 7)))


def pictures():
    yield from button("biedronka1", 250, 250, on_leaf)
    for count in range(len(SPOTS)):
        yield Picture(f"lb{count}.png", 220, 180, glow(110, 92, 89, 87, 0.7) + place(110, 96, beetle(count)))
