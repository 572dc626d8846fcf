"""The emblems of the 22 tarot trumps, each drawn round the origin within 96 by 140 units."""
from ornaments import crescent, glow, sparkle, sparkles, star
from palette import BONE, BRONZE, GILT, GOLD, IVORY, LACQUER, NIGHT, PALE_GOLD, RUBY
from shapes import around, box, disc, group, line, mirrored, oval, place, ring, shape, turned

EMERALD, AZURE, UMBER, SHADE = "#35a077", "#7fcbe8", "#7a4c14", "#120f34"
COBALT, SLATE, COPPER, RUSSET, SEPIA = "#2e56b8", "#5a6498", "#b8672a", "#8a4a1c", "#5a3410"
EDGED = {"stroke": PALE_GOLD, "stroke_width": 0.7}
LEAF = "M0 0Q-5-6 0-13Q5-6 0 0Z"
FLAME = "M0 0C-7-2-5-8-2-11Q0-13 0-17C6-11 8-2 0 0Z"
HEART = "M0 14C-24-2-12-19 0-8C12-19 24-2 0 14Z"


def hills():
    return (shape("M-50 52L-34 38L-22 48L-6 42L12 52L32 36L50 50V72H-50Z", SHADE, opacity=0.55)
            + shape("M-50 60Q-20 50 6 59T50 56V72H-50Z", SHADE, stroke=GOLD, stroke_width=0.5))


def water():
    return box(-50, 50, 100, 22, "#123a70") + "".join(
        line(f"M{-56 + 5 * (row % 2)} {50 + 5 * row}" + "q5 3.5 10 0" * 11, AZURE, 0.6) for row in range(4))


def rose(x, y, size, fill=RUBY):
    petals = around(5, disc(0, -5, 4.6, fill, stroke=GOLD, stroke_width=0.6))
    return place(x, y, around(5, turned(36, shape(LEAF, EMERALD))), petals,
                 place(0, 0, petals, turn=36, scale=0.55), disc(0, 0, 2, GILT), scale=size)


def infinity(y):
    return place(0, y, line("M0 0C7-10 17-7 17 0C17 7 7 10 0 0C-7-10-17-7-17 0C-17 7-7 10 0 0", PALE_GOLD, 2))


def wing(x, y, size=1, turn=0):
    feathers = [place(1.2 * n, 0, shape("M0 0Q16-7 38-3Q22 6 0 3Z", BONE, stroke=BRONZE, stroke_width=0.5),
                      turn=38 - 14 * n, scale=round(0.48 + 0.09 * n, 2)) for n in range(7)]
    return place(x, y, *feathers, scale=size, turn=turn)


def crown(x, y, size=1, turn=0):
    tips = [disc(*tip, 1.8, IVORY) for tip in ((-20, -14), (-10, -17), (0, -21), (10, -17), (20, -14))]
    return place(x, y, shape("M-13 0Q-16-15 0-15Q16-15 13 0Z", RUBY),
                 shape("M-15 4L-20-14L-12-5L-10-17L-4-6L0-21L4-6L10-17L12-5L20-14L15 4Z", GILT), *tips,
                 box(-16, 2, 32, 5.5, GILT, 2, stroke=BRONZE, stroke_width=0.5),
                 *(disc(gem, 4.7, 1.5, RUBY) for gem in (-9, 0, 9)), scale=size, turn=turn)


def chalice(x, y, size=1, turn=0):
    return place(x, y, shape("M-12-14Q-13 2-2 5V13Q-3 16-9 18H9Q3 16 2 13V5Q13 2 12-14Z", GILT),
                 oval(0, -14, 12, 2.8, AZURE, **EDGED), line("M-11-7Q0-3 11-7", BRONZE, 0.6), disc(0, -1, 2, RUBY),
                 oval(0, 8, 3.6, 1.6, PALE_GOLD), scale=size, turn=turn)


def sword(x, y, size=1):
    return place(x, y, shape("M0-50L4-41L3 24H-3L-4-41Z", IVORY), shape("M0-50L4-41L3 24H0Z", "#a9b4d6"),
                 box(-2, 26, 4, 14, RUBY, **EDGED), shape("M-14 21Q0 26 14 21V25Q0 30-14 25Z", GILT),
                 disc(0, 42, 3.6, GILT), scale=size)


