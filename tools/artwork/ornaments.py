"""The stars, moons, lights and rules that decorate the pictures."""
import random

from palette import CANDLELIGHT, GILT, IVORY, PALE_GOLD
from shapes import around, disc, oval, place, polar, radial, shape, through

OPEN_MOON = "M5-8.66A10 10 0 1 0 5 8.66A8.8 8.8 0 0 1 5-8.66Z"  # horns to the right
CURLED_MOON = "M1.6-9.88A10 10 0 1 0 9.3 3.68A8.2 8.2 0 1 1 1.6-9.88Z"  # longer horns, to the upper right


def star(x, y, radius, points=5, waist=0.42, fill=GILT):
    corners = (polar(radius * (waist if n % 2 else 1), 180 * n / points) for n in range(2 * points))
    return place(x, y, shape(through(corners), fill))


def sparkle(x, y, radius, fill=None):
    """A four-pointed star with hollow sides."""
    return place(x, y, shape("M0-10Q1.2-1.2 10 0Q1.2 1.2 0 10Q-1.2 1.2-10 0Q-1.2-1.2 0-10Z", fill), scale=radius / 10)


def sparkles(*spots):
    """Pale gold sparkles, each spot being x, y and a radius."""
    return "".join(sparkle(*spot, PALE_GOLD) for spot in spots)


def specks(seed, count, left, top, width, height, colour=IVORY, largest=0.7):
    """Scattered dots: stars, sand or crumbs."""
    chance = random.Random(seed)
    return "".join(disc(left + chance.random() * width, top + chance.random() * height,
                        largest * chance.uniform(0.35, 1), colour, opacity=chance.uniform(0.3, 0.9))
                   for _ in range(count))


def crescent(x, y, radius, turn=0, fill=GILT, outline=OPEN_MOON):
    return place(x, y, shape(outline, fill), turn=turn, scale=radius / 10)


def glow(x, y, rx, ry=None, opacity=1, light=CANDLELIGHT):
    """A pool of light, round unless ry is given."""
    return oval(x, y, rx, ry or rx, light, opacity=opacity)


def haze(x, y, radius, colour, opacity):
    """A glow in one colour, which must be written #rrggbb."""
    name = f"haze{colour[1:]}"
    return (radial(name, *(colour + alpha for alpha in ("ff", "90", "38", "0c", "00")))
            + glow(x, y, radius, opacity=opacity, light=f"url(#{name})"))


def rays(inner, outer, count):
    return around(count, shape(f"M-1.3-{inner}L0-{outer} 1.3-{inner}Z"))


def divider(half_width):
    """A tapering rule with a star in its middle, centred on the origin."""
    arm = shape(f"M24-.9L{half_width}-.2v.4L24 .9Z") + shape("M11 0l4-2.6 4 2.6-4 2.6Z")
    return around(2, arm) + sparkle(0, 0, 7.5) + disc(0, 0, 2.2)
