"""A porcelain teacup on its saucer, with the leaves left in it."""
import random

from ornaments import crescent, glow, sparkles
from palette import DARK_BRONZE, GILT, GLINT, GOLD, IVORY, PALE_GOLD, PORCELAIN, WHITE
from picture import button
from shapes import blurred, clipped, disc, group, line, linear, oval, place, radial, shape

BOWL = "M-80 0C-80 48-62 86-30 100Q0 109 30 100C62 86 80 48 80 0Z"
HANDLE = "M74 26C98 2 120 22 108 48C100 66 76 70 56 78"
LEAF = "M-6 0Q-1-4.5 6 0Q0 3.5-6 0Z"
PAINTS = (radial("glaze", "#6560d0", "#33308f", "#13154a", centre=(0.3, 0.3), reach=0.8)
          + linear("china", "#c9b488", "#f6ebcc", PORCELAIN, towards=(1, 0.5))
          + radial("tea", "#f3c868", "#dd9f3e", "#b06a22"))


def leaves():
    chance = random.Random(24)
    clusters = [(-24, 14, 9), (4, 21, 9), (27, 11, 9), (-46, -8, 4), (12, -16, 5), (52, -4, 3), (-14, -4, 2)]
    return "".join(place(x + chance.gauss(0, 7), y + chance.gauss(0, 3.5),
                         shape(LEAF, chance.choice(["#35240f", "#3f4418", "#573212"])),
                         turn=chance.uniform(-60, 60), scale=round(chance.uniform(0.5, 1.1), 2))
                   for x, y, count in clusters for _ in range(count))


def saucer(glaze):
    return group(oval(0, 104, 108, 31, "#7a581e"), oval(0, 100, 110, 31, glaze, stroke=GILT, stroke_width=3),
                 oval(0, 100, 99, 26, "none", stroke=PALE_GOLD, stroke_width=1.6, stroke_dasharray="0.1 6",
                      stroke_linecap="round"),
                 oval(0, 102, 64, 17, "#10123f55", stroke=GOLD, stroke_width=0.8), oval(0, 104, 36, 10, GILT))


def cup(lit):
    return group(line(HANDLE, DARK_BRONZE, 10), line(HANDLE, GOLD, 7.5), place(-0.6, -1.2, line(HANDLE, GLINT, 2.2)),
                 shape(BOWL, "url(#glaze)", stroke=GOLD, stroke_width=0.9),
                 clipped("bowl", shape(BOWL), oval(0, 9, 81, 36, "none", stroke=GOLD),
                         line("M-60 76Q0 112 60 76", GOLD),
                         blurred(3, line("M-66 34Q-60 64-42 82", WHITE, 6), opacity=0.35)),
                 crescent(0, 69, 15, -25), sparkles((8, 66, 5), (-31, 64, 6), (33, 64, 6), (-53, 52, 4), (54, 52, 4)),
                 *(disc(x, y, 1.1, PALE_GOLD)
                   for x, y in ((-21, 79), (22, 79), (-43, 67), (44, 67), (-20, 53), (21, 53))),
                 oval(0, 0, 80, 35, "url(#china)"),
                 clipped("inside", oval(0, 0, 80, 35), oval(0, 19, 63, 27, "#e2c78e", opacity=0.6),
                         oval(0, 21, 57, 24, "url(#tea)"), glow(0, 10, 80, 44) if lit else "", leaves()),
                 oval(0, 0, 80, 35, "none", stroke=GILT, stroke_width=3.6))


def service(lit):
    wisp = "M0 0C-14-14 14-22 2-38C-2-43-2-47 1-51C-9-43-6-37-4-32C2-20-20-14 0 0Z"
    steam = [place(x, y, shape(wisp, PALE_GOLD if lit else IVORY), scale=size)
             for x, y, size in ((100, 72, 0.75), (130, 74, 1), (158, 72, 0.7))]
    return group(PAINTS, glow(130, 134, 128, 112, 1 if lit else 0.35),
                 blurred(5, oval(126, 205, 112, 31, PALE_GOLD), oval(126, 104, 84, 39, PALE_GOLD)) if lit else "",
                 place(126, 104, saucer(GILT if lit else "url(#glaze)"), cup(lit)),
                 blurred(1, *steam, opacity=1 if lit else 0.55),
                 sparkles((30, 66, 7), (48, 44, 3.5), (222, 62, 6)))


def pictures():
    yield from button("herbata", 260, 249, service)