def pillar(x, fill):
    return place(x, 0, box(-5, -28, 10, 84, fill, **EDGED), line("M-2-24V52M2-24V52", GOLD, 0.4),
                 shape("M-5-27L-9-37Q-4-35 0-41Q4-35 9-37L5-27Z", GILT), box(-8, 54, 16, 5, GILT))


def wheel(x, y, radius, spokes=8):
    return place(x, y, around(spokes, shape("M-1 0L-2.4-15L-1-27H1L2.4-15L1 0Z", GILT)), ring(30, LACQUER, 9),
                 ring(34.5, GILT, 2), ring(25.5, GILT, 1.6), around(16, sparkle(0, 30, 2.6, PALE_GOLD)),
                 disc(0, 0, 7, GILT), disc(0, 0, 3.6, RUBY), scale=round(radius / 35, 2))


def face():
    return mirrored(line("M3.5-2Q7.5 2 12-2M3-7Q8-10 13-6", UMBER, 0.9), disc(11, 6, 3, "#e8804a", opacity=0.4),
                    line("M0 6Q2 6 2.5 4.5M0 12.5Q3.5 12.5 5.5 10", UMBER, 0.9))


def fool():
    return group(hills(), line("M0 40Q-3 50 0 58", EMERALD, 1.4),
                 shape("M-8 12C-16-12-6-36 12-44C6-28 16-12 10 12Z", GILT),
                 shape("M0 12C-2-18-32-34-38 0C-28-12-20-4-19 14Z", RUBY, **EDGED),
                 shape("M0 12C2-18 32-34 38 0C28-12 20-4 19 14Z", EMERALD, **EDGED),
                 shape("M-21 10Q0 4 21 10V18Q0 12-21 18Z", GILT), *(disc(x, 11.5, 1.5, RUBY) for x in (-10, 0, 10)),
                 *(disc(x, y, 4, GILT) + line(f"M{x} {y + 1}v3", BRONZE) for x, y in ((-38, 3), (38, 3), (14, -46))),
                 rose(0, 36, 1, BONE), sparkles((-24, -42, 6), (-27, 27, 3.5), (27, 27, 3.5)))


def magician():
    return group(infinity(-50), glow(0, -25, 20), box(-2, -24, 4, 56, RUBY, 2, **EDGED), sparkle(0, -26, 11, IVORY),
                 box(-3, 24, 6, 9, GILT, 2), chalice(-27, 21, 0.9), crescent(-28, -18, 8),
                 sword(29, -19, 0.55), disc(27, 26, 11, GILT), star(27, 26, 9, fill=LACQUER),
                 shape("M-38 41H38V72H-38Z", RUBY),
                 box(-44, 37, 88, 4.5, GILT, 1), rose(0, 56, 0.8, BONE), sparkles((-22, 56, 4), (22, 56, 4)))


def priestess():
    page = shape("M0 22Q10 15 21 19V42Q10 38 0 45Z", BONE, stroke=GOLD) + line(
        "M4 26Q10 22 17 24M4 31Q10 27 17 29M4 36Q10 32 17 34", BRONZE, 0.6)
    return group(water(), pillar(-35, SHADE), pillar(35, BONE), glow(0, -22, 28), disc(0, -22, 10, BONE),
                 mirrored(crescent(20, -22, 9)), sparkles((0, -52, 6), (0, 3, 8)), mirrored(page))


def empress():
    ear = line("M0 0V-44", GOLD) + "".join(mirrored(place(0, -y, shape(LEAF, GILT), turn=28, scale=0.55))
                                          for y in range(22, 48, 5))
    stars = [place(0, -22, star(0, -33, 3.2), turn=15 * n - 82.5) for n in range(12)]
    return group(hills(), *stars, crown(0, -22, 1.05), mirrored(place(20, 62, ear, turn=20)),
                 place(0, 16, shape(HEART, RUBY, **EDGED), scale=1.7), ring(6, PALE_GOLD, 1.8, centre=(0, 14)),
                 line("M0 20V32M-4.5 26.5H4.5", PALE_GOLD, 1.8), rose(0, 55, 0.9))


