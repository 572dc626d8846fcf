"""Framed views: one lake at four times of day, the sunken city and the pyramids."""
import random

from ornaments import crescent, glow, sparkles, specks
from palette import GILT, GLINT, GOLD, IVORY, NIGHT, PALE_GOLD, WHITE
from picture import Picture
from shapes import blurred, box, clipped, disc, group, line, linear, mirrored, oval, place, shape, turned

FOAM, SILHOUETTE = "#c8fff4", "#1e1028"
SUNKEN_STONE, DAWN_CLOUD = "#4ea0a8", "#ffe6dc"
FAR_RIDGE = ("M0 40L22 29L36 34L62 17L80 31L92 27L124 45L160 51L236 52L268 43L290 31L304 36L334 19L356 33L372 28"
             "L400 40V56H0Z")
NEAR_RIDGE = "M0 44Q34 36 70 47T160 55H246Q290 52 322 45T400 44V56H0Z"
SHORES = "M0 56Q50 54 104 71H0ZM400 54Q350 56 300 71H400Z"
PINE = "M0-24L4-16H2L6-9H3.5L8-2H1V3H-1V-2H-8L-3.5-9H-6L-2-16H-4Z"
BIRDS = "M0 0Q3-3 6 1Q9-3 12 0M17-6Q19-8 21-5Q23-8 26-6"


def cloud(x, y, size, colour):
    return place(x, y, shape("M-24 4Q-24-2-15-2Q-12-9-4-7Q2-13 10-5Q17-6 19-1Q27-1 27 4Z", colour), scale=size,
                 opacity=0.8)


def sun(x, y, radius, colour):
    return glow(x, y, radius * 6, radius * 3.4) + disc(x, y, radius, colour)


# Sky from the top down; far hills, near hills and shore; where the light falls on the water; what is in the sky.
TIMES = {
    "morning": (("#6f8fd6", "#e9b3c4", "#ffe2a6"), ("#9a8cc4", "#6a6aa8", "#2c3a68"), 180,
                sun(180, 49, 12, "#fffbe0") + cloud(262, 20, 0.9, DAWN_CLOUD) + cloud(112, 16, 0.6, DAWN_CLOUD)
                + place(214, 24, line(BIRDS, "#4a4478", 0.9))),
    "noon": (("#2a7fdc", "#6dbcf2", "#d2f0fb"), ("#6c9ccb", "#3f9468", "#175540"), 200,
             sun(200, 20, 11, "#fffde8") + cloud(134, 26, 1, WHITE) + cloud(268, 19, 0.8, WHITE)),
    "evening": (("#3a2470", "#c2447a", "#ffa04a"), ("#74306e", "#47205a", "#1d1038"), 218,
                sun(218, 51, 15, "#ffd27a") + cloud(140, 26, 0.9, "#f58a7c") + cloud(282, 17, 0.6, "#d8628a")
                + sparkles((104, 11, 3))),
    "night": (("#090d30", "#1b2468", "#3b4699"), ("#242b6c", "#161b4e", "#070a22"), 200,
              specks(3, 90, 0, 0, 400, 46) + glow(200, 24, 34, opacity=0.4) + crescent(201, 24, 13, -25, IVORY)
              + sparkles((140, 18, 3.5), (256, 28, 3), (290, 12, 2.5))),
}


def lake(sky, land, light, heavens):
    far, near, shore = land
    ripples = [line(f"M{light - reach} {57 + 2.6 * n:.1f}h{2 * reach}", IVORY, 0.9, opacity=0.8 - 0.12 * n)
               for n, reach in enumerate((16, 10, 19, 8, 13))]
    pines = [place(x, y, shape(PINE, shore), scale=size) for x, y, size in
             ((14, 56, 1.1), (29, 57, 0.8), (43, 59, 0.95), (58, 61, 0.55), (354, 60, 0.7), (370, 57, 1.1),
              (386, 55, 0.85))]
    return (linear("sky", *sky) + linear("water", sky[2], sky[1])
            + clipped("view", box(1, 1, 398, 69, corner=12), box(0, 0, 400, 56, "url(#sky)"), heavens,
                      shape(FAR_RIDGE, far), shape("M62 17L58 30L68 38L64 48H124L92 27L80 31ZM334 19L330 31L340 40"
                                                   "L336 48H400V40L372 28L356 33Z", near, opacity=0.35),
                      box(0, 55, 400, 16, "url(#water)"), shape(NEAR_RIDGE, near), *ripples, shape(SHORES, shore),
                      *pines)
            + box(1, 1, 398, 69, "none", 12, stroke=GILT, stroke_width=1.5))


def column(x, top, height, stone):
    return place(x, top, box(-3.2, 0, 6.4, height, stone), box(-5, 0, 10, 2.5, stone),
                 box(-5, height - 2, 10, 2, stone), line(f"M0 4V{height - 4}M2.2 4V{height - 4}", "#0c4a62", 0.6,
                                                         opacity=0.5))


def temple(stone, dark):
    """A six-columned front standing on the origin."""
    return group(box(-44, -50, 88, 42, dark), glow(0, -24, 30, opacity=0.9),
                 shape("M-7-9V-31Q0-42 7-31V-9Z", PALE_GOLD),
                 mirrored(*(column(x, -50, 41, stone) for x in (13, 28, 43))), box(-51, -56, 102, 6, stone),
                 shape("M-55-57L0-79L55-57Z", stone), shape("M-40-59.5L0-75L40-59.5Z", dark, opacity=0.7),
                 line("M0-61V-72M-4.5-70Q-4.5-64 0-64Q4.5-64 4.5-70", PALE_GOLD, 1.1),
                 *(box(-52 - 5 * n, -9 + 3.6 * n, 104 + 10 * n, 3.1, stone, opacity=1 - 0.2 * n) for n in range(4)))


