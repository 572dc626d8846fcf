"""The night that lies behind every screen, and the ornaments drawn on it."""
import math
import random
from dataclasses import dataclass

from glyphs import ZODIAC, glyph
from goldwork import LETTERBOX, around, dot, line, linear, paint, place, polar, radial, ring, shape, through

WIDTH, HEIGHT = 480, 800
COVER = f'width="{WIDTH}" height="{HEIGHT}"'
DITHER = ('<filter id="dither" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
          '<feTurbulence type="fractalNoise" baseFrequency=".7"/>'
          '<feColorMatrix values="1 0 0 0 0  1 0 0 0 0  1 0 0 0 0  0 0 0 0 1"/>'
          '<feComposite in2="SourceGraphic" operator="arithmetic" k2=".044" k3="1" k4="-.022"/></filter>')


@dataclass(frozen=True)
class Sky:
    """The colours of a night."""

    zenith: str
    horizon: str
    mist: str


INDIGO = Sky("#0b1030", "#1e1a58", "#302a80")
VIOLET = Sky("#0e0e32", "#2c1452", "#46227a")
SAPPHIRE = Sky("#09102e", "#10265a", "#1a3680")
CRIMSON = Sky("#180712", "#3c0a14", "#58121c")
ROSE = Sky("#170b2a", "#46103a", "#621a4e")
SEA = Sky("#082c48", "#071634", "#0c4058")
MOSS = Sky("#0a1230", "#0c3036", "#143a52")
EMBER = Sky("#0b1030", "#3e1c3a", "#34246a")


def noise(name, frequency, seed, gain, threshold):
    """A filter that frays a shape into mist, keeping it where fractal noise lies above the threshold."""
    return (f'<filter id="{name}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="5" seed="{seed}"/>'
            f'<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  {gain} 0 0 0 {-gain * threshold}"/>'
            '<feComposite in="SourceGraphic" operator="in"/></filter>')


def night(seed, sky, motif, starlight=0.24):
    """A whole background: sky, mist and star dust behind the motif, its edges sinking into the letterbox."""
    chance = random.Random(seed)
    dust = "".join(paint(dot(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(0.35, 0.9)), "#cfd4ff",
                         starlight * chance.uniform(0.3, 1)) for _ in range(420))
    fade = [LETTERBOX + alpha for alpha in ("ff", "80", "30", "08")]
    definitions = (DITHER + noise("mist", ".005 .007", chance.randrange(1000), 2, 0.42)
                   + linear("sky", sky.zenith, sky.horizon)
                   + linear("ends", *fade, *[LETTERBOX + "00"] * 24, *reversed(fade))
                   + linear("sides", *fade, *[LETTERBOX + "00"] * 32, *reversed(fade)))
    return (f'{definitions}<g filter="url(#dither)"><svg {COVER}><rect {COVER} fill="url(#sky)"/>'
            f'<rect {COVER} fill="{sky.mist}" opacity=".7" filter="url(#mist)"/>{dust}{motif}'
            f'<rect {COVER} fill="url(#ends)"/>'
            + place(f'<rect width="{HEIGHT}" height="{WIDTH}" fill="url(#sides)"/>', WIDTH, 0, turn=90) + "</svg></g>")


def glow(x, y, radius, colour, opacity):
    name = f"glow{colour[1:]}"
    return (radial(name, colour, colour + "90", colour + "38", colour + "0c", colour + "00")
            + f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#{name})" opacity="{opacity}"/>')


def scatter(seed, body, count, scales, tilt=180, rows=(0, HEIGHT)):
    """Strews copies of body over the screen, keeping them apart."""
    chance = random.Random(seed)
    spots = []
    for _ in range(count):
        candidates = [(chance.uniform(20, WIDTH - 20), chance.uniform(*rows)) for _ in range(8)]
        spots.append(max(candidates, key=lambda spot: min((math.dist(spot, other) for other in spots), default=0)))
    return "".join(place(body, x, y, chance.uniform(*scales), chance.uniform(-tilt, tilt)) for x, y in spots)


def wave(y, height, length, phase=0):
    """Path data of a sine wave across the screen."""
    return through((x, y + height * math.sin(math.tau * x / length + phase)) for x in range(-4, WIDTH + 8, 4))


def hill(y, height, length, phase=0):
    return shape(f"{wave(y, height, length, phase)}V{HEIGHT}H-4Z")


def circle_of(bodies, radius, scale):
    """Sets the bodies anticlockwise round the origin, their feet toward it."""
    return "".join(place(place(body, 0, -radius, scale), turn=-360 * n / len(bodies))
                   for n, body in enumerate(bodies))


def rays(inner, outer, count):
    return around(shape(f"M-1.300-{inner}L0-{outer} 1.300-{inner}Z"), count)


def zodiac_wheel():
    """An astrologer's wheel of radius 220."""
    return (ring(220, 1.6) + ring(208) + ring(158) + ring(152, 0.6) + ring(76, 0.8)
            + around(line("M0-208v-6", 0.8), 120) + place(around(line("M0-158v-50"), 12), turn=15)
            + circle_of([glyph(sign) for sign in ZODIAC], 183, 0.32)
            + around(line(through([polar(152, 0), polar(152, 120)]), 0.6), 12))


def crescent():
    """A moon of radius 50."""
    return shape("M8-49.4A50 50 0 1 0 46.5 18.4 41 41 0 1 1 8-49.4Z")