def emperor():
    return group(hills(), shape("M-24 34V-14Q0-32 24-14V34Z", GILT), shape("M-19 32V-11Q0-25 19-11V32Z", RUBY),
                 mirrored(box(22, 14, 10, 46, GILT, 2), disc(27, 12, 6.5, GILT), line("M27 22V55", BRONZE, 0.7),
                          line("M27 12q2-2 0-3q-4-1-4 3q1 5 6 3", BRONZE, 0.8),
                          line("M0 20C0-8 15-10 13 0Q12 4 9 2", PALE_GOLD, 2)),
                 box(-22, 31, 44, 9, RUBY, 3, **EDGED), box(-22, 41, 44, 5, GILT), box(-38, 59, 76, 5, GILT),
                 crown(0, -37, 1.05))


def hierophant():
    key = group(line("M0-26V18M0-24H8M0-19H6M0-14H8", PALE_GOLD, 2.6),
                place(0, 24, around(4, ring(3.2, GILT, 1.7, centre=(0, 4)))))
    tiers = [shape(f"M{-reach} {y}Q0 {y - 5} {reach} {y}v4Q0 {y - 1} {-reach} {y + 4}Z", GILT, stroke=BRONZE,
                   stroke_width=0.4) + disc(0, y - 0.5, 1.8, RUBY) for reach, y in ((13, -34), (17, -22), (17, -10))]
    return group(pillar(-38, RUBY), pillar(38, RUBY), shape("M-15-7C-20-28-10-44 0-48C10-44 20-28 15-7Z", BONE), *tiers,
                 line("M0-48V-61M-4.5-56H4.5", PALE_GOLD, 1.8), mirrored(place(0, 26, key, turn=38)))


def lovers():
    return group(hills(), glow(0, -42, 24), star(0, -42, 17, 12, 0.55), disc(0, -42, 7, IVORY),
                 mirrored(wing(13, -2, 0.95)), place(-9, 3, shape(HEART, GILT), turn=-14, scale=1.35),
                 place(8, 10, shape(HEART, RUBY, **EDGED), turn=14, scale=1.35), ring(8, GILT, 2, centre=(-6, 43)),
                 ring(8, GILT, 2, centre=(6, 43)), mirrored(rose(32, 50, 0.75)))


def chariot():
    return group(hills(), mirrored(line("M21-30V12", PALE_GOLD, 2), wheel(27, 43, 17)),
                 shape("M-30-28Q-24-48 0-52Q24-48 30-28" + "q-6 7-12 0" * 5 + "Z", COBALT, **EDGED),
                 star(0, -39, 5), mirrored(star(15, -35, 3)), star(0, -58, 5), star(0, -8, 13, 8),
                 shape("M-27 8Q0 16 27 8L23 38Q0 52-23 38Z", GILT), shape("M-22 14Q0 20 22 14L19 35Q0 46-19 35Z", RUBY),
                 mirrored(wing(3, 29, 0.48, 15)), disc(0, 29, 4.5, GILT))


def strength():
    lock = "M-9-14Q-13-28 0-40Q0-30 9-25L8-14Z"
    head = mirrored(disc(15, -16, 6, GILT), disc(15, -16, 3, "#7a3c14"))
    features = mirrored(shape("M4-3Q7-8 13-6Q11-1 4-3Z", SHADE), disc(8.5, -4.5, 1, PALE_GOLD),
                        line("M3-8Q7-12 14-9M4-3Q3 3 6 8", UMBER, 0.8), oval(5, 14, 6.2, 5, IVORY),
                        line("M0 12V15Q4 20 10 16", SEPIA, 0.9))
    return group(infinity(-50),
                 place(0, 8, around(14, shape(lock, COPPER, stroke=GOLD, stroke_width=0.6)),
                       place(0, 0, around(14, shape(lock, GOLD, stroke=RUSSET, stroke_width=0.6)), turn=13, scale=0.8),
                       head,
                       shape("M0-20C14-20 20-10 18 2Q15 12 10 18Q6 26 0 26Q-6 26-10 18Q-15 12-18 2C-20-10-14-20 0-20Z",
                             GILT, stroke=RUSSET, stroke_width=0.6),
                       features, shape("M-5.5 7H5.5Q4 11 0 13Q-4 11-5.5 7Z", "#4a2410")),
                 rose(0, 58, 0.8), mirrored(rose(22, 56, 0.6)))


