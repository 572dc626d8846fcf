"""The backgrounds, each with a quiet motif of its subject, and the clouds that drift over them."""
import random

from constellations import FIGURES, constellation
from emblems import drawn, stamp, stencil, sun
from glyphs import glyph, silhouette
from ornaments import CURLED_MOON, crescent, haze, rays
from palette import GOLD, IVORY, LETTERBOX, PALE_GOLD, WHITE
from picture import Picture
from scenery import (CRIMSON, EMBER, HEIGHT, INDIGO, MOSS, ROSE, SAPPHIRE, SEA, VIOLET, WIDTH, Sky, circle_of, hill,
                     night, noise, scatter, wave, zodiac_wheel)
from shapes import (INHERITED, around, blurred, box, disc, line, linear, masked, mirrored, oval, paint, place, polar,
                    ring, shape, turned)

# Red text needs a ground of luminance 0.037 at most. The clouds' own colour is below that, however thick they are.
CLOUD = "#322a62"
CLOUD_WIDTH, CLOUD_HEIGHT = 1392, 785
READING_SKY = Sky("#0a0e2c", "#181348", "#1c1856")
READING_STARLIGHT = 0.1
AQUA = "#6fd6e0"
AURORA = "#5b48d0"
FLAME = "#ff6a30"
PINK = "#ff7fa8"
CYCLES = [(23, "#ff7a6b"), (28, "#62dba0"), (33, "#74a8ff")]  # days, colour


def gilt(body, opacity=0.17):
    return paint(GOLD, body, opacity=opacity)


def shade(body, opacity=0.6):
    return paint(LETTERBOX, body, opacity=opacity)


def moon(x, y, scale):
    return (haze(x, y, 170 * scale, PALE_GOLD, 0.08)
            + paint(PALE_GOLD, crescent(x, y, 50 * scale, fill=None, outline=CURLED_MOON), opacity=0.2))


def emblem(name, x, y, scale):
    return stencil(name, drawn(name)) + place(x, y, stamp(name), scale=scale)


def start_menu():
    return (haze(240, 60, 300, AURORA, 0.3) + gilt(place(240, 420, zodiac_wheel(), scale=1.35), 0.12)
            + gilt(place(240, 420, rays(305, 420, 96)), 0.14))


def sign_hub():
    halo = ring(112) + ring(118, width=0.5) + rays(124, 230, 36) + turned(5, rays(124, 170, 36))
    return (haze(150, 100, 260, AURORA, 0.3)
            + gilt(place(150, 100, halo) + place(240, 880, zodiac_wheel(), scale=1.5), 0.14))


def reading():
    orbits = ring(150) + ring(158, width=0.6) + ring(230, width=0.6)
    return gilt(place(240, 900, zodiac_wheel(), scale=1.5) + place(470, 0, orbits), 0.08)


