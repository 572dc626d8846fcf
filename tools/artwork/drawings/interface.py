"""The wordmark, the app icon, the divider, the progress bar and the rate prompt."""
from goldwork import (BRONZE, DUSK, GILDING, GOLD, IVORY, LETTERBOX, NIGHT, PALE_GOLD, around, blur, capsule, divider,
                      dot, gilded, lettering, line, linear, paint, place, polar, radial, ring, shape, sparkle,
                      through)
from medallion import BLUE
from picture import Picture
from scenery import crescent, glow, rays

PANEL_WIDTH = 384
PANEL_BANDS = {"rate_top": 110, "rate_middle": 50, "rate_bottom": 280}
ANSWERS = {"rate_now": "Rate now", "rate_later": "Remind me later", "rate_never": "No, thanks"}
PRIMARY_ANSWER = "rate_now"


def wordmark():
    word = f'<g stroke="url(#gilding)" stroke-width=".7">{lettering("Velmora", 150, 47, 58, spacing=2)}</g>'
    wing = line("M110 1C118 1 122-7 129-5 134-3 131 3 127 1", 1.1) + sparkle(141, -1, 6)
    wings = f'{wing}<g transform="scale(-1 1)">{wing}</g>'
    return gilded(word) + paint(place(wings, 150, 35) + place(divider(150), 150, 57, 0.7), PALE_GOLD)


def icon():
    tile = '<rect x="4" y="4" width="248" height="248" rx="56"'
    dial = ring(101, 3) + ring(89, 1) + around(dot(0, -95, 1.2), 60) + around(sparkle(0, -95, 6), 12)
    moon = place(crescent(), 0, 0, 1.42) + sparkle(22, -12, 34) + sparkle(51, -44, 10) + sparkle(66, 4, 6)
    return (radial("tile", BLUE.light, BLUE.middle, NIGHT, focus=(0.45, 0.35), reach=0.8) + blur("shadow", 3)
            + f'{tile} fill="url(#tile)"/>' + glow(150, 112, 90, PALE_GOLD, 0.3)
            + place(paint(rays(106, 122, 48), GOLD, 0.6) + paint(dial, PALE_GOLD, 0.9)
                    + f'<g filter="url(#shadow)">{paint(place(moon, 1, 4), LETTERBOX, 0.7)}</g>'
                    + gilded(moon), 128, 128)
            + f'{tile} fill="none" stroke="url(#gilding)" stroke-width="3"/>')


def bars():
    return (GILDING + linear("well", "#04061a", DUSK) + linear("fill", PALE_GOLD, IVORY, PALE_GOLD, GOLD, GOLD, BRONZE)
            + capsule(3, 3, 132, 36, "url(#gilding)") + capsule(4.5, 4.5, 129, 33, "url(#well)")
            + capsule(3, 42, 123, 24, "url(#fill)"))


def panel():
    """The whole rate prompt, from which its three bands are cut."""
    height = sum(PANEL_BANDS.values())

    def outline(inset):
        return (f'<rect x="{inset}" y="{inset}" width="{PANEL_WIDTH - 2 * inset}" height="{height - 2 * inset}" '
                f'rx="{28 - inset}"')

    corners = "".join(sparkle(x, y, 7) for x in (26, PANEL_WIDTH - 26) for y in (26, height - 26))
    return (linear("panel", "#22236a", DUSK, NIGHT)
            + f'{outline(1)} fill="url(#panel)" stroke="{GOLD}" stroke-width="2"/>'
            + paint(corners + place(divider(150), PANEL_WIDTH / 2, 103, 0.8), GOLD, 0.8))


def star(x, y, radius):
    """A five-pointed star with cut facets."""
    points = through(polar(radius * (0.46 if n % 2 else 1), n * 36) for n in range(10))
    facets = around(shape(through([(0, 0), polar(radius, 0), polar(radius * 0.46, 36)])), 5)
    return place(paint(shape(points), PALE_GOLD) + paint(facets, BRONZE, 0.5), x, y)


def answer(label, primary, pressed):
    golden = primary or pressed
    face = "url(#lit)" if pressed else "url(#gold)" if primary else "url(#blue)"
    halo = f'<g filter="url(#halo)">{capsule(3, 3, 234, 50, IVORY)}</g>' if pressed else ""
    words = f'<g stroke="currentColor" stroke-width=".5">{lettering(label, 120, 36.5, 28)}</g>'
    return (GILDING + blur("halo", 1.4) + linear("lit", "#ffffff", IVORY) + linear("gold", PALE_GOLD, GOLD, "#c29238")
            + linear("blue", BLUE.middle, BLUE.dark) + halo + capsule(3, 3, 234, 50, "url(#gilding)")
            + capsule(4.5, 4.5, 231, 47, face) + paint(words, NIGHT if golden else IVORY))


def pictures():
    yield Picture("title.png", 300, 64, wordmark())
    yield Picture("icon.png", 256, 256, icon(), full_colour=True)
    yield Picture("linia1.png", 800, 15, paint(place(divider(236), 480, 7.5), "#e8c56e"))
    yield Picture("bars.png", 140, 140, bars(), zoom=4)
    top = 0
    for name, height in PANEL_BANDS.items():
        yield Picture(f"{name}.png", PANEL_WIDTH, height, place(panel(), 0, -top), full_colour=True)
        top += height
    yield Picture("rate_star.png", 40, 40, star(20, 21.5, 19))
    yield Picture("rate_banner.png", 220, 60, "".join(star(110 + n * 44, 32, 24 - abs(n) * 3) for n in range(-2, 3)))
    for name, label in ANSWERS.items():
        for suffix, pressed in (("", False), ("a", True)):
            yield Picture(f"{name}{suffix}.png", 240, 56, answer(label, name == PRIMARY_ANSWER, pressed))