def hermit():
    return group(hills(), glow(23, -18, 34), line("M-34-34L-37 58", GOLD, 2), line("M-22-8L-34-2", SLATE, 7),
                 disc(-35, -2, 2.8, PALE_GOLD),
                 shape("M-12-42C0-42 5-32 3-22L17-32L20-27Q14-6 4 0Q6 30 12 58H-34Q-26 20-24-10Q-24-20-19-24"
                       "Q-22-34-12-42Z",
                       SLATE, **EDGED),
                 shape("M-7-35Q3-34 1-21Q-9-22-7-35Z", SHADE), shape("M-5-25L2-26Q4-12-2-4Q-7-14-5-25Z", IVORY),
                 line("M-14-14Q-14 24-20 56M-5 2Q-6 30-3 56M-19-24Q-12-20-7-21", "#2c3062", 0.9),
                 disc(20, -31, 2.6, PALE_GOLD), ring(3.2, PALE_GOLD, centre=(26, -30)),
                 shape("M17-21L26-28L35-21Z", GILT), box(18.5, -21, 15, 18, COPPER, **EDGED),
                 star(26, -12, 7, 6, 0.55, IVORY), box(17, -3, 18, 3, GILT))


def fortune():
    return group(hills(), around(8, shape("M-3-35L0-46L3-35Z", GILT)), wheel(0, 0, 36), star(0, -57, 6, 8),
                 mirrored(crescent(33, -44, 5, 135), sparkle(35, 42, 5, PALE_GOLD)))


def justice():
    pan = line("M30-22L19 10M30-22L41 10", PALE_GOLD, 0.7) + shape("M17 10H43Q40 20 30 20Q20 20 17 10Z", GILT)
    return group(hills(), sword(0, -2, 1.18), mirrored(line("M0-24Q12-32 22-25Q28-21 33-26", PALE_GOLD, 2.4), pan),
                 disc(0, -24, 4.5, GILT), disc(0, -24, 2.2, RUBY), place(-30, 4, shape(HEART, RUBY), scale=0.42),
                 place(26, 10, shape(LEAF, IVORY), turn=30, scale=1.3))


def hanged_man():
    foliage = [place(x, -48, shape(LEAF, EMERALD), turn=turn, scale=0.8)
               for x, turn in ((12, 30), (20, 140), (26, 20), (33, 160))]
    bent_leg = shape("M1 0L20-14Q23-17 19-20L-6-27L-7-23L12-16L-2-8Z", RUBY, **EDGED)
    straight_leg = shape("M-7-2Q-7-14-4-22L-2.5-38H1.5Q4-28 3-20L5-2Z", RUBY, **EDGED)
    sleeve = shape("M9 25Q16 19 18 10L6 1L5 6L12 11L7 18Z", COBALT, **EDGED)
    head = group(around(16, line("M0 12V16", PALE_GOLD, 0.8)), shape("M-7-2Q-10 8-4 11L0 9L4 11Q10 8 7-2Z", GOLD),
                 oval(0, -2, 5.8, 7, BONE), mirrored(line("M1.3-1Q2.6-2.4 4-1M0-6L1.4-5.6", BRONZE, 0.6)))
    return group(hills(), mirrored(shape("M32 60Q35 4 35-48H38Q37 4 39 60Z", GILT), *foliage),
                 box(-42, -50, 84, 4, GILT, 2), line("M0-48V-38", IVORY, 1.3), bent_leg, straight_leg,
                 line("M0-39H-6M-7-25L-9-30", PALE_GOLD, 3), glow(0, 37, 26), mirrored(sleeve),
                 shape("M-9-6Q0-3 9-6L6 4L10 25Q0 29-10 25L-6 4Z", "#4a84d8", **EDGED), box(-6.5, 2, 13, 2.5, GILT),
                 *(disc(0, y, 0.9, PALE_GOLD) for y in (10, 16, 22)), place(0, 36, head))


