"""The wordmark, the app icon, the divider, the progress bar and the rate prompt."""
import functools

from medallion import BLUE
from ornaments import CURLED_MOON, crescent, divider, haze, rays, sparkle, star
from palette import BRONZE, DUSK, GILDING, GOLD, IVORY, LETTERBOX, NIGHT, PALE_GOLD, WHITE
from picture import Picture, button
from shapes import (INHERITED, around, blurred, box, disc, group, lettering, line, linear, mirrored, paint, place,
                    polar, radial, ring, shape, through)

PANEL_WIDTH = 384
PANEL_BANDS = {"rate_top": 110, "rate_middle": 50, "rate_bottom": 280}
ANSWERS = {"rate_now": "Rate now", "rate_later": "Remind me later", "rate_never": "No, thanks"}
PRIMARY_ANSWER = "rate_now"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def wordmark():
    word = lettering(150, 47, 58, "Velmora", GILDING, letter_spacing=2, stroke=GILDING, stroke_width=0.7)
    wing = line("M110 1C118 1 122-7 129-5 134-3 131 3 127 1", width=1.1) + sparkle(141, -1, 6)
    return word + paint(PALE_GOLD, place(150, 35, mirrored(wing)) + place(150, 57, divider(150), scale=0.7))


def icon():
    tile = functools.partial(box, 4, 4, 248, 248, corner=56)
    dial = ring(101, width=3) + ring(89) + around(60, disc(0, -95, 1.2)) + around(12, sparkle(0, -95, 6))
    moon = (crescent(0, 0, 71, fill=None, outline=CURLED_MOON) + sparkle(22, -12, 34) + sparkle(51, -44, 10)
            + sparkle(66, 4, 6))
    return (radial("tile", BLUE.light, BLUE.middle, NIGHT, centre=(0.45, 0.35), reach=0.8)
            + tile("url(#tile)") + haze(150, 112, 90, PALE_GOLD, 0.3)
            + place(128, 128, paint(GOLD, rays(106, 122, 48), opacity=0.6) + paint(PALE_GOLD, dial, opacity=0.9)
                    + blurred(3, paint(LETTERBOX, place(1, 4, moon), opacity=0.7))
                    + group(moon, fill=GILDING))
            + tile("none", stroke=GILDING, stroke_width=3))


def capsule(x, y, width, height, fill):
    return box(x, y, width, height, fill, height / 2)


def bars():
    return (linear("well", "#04061a", DUSK) + linear("fill", PALE_GOLD, IVORY, PALE_GOLD, GOLD, GOLD, BRONZE)
            + capsule(3, 3, 132, 36, GILDING) + capsule(4.5, 4.5, 129, 33, "url(#well)")
            + capsule(3, 42, 123, 24, "url(#fill)"))


def panel():
    """The whole rate prompt, from which its three bands are cut."""
    height = sum(PANEL_BANDS.values())
    corners = "".join(sparkle(x, y, 7) for x in (26, PANEL_WIDTH - 26) for y in (26, height - 26))
    return (linear("panel", "#22236a", DUSK, NIGHT)
            + box(1, 1, PANEL_WIDTH - 2, height - 2, "url(#panel)", 27, stroke=GOLD, stroke_width=2)
            + paint(GOLD, corners + place(PANEL_WIDTH / 2, 103, divider(150), scale=0.8), opacity=0.8))


def faceted_star(x, y, radius):
    """A five-pointed star with cut facets."""
    waist = 0.46
    facets = around(5, shape(through([(0, 0), polar(radius, 0), polar(radius * waist, 36)])))
    return place(x, y, star(0, 0, radius, waist=waist, fill=PALE_GOLD) + paint(BRONZE, facets, opacity=0.5))


def answer(label, primary, pressed):
    golden = primary or pressed
    face = "url(#lit)" if pressed else "url(#gold)" if primary else "url(#blue)"
    halo = blurred(1.4, capsule(3, 3, 234, 50, IVORY)) if pressed else ""
    words = lettering(120, 36.5, 28, label, stroke=INHERITED, stroke_width=0.5)
    return (linear("lit", WHITE, IVORY) + linear("gold", PALE_GOLD, GOLD, "#c29238")
            + linear("blue", BLUE.middle, BLUE.dark) + halo + capsule(3, 3, 234, 50, GILDING)
            + capsule(4.5, 4.5, 231, 47, face) + paint(NIGHT if golden else IVORY, words))


def pictures():
    yield Picture("title.png", 300, 64, wordmark())
    yield Picture("icon.png", 256, 256, icon(), full_colour=True)
    # The desktop's icon theme, at the usual sizes and as a drawing that scales.
    for size in ICON_SIZES:
        yield Picture(f"{size}x{size}.png", 256, 256, icon(), zoom=size / 256, full_colour=True,
                      folder="packaging/icons")
    yield Picture("scalable.svg", 256, 256, icon(), folder="packaging/icons")
    yield Picture("linia1.png", 800, 15, paint("#e8c56e", place(480, 7.5, divider(236))))
    yield Picture("bars.png", 140, 140, bars(), zoom=4)
    top = 0
    for name, height in PANEL_BANDS.items():
        yield Picture(f"{name}.png", PANEL_WIDTH, height, place(0, -top, panel()), full_colour=True)
        top += height
    yield Picture("rate_star.png", 40, 40, faceted_star(20, 21.5, 19))
    yield Picture("rate_banner.png", 220, 60,
                  "".join(faceted_star(110 + n * 44, 32, 24 - abs(n) * 3) for n in range(-2, 3)))
    for name, label in ANSWERS.items():
        yield from button(name, 240, 56, functools.partial(answer, label, name == PRIMARY_ANSWER))