def atlantis():
    chance = random.Random(44)
    tower = group(shape("M-10 0V-30H-12Q-11-43-1-45L0-53L1-45Q11-43 12-30H10V0Z", "#0a4468"),
                  box(-2, -26, 4, 9, "#6fd0cc", 2))
    skyline = [place(x, 134, tower, scale=size) for x, size in
               ((24, 0.9), (52, 1.4), (80, 1), (222, 1.1), (250, 1.55), (280, 0.9))]
    beams = [shape(f"M{150 + n * 17} -5h8L{170 + n * 58} 150h-26Z", FOAM) for n in range(-3, 4)]
    kelp = [place(x, 172, shape("M0 0C-10-16 8-26-2-42C-6-52 2-58 1-68C9-54 0-50 4-40C12-24-2-16 5 0Z", colour),
                  turn=chance.uniform(-12, 12), scale=round(chance.uniform(0.55, 1.2), 2))
            for x, colour in zip((8, 18, 28, 40, 262, 274, 284, 294), ("#06343f", "#0f6a5c") * 4)]
    fish = [place(x + chance.gauss(0, 15), y + chance.gauss(0, 8), shape("M5 0Q0-4-4 0L-7-2.5V2.5L-4 0Q0 4 5 0Z", GOLD),
                  turn=-12, scale=round(chance.uniform(0.5, 1), 2)) for x, y in [(60, 44)] * 9 + [(236, 38)] * 4]
    bubbles = [disc(212 + chance.gauss(0, 4), y, chance.uniform(0.7, 2), "none", stroke=FOAM, stroke_width=0.5)
               for y in range(12, 84, 8)]
    return group(linear("sea", "#2bb0bd", "#0f6c90", "#0a3a68", "#071c40"), linear("marble", "#d2f5e6", "#62b4b4"),
                 box(0, 0, 300, 169, "url(#sea)"), group(*skyline, opacity=0.75), blurred(3, *beams, opacity=0.17),
                 shape("M0 134Q80 124 150 132T300 130V169H0Z", "#0d4a68"),
                 place(150, 134, temple("url(#marble)", "#093650"), scale=1.12),
                 place(62, 150, column(0, -44, 44, SUNKEN_STONE), turn=-11),
                 place(238, 152, column(0, -30, 30, SUNKEN_STONE), turn=16),
                 shape("M0 148Q40 142 90 156T200 158T300 146V169H0Z", "#06203c"),
                 place(196, 158, column(0, -30, 30, "#2f7c8c"), turn=82), *kelp, *fish, *bubbles,
                 specks(5, 70, 0, 0, 300, 160, FOAM, 0.5))


def pyramid(x, y, size):
    faces = "M0-70L-68 0H62Z"
    courses = [line(f"M-70 {-n}H70", "#5a2c20", 0.4, opacity=0.35) for n in range(4, 70, 4)]
    return place(x, y, shape(faces, "url(#sunlit)"), shape("M0-70L18 0H62Z", "#6c3646"),
                 clipped("faces", shape(faces), *courses), shape("M0-70L-9.7-60H2.6Z", IVORY),
                 line("M0-70L18 0", PALE_GOLD, 0.5), scale=size)


def date_palm(x, y, size):
    fronds = [turned(turn, shape("M0 0Q12-10 25 2Q12-4 0 0Z", SILHOUETTE)) for turn in (-58, -24, 8, 40)]
    return place(x, y, shape("M-2 0Q-2-26 5-48H7Q2-26 3 0Z", SILHOUETTE), place(6, -48, mirrored(*fronds)), scale=size)


def egypt():
    camel = shape("M-9 0L-8-8Q-11-12-7-14Q-3-21 2-14Q6-11 7-16Q7-20 10-19L13-17L10-16Q10-9 4-8L5 0H3.8L2-7H-5L-4 0"
                  "H-5.2L-6.8-6L-7.8 0Z", "#2c1630")
    return group(linear("dusk", "#12164a", "#452a78", "#c8566a", "#ffc06a"), linear("sunlit", "#ffe09a", "#d68a48"),
                 linear("sand", "#e09a52", "#7a3c3c"), box(0, 0, 300, 126, "url(#dusk)"), specks(9, 60, 0, 0, 300, 56),
                 crescent(254, 28, 10, -25, IVORY), sun(58, 100, 15, GLINT), box(0, 122, 300, 47, "url(#sand)"),
                 pyramid(236, 125, 0.74), pyramid(158, 130, 1.25), pyramid(88, 132, 0.46),
                 shape("M0 134Q50 124 110 136T300 128V169H0Z", "url(#sand)"),
                 shape("M0 152Q70 138 140 156T300 150V169H0Z", "#53283a"), oval(30, 172, 70, 16, SILHOUETTE),
                 place(212, 148, camel), place(240, 146, camel, scale=0.88), date_palm(20, 162, 1.25),
                 date_palm(42, 162, 0.8))


def pictures():
    for name, scene in TIMES.items():
        yield Picture(f"{name}.png", 400, 71, lake(*scene))
    frame = (box(0, 0, 300, 169, "none", stroke=NIGHT, stroke_width=2)
             + box(1.5, 1.5, 297, 166, "none", stroke=GILT, stroke_width=1.5))
    for name, draw in (("atlantis", atlantis), ("egypt", egypt)):
        yield Picture(f"{name}.jpg", 300, 169, draw() + frame)