def death():
    skull = shape("M0-20C22-20 22 2 15 9L10 12V20Q0 24-10 20V12L-15 9C-22 2-22-20 0-20Z", BONE)
    return group(hills(), line("M30-54L20 60", GOLD, 2.6),
                 shape("M31-52C4-66-30-54-40-26C-22-46 4-48 30-42Z", "#cfd6ee", **EDGED),
                 place(-6, -2, skull, mirrored(oval(7.5, 0, 5.2, 5.6, SHADE), shape("M0 6L3 12H0Z", SHADE),
                                               line("M2 16V21M6 15.5V20", BRONZE, 0.7))),
                 rose(-6, 39, 1.25, BONE), rose(-29, 46, 0.7))


def temperance():
    stream = "M-7-6C8-4 0 14 14 23"
    return group(water(), mirrored(wing(5, -32, 1, 4)), star(0, -54, 7, 8), shape("M0-40L8-26H-8Z", RUBY, **EDGED),
                 line(stream, AZURE, 4.5), line(stream, IVORY, 1.2), chalice(-20, -4, 0.95, 75), chalice(15, 37, 1),
                 line("M-28 56Q-30 44-27 34", EMERALD, 1.4), rose(-27, 32, 0.7, BONE))


def devil():
    chain = [oval(9 * n, 56 - 0.9 * n * n, 5.2, 2.6, "none", stroke=GOLD, stroke_width=1.3) for n in range(-4, 5)]
    return group(*(place(x, 74, shape(FLAME, "#c8402a"), scale=1.7) for x in range(-42, 50, 14)), *chain,
                 mirrored(shape("M10 8Q24-14 45-14Q40 2 45 16Q36 12 33 26Q26 18 18 32Z", SHADE, **EDGED),
                          line("M14 8L45 16M14 8L33 26", GOLD, 0.5),
                          shape("M4-14C8-38 26-34 28-54C38-30 18-28 15-10Z", GILT),
                          shape("M14-8L29-9Q25 1 14 1Z", RUBY, **EDGED)),
                 shape("M0-18Q18-18 17-2Q15 12 8 24L0 42L-8 24Q-15 12-17-2Q-18-18 0-18Z", RUBY, **EDGED),
                 mirrored(shape("M3 2L13-4Q12 4 3 2Z", PALE_GOLD), line("M2 16L4 14M0 23Q4 23 6 20", SHADE, 1.1)),
                 place(0, -42, star(0, 0, 11), turn=180))


def tower():
    courses = [line(f"M-13 {y}H13", BRONZE, 0.5) for y in range(-16, 56, 7)]
    windows = [shape(f"M{x - 3} {y}v-7q3-5 6 0v7Z", SHADE) for x, y in ((0, -4), (-6, 18), (6, 18))]
    fires = [place(x, y, shape(FLAME, "#f0762e"), place(0, 0, shape(FLAME, IVORY), scale=0.5), scale=size)
             for x, y, size in ((-6, -27, 1.1), (6, -27, 0.85), (-30, 14, 0.6), (30, 24, 0.6), (-25, 36, 0.45))]
    return group(hills(), *fires, shape("M-17 58L-13-20L-17-24V-32H-11V-27H-4V-32H3V-27H11V-32H17V-24L13-20L17 58Z",
                                        GILT), *courses, *windows, shape("M-6 58V44Q0 35 6 44V58Z", SHADE),
                 line("M9-27L4-17L9-10L5 0", SHADE, 1.2), glow(18, -36, 22),
                 shape("M36-62L18-46L24-43L8-26L34-44L28-47L44-56Z", IVORY), crown(-26, -38, 0.6, -35))


