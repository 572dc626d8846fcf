"""The night that lies behind every screen, and the scenery drawn on it."""
import functools
import math
import random
from dataclasses import dataclass

from glyphs import ZODIAC, glyph
from palette import LETTERBOX, NIGHT
from shapes import around, box, disc, element, group, line, linear, paint, place, polar, ring, shape, through, turned

WIDTH, HEIGHT = 480, 800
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


INDIGO = Sky(NIGHT, "#1e1a58", "#302a80")
VIOLET = Sky("#0e0e32", "#2c1452", "#46227a")
SAPPHIRE = Sky("#09102e", "#10265a", "#1a3680")
CRIMSON = Sky("#180712", "#3c0a14", "#58121c")
ROSE = Sky("#170b2a", "#46103a", "#621a4e")
SEA = Sky("#082c48", "#071634", "#0c4058")
MOSS = Sky("#0a1230", "#0c3036", "#143a52")
EMBER = Sky(NIGHT, "#3e1c3a", "#34246a")


def noise(name, frequency, seed, gain, threshold):
    """A filter that frays a shape into mist, keeping it where fractal noise lies above the threshold."""
    return (f'<filter id="{name}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="5" seed="{seed}"/>'
            f'<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  {gain} 0 0 0 {-gain * threshold}"/>'
            '<feComposite in="SourceGraphic" operator="in"/></filter>')


def night(seed, sky, motif, starlight=0.24):
    """A whole background: sky, mist and star dust behind the motif, its edges sinking into the letterbox."""
    chance = random.Random(seed)
    dust = "".join(paint("#cfd4ff",
                         disc(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(0.35, 0.9)),
                         opacity=starlight * chance.uniform(0.3, 1))
                   for _ in range(420))
    fade = [LETTERBOX + alpha for alpha in ("ff", "80", "30", "08")]
    definitions = (DITHER + noise("mist", ".005 .007", chance.randrange(1000), 2, 0.42)
                   + linear("sky", sky.zenith, sky.horizon)
                   + linear("ends", *fade, *[LETTERBOX + "00"] * 24, *reversed(fade))
                   + linear("sides", *fade, *[LETTERBOX + "00"] * 32, *reversed(fade)))
    cover = functools.partial(box, 0, 0, WIDTH, HEIGHT)
    layers = (cover("url(#sky)") + cover(sky.mist, opacity=0.7, filter="url(#mist)") + dust + motif
              + cover("url(#ends)") + place(WIDTH, 0, box(0, 0, HEIGHT, WIDTH, "url(#sides)"), turn=90))
    return definitions + group(element("svg", layers, width=WIDTH, height=HEIGHT), filter="url(#dither)")


def scatter(seed, body, count, scales, tilt=180, rows=(0, HEIGHT)):
    """Strews copies of body over the screen, keeping them apart."""
    chance = random.Random(seed)
    spots = []
    for _ in range(count):
        candidates = [(chance.uniform(20, WIDTH - 20), chance.uniform(*rows)) for _ in range(8)]
        spots.append(max(candidates, key=lambda spot: min((math.dist(spot, other) for other in spots), default=0)))
    return "".join(place(x, y, body, scale=chance.uniform(*scales), turn=chance.uniform(-tilt, tilt)) for x, y in spots)


def wave(y, height, length, phase=0):
    """Path data of a sine wave across the screen."""
    return through((x, y + height * math.sin(math.tau * x / length + phase)) for x in range(-4, WIDTH + 8, 4))


def hill(y, height, length, phase=0):
    return shape(f"{wave(y, height, length, phase)}V{HEIGHT}H-4Z")


def circle_of(bodies, radius, scale):
    """Sets the bodies anticlockwise round the origin, their feet toward it."""
    return "".join(turned(-360 * n / len(bodies), place(0, -radius, body, scale=scale))
                   for n, body in enumerate(bodies))


def zodiac_wheel():
    """An astrologer's wheel of radius 220."""
    return (ring(220, width=1.6) + ring(208) + ring(158) + ring(152, width=0.6) + ring(76, width=0.8)
            + around(120, line("M0-208v-6", width=0.8)) + turned(15, around(12, line("M0-158v-50")))
            + circle_of([glyph(sign) for sign in ZODIAC], 183, 0.32)
            + around(12, line(through([polar(152, 0), polar(152, 120)]), width=0.6)))