def star_atlas():
    figures = "".join(place(85 + n % 3 * 155, 80 + n // 3 * 185 + n % 2 * 50, constellation(key, 125, 125, 1.7))
                      for n, key in enumerate(FIGURES))
    grid = ("".join(ring(radius, width=0.7) for radius in range(200, 1100, 130))
            + around(30, line("M0 0V1100", width=0.7)))
    return paint(IVORY, figures, opacity=0.14) + gilt(place(240, -180, grid), 0.12)


def orrery():
    orbits = "".join(ring(radius, width=0.9) + disc(*polar(radius, radius * 2.9), 4 + radius % 7)
                     for radius in range(90, 520, 48))
    return haze(240, 400, 220, GOLD, 0.1) + gilt(place(240, 400, orbits + sun()))


def moonlit_hills():
    return moon(390, 150, 1.3) + shade(hill(620, 30, 520), 0.35) + shade(hill(690, 24, 380, 2), 0.55)


def lanterns():
    lantern = (line("M0-300V-30M0 30v12", width=1.2) + shape("M-11-31h22v5h-22ZM-11 26h22v5h-22ZM-2 42h4l3 26h-10Z")
               + oval(0, 0, 34, 26, opacity=0.45)
               + "".join(line(f"M0-26A{width} 26 0 0 0 0 26 {width} 26 0 0 0 0-26") for width in (11, 24, 34)))
    spots = [(40, 170, 0.9), (165, 150, 0.6), (315, 330, 0.7), (440, 160, 0.9), (160, 500, 0.75), (430, 520, 0.7)]
    return "".join(haze(x, y, 110 * scale, FLAME, 0.18) + gilt(place(x, y, lantern, scale=scale), 0.2)
                   for x, y, scale in spots)


def scale_waves():
    crest = "".join(line(f"M-{r} 0A{r} {r} 0 0 1 {r} 0") for r in (10, 20, 30, 40))
    scale = paint(CRIMSON.horizon, disc(0, 0, 40)) + gilt(crest, 0.2)
    sea = "".join(place(x + row % 2 * 40, 580 + row * 22, scale) for row in range(12) for x in range(0, 520, 80))
    return haze(240, 520, 300, FLAME, 0.14) + gilt(place(240, 540, disc(0, 0, 110) + rays(124, 420, 48)), 0.12) + sea


def blossoms():
    flower = around(5, shape("M0-3C-13-10-8-24 0-22 8-24 13-10 0-3Z"))
    bough = line("M490 90Q380 110 330 180T170 250M380 128Q300 90 230 110M-10 640Q90 600 150 520T300 470", width=4)
    return shade(bough, 0.5) + paint(PINK, scatter(3, flower, 46, (0.35, 1.1)), opacity=0.13)


def bamboo():
    leaves = "".join(turned(turn, shape("M0 0Q30-10 70 0 30 7 0 0Z")) for turn in (-25, 10, 42))
    cane = "".join(shape(f"M-7 {y}h14q-3 48 0 96h-14q3-48 0-96Z") for y in range(-60, 900, 100))
    canes = place(30, 0, cane, turn=2) + place(80, 30, cane, turn=-2, scale=0.9) + place(440, -20, cane, turn=-2)
    sprays = [(28, 140, 0), (20, 440, -10), (92, 300, 10), (445, 220, 170), (455, 520, 160), (100, 640, 0)]
    return gilt(canes + "".join(place(x, y, leaves, turn=turn) for x, y, turn in sprays), 0.12)


def pagoda():
    storey = shape("M-62-6Q-30-6-18-26H18Q30-6 62-6 50 4 28 4V24H-28V4Q-50 4-62-6Z")
    tower = ("".join(place(0, -n * 44 + n * n * 2, storey, scale=1.1 - n * 0.14) for n in range(5))
             + line("M0-150v-42", width=3))
    return (haze(370, 580, 260, FLAME, 0.2) + gilt(disc(350, 560, 90), 0.12)
            + shade(hill(650, 36, 330, 1), 0.3) + shade(place(390, 660, tower) + hill(700, 22, 560, 0.5), 0.75))


def fortune_clouds():
    cloud = line("M-70 20H40C70 20 68-16 42-12 42-42-6-44-8-16-34-26-48 6-24 8-12 8-10-4-20-4"
                 "M42-12C28-10 28 8 40 6M-8-16C-6 2 18 0 18-14M-40 30H20", width=1.8)
    return haze(240, 480, 260, "#d0502c", 0.2) + gilt(scatter(8, cloud, 11, (0.6, 1.1), tilt=0), 0.15)


def hearts():
    return (stencil("heart", drawn("heart")) + haze(240, 480, 260, PINK, 0.14)
            + paint(PINK, scatter(5, stamp("heart"), 26, (0.15, 0.6), tilt=25), opacity=0.11))


def cycle_waves():
    def ribbon(days):
        return "".join(line(wave(620, 70 - n * 7, days * 13, days + n * 0.08)) for n in range(7))

    return "".join(paint(colour, ribbon(days), opacity=0.17) for days, colour in CYCLES)


def cycle_dials():
    dials = "".join(paint(colour, ring(days * 9 - 60) + around(days, disc(0, 60 - days * 9, 3.5)), opacity=0.08)
                    for days, colour in CYCLES)
    return place(240, 400, dials)


def cycle_rosette():
    petal = oval(0, -110, 60, 110, "none", stroke=INHERITED, stroke_width=0.8)
    return "".join(paint(colour, place(x, y, around(days, petal)), opacity=0.13)
                   for (days, colour), (x, y) in zip(CYCLES, [(20, 90), (480, 420), (70, 760)]))


def pyramids():
    pyramid = gilt(shape("M0-100L30 0H-110Z"), 0.2) + shade(shape("M0-100L110 0H30Z"), 0.55)
    trio = (place(90, 690, pyramid, scale=0.8) + place(410, 690, pyramid, scale=0.6)
            + place(260, 705, pyramid, scale=1.4))
    return moon(400, 90, 0.7) + trio + paint("#1c1228", hill(688, 8, 420)) + shade(hill(730, 16, 500, 2))


def eye_of_horus():
    lotus = "".join(turned(turn, shape("M0 0Q-9-20 0-40 9-20 0 0Z")) for turn in (-50, -25, 0, 25, 50))
    frieze = "".join(place(x, 690, lotus) for x in range(30, WIDTH, 70)) + line("M0 696H480M0 702H480")
    return gilt(emblem("horus", 240, 380, 3) + place(240, 380, ring(170) + rays(180, 280, 60)) + frieze, 0.09)


def nile():
    frond = shape("M0 0Q34-30 76 4 36-14 0 0Z")
    crown = "".join(turned(turn, frond) for turn in (-60, -25, 5, 35))
    palm = shape("M-6 0Q-8-90 11-170h6Q2-90 8 0Z") + place(14, -170, mirrored(crown))
    ripples = "".join(line(f"M{250 - n * 5 + n % 3 * 9} {668 + n * 10}h{60 + n * 9}", width=1.6) for n in range(9))
    return (haze(290, 620, 260, GOLD, 0.1) + gilt(disc(290, 590, 52) + ripples + place(420, 90, glyph("☥")), 0.15)
            + shade(hill(655, 5, 400), 0.4)
            + shade(place(50, 720, palm, scale=1.15) + place(115, 720, palm, turn=8, scale=0.75)
                    + shape("M0 700Q160 690 220 800H0Z"), 0.8))


def tea():
    steam = "".join(line(f"M{210 + n * 10} 440C{100 + n * 22} 330 {380 - n * 14} 250 {190 + n * 16} 90")
                    for n in range(7))
    return (haze(240, 480, 240, GOLD, 0.1) + paint(IVORY, steam, opacity=0.06)
            + paint("#86c98a", scatter(2, glyph("🌿"), 13, (0.5, 1)), opacity=0.11))


def dominoes():
    return stencil("tiles", drawn("dominoes")) + paint(IVORY, scatter(4, stamp("tiles"), 14, (0.6, 1.2)), opacity=0.055)


def meadow():
    chance = random.Random(26)

    def grass(tallest):
        return "".join(place(x, HEIGHT, shape("M-3 0Q-2-60 14-100 3-56 4 0Z"),
                             scale=chance.uniform(tallest / 2, tallest), turn=chance.uniform(-22, 10))
                       for x in range(0, WIDTH, 6))

    daisy = around(10, oval(0, -11, 3, 7)) + disc(0, 0, 3) + line("M0 18Q8 90 0 220", width=1.4)
    fireflies = "".join(haze(chance.randrange(WIDTH), chance.randrange(480, 720), 12, "#d8f080", 0.22)
                        for _ in range(16))
    return (moon(410, 80, 0.7) + paint("#2f8a62", grass(2.4), opacity=0.2) + fireflies
            + paint(IVORY, scatter(6, daisy, 7, (0.7, 1.1), tilt=10, rows=(590, 680)), opacity=0.13)
            + shade(grass(1.5), 0.75))


def palmistry():
    halo = ring(190) + ring(232) + circle_of([glyph(planet) for planet in "☉☽☿♀♂♃♄"], 211, 0.3) + rays(240, 330, 56)
    return gilt(place(240, 400, halo), 0.14)


def geomantic_figures():
    """All sixteen: each of four rows has one dot or two."""
    return ["".join(disc(x, row * 24 - 36, 7) for row in range(4) for x in ((-13, 13) if number >> row & 1 else (0,)))
            for number in range(16)]


def geomantic_wheel():
    wheel = ring(232) + ring(172) + circle_of(geomantic_figures(), 202, 0.48) + around(8, line("M0-172L172 0"))
    return gilt(place(240, 440, wheel), 0.13)


def raked_sand():
    furrows = "".join(line(wave(560 + n * 14, 18, 460, n * 0.22)) for n in range(17))
    figures = "".join(place(22 + n % 2 * 436, 50 + n // 2 * 64, figure, scale=0.4)
                      for n, figure in enumerate(geomantic_figures()))
    return gilt(furrows + figures, 0.08)


def underwater(seed):
    shafts = "".join(shape(f"M{x} 0h{18 + x % 23}L{x * 2 - 150} 640h-80Z") for x in range(60, 440, 75))
    return (linear("shaft", AQUA + "1c", AQUA + "00")
            + blurred(9, shafts, fill="url(#shaft)")
            + paint(AQUA, scatter(seed, ring(6), 22, (0.4, 1.3)), opacity=0.13))


def sunken_temple():
    columns = "".join(shape(f"M{x - 12}-130h24v7h-4l2 123h-20l2-123h-4Z") for x in range(-125, 126, 50))
    temple = columns + shape("M-146-133v-14h292v14ZM-152-151L0-205 152-151ZM-150 3h300v10h12v12h-324v-12h12Z")
    return underwater(1) + paint(AQUA, place(240, 690, temple, turn=-4), opacity=0.1) + shade(hill(715, 14, 330), 0.75)


def dolphins():
    dolphin = silhouette("🐬")
    frond = shape("M0 0C-24-60 22-90-2-150-14-180 4-210 8-230 2-180 34-150 16-100 2-60 22-40 10 0Z")
    kelp = "".join(place(x, HEIGHT, frond, scale=0.8 + x % 7 / 9) for x in (15, 48, 85, 395, 430, 462))
    pair = place(335, 440, dolphin, scale=1.3) + place(130, 400, dolphin, scale=0.9)
    return underwater(2) + paint(AQUA, pair, kelp, emblem("trident", 240, 600, 2), opacity=0.08)


BACKGROUNDS = {
    "tlo1": (INDIGO, start_menu),
    "tlo2": (INDIGO, sign_hub),
    "tlo7_1": (VIOLET, lambda: gilt(place(240, 370, zodiac_wheel(), scale=1.7), 0.13)),
    "tlo7_2": (SAPPHIRE, star_atlas),
    "tlo7_4": (INDIGO, orrery),
    "tlo7_5": (VIOLET, moonlit_hills),
    "tlo9_1": (CRIMSON, lanterns),
    "tlo9_2": (CRIMSON, scale_waves),
    "tlo9_3": (CRIMSON, blossoms),
    "tlo9_4": (CRIMSON, bamboo),
    "tlo9_5": (CRIMSON, pagoda),
    "tlo10": (VIOLET, fortune_clouds),
    "tlo20_1": (ROSE, hearts),
    "tlo22_1": (SAPPHIRE, cycle_waves),
    "tlo22_3": (INDIGO, cycle_rosette),
    "tlo23_1": (EMBER, pyramids),
    "tlo23_2": (SAPPHIRE, eye_of_horus),
    "tlo23_3": (EMBER, nile),
    "tlo24_1": (MOSS, tea),
    "tlo25_1": (SAPPHIRE, dominoes),
    "tlo26_1": (MOSS, meadow),
    "tlo40_1": (VIOLET, palmistry),
    "tlo42_1": (EMBER, geomantic_wheel),
    "tlo44_1": (SEA, sunken_temple),
    "tlo44_2": (SEA, dolphins),
}
READING_BACKGROUNDS = {"tlo3": reading, "tlo22_2": cycle_dials, "tlo43_1": raked_sand}


def clouds():
    bank = blurred(40, box(125, 125, CLOUD_WIDTH - 250, CLOUD_HEIGHT - 250, WHITE, 180))
    return (noise("wisps", ".0035 .009", 11, 3, 0.46)
            + masked("bank", bank, box(0, 0, CLOUD_WIDTH, CLOUD_HEIGHT, CLOUD, filter="url(#wisps)")))


def pictures():
    for name, (sky, motif) in BACKGROUNDS.items():
        yield Picture(f"{name}.jpg", WIDTH, HEIGHT, night(name, sky, motif()))
    for name, motif in READING_BACKGROUNDS.items():
        yield Picture(f"{name}.jpg", WIDTH, HEIGHT, night(name, READING_SKY, motif(), READING_STARLIGHT))
    yield Picture("chmura1.png", CLOUD_WIDTH, CLOUD_HEIGHT, clouds(), zoom=0.5, full_colour=True)