def guiding_star():
    lesser = ((-32, -36), (32, -36), (-37, -6), (37, -6), (-25, 17), (25, 17), (0, -58))
    return group(water(), glow(0, -16, 40), place(0, -16, star(0, 0, 22, 4, 0.3, GOLD), turn=45),
                 star(0, -16, 33, 4, 0.2), disc(0, -16, 3.5, IVORY), *(star(x, y, 6, 8) for x, y in lesser),
                 mirrored(line("M22 36Q30 38 31 52", AZURE, 2), chalice(13, 34, 0.6, 100)))


def moon():
    keep = group(shape("M30 54V18H28V11H32V14H35V11H39V14H42V11H46V18H44V54Z", SHADE, **EDGED),
                 box(35.5, 23, 3, 7, GILT, 1.5))
    return group(mirrored(keep), water(), glow(0, -22, 44, opacity=0.6),
                 place(0, -22, around(32, line("M0 31V35", PALE_GOLD, 0.7)), disc(0, 0, 27, "#2b3480", **EDGED),
                       shape("M6-26.3A27 27 0 1 0 6 26.3Q-6 21-8 13L-5 11L-8 9L-6 7L-8 5L-2 3L-8-7Q-7-20 6-26.3Z",
                             BONE), line("M-18-5Q-15-2-11-5", BRONZE), sparkles((11, -4, 6), (17, 9, 3))),
                 *(place(x, y, shape(FLAME, GILT), scale=0.4) for x, y in ((-14, 28), (0, 35), (14, 28))),
                 line("M-12 53H12M-8 58H8M-4 63H4", IVORY, 1.3))


def sun():
    sunflower = (line("M0 0V24", EMERALD, 1.4) + around(12, place(0, 0, shape(LEAF, GILT), scale=0.75))
                 + disc(0, 0, 3.8, SEPIA))
    return group(hills(), glow(0, -14, 52),
                 place(0, -14,
                       around(12, shape("M-3.5-20L0-45L3.5-20Z", GILT),
                              turned(15, shape("M-3-20Q-6-27-1-31Q2-34 0-40Q7-33 3-28Q1-25 3-20Z", "#f0962e"))),
                       disc(0, 0, 22, GILT, stroke=BRONZE, stroke_width=0.6), face()),
                 place(0, 51, sunflower), mirrored(place(28, 46, sunflower)))


def judgement():
    risen = disc(0, -15, 3.2, IVORY) + shape("M-4 6L-3-7L-10-18L-8-19L-2-11H2L8-19L10-18L3-7L4 6Z", IVORY)
    return group(hills(), mirrored(wing(5, -36, 1.05, 6)), glow(0, 26, 36),
                 shape("M-1.6-50H1.6V-10Q2 10 15 18H-15Q-2 10-1.6-10Z", GILT), oval(0, 18, 15, 3.6, BRONZE, **EDGED),
                 oval(0, -51, 4, 2, GILT), disc(0, -35, 4, RUBY, **EDGED), sparkle(-18, -8, 5, PALE_GOLD),
                 shape("M2-20H28L22-12L28-4H2Z", RUBY, **EDGED), star(12, -12, 5, 8),
                 line("M0 27V33M-11 26L-15 32M11 26L15 32", PALE_GOLD),
                 place(0, 58, risen), mirrored(place(27, 54, risen)))


def world():
    sprigs = [turned(turn, place(0, -37, turned(60, shape(LEAF, EMERALD, **EDGED)),
                                 turned(118, shape(LEAF, GILT)), scale=0.85))
              for turn in range(0, 360, 15)]
    globe = group(disc(0, 0, 21, "#2e6cc8", stroke=GILT, stroke_width=1.5),
                  *(oval(0, 0, rx, 21, "none", **EDGED) for rx in (7, 15)),
                  line("M-21 0H21M-18-11Q0-6 18-11M-18 11Q0 6 18 11", PALE_GOLD, 0.7))
    bow = mirrored(shape("M0 0L9-5V5Z", RUBY, **EDGED)) + disc(0, 0, 2.4, GILT)
    return group(group(*sprigs, transform="scale(1 1.3)"), glow(0, 0, 34), globe, place(0, -48, bow), place(0, 48, bow),
                 sparkles((0, -31, 5), (0, 31, 5)), mirrored(star(36, 57, 6, 8), disc(36, 57, 1.2, NIGHT)))
