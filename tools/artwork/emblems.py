"""Emblems are stencils within a circle of radius 50: white is metal, black is cut away."""
from pathlib import Path

from glyphs import glyph, silhouette
from palette import BLACK, WHITE
from shapes import INHERITED, around, box, disc, element, group, masked, paint, ring, shape, turned

FOLDER = Path(__file__).resolve().parent / "svg" / "emblems"


def drawn(name):
    """A hand-drawn emblem from svg/emblems."""
    return "".join((FOLDER / f"{name}.svg").read_text().splitlines()[1:-1])


def engraved(character, outline_width):
    """A line drawing of the font turned into a solid figure with its inner lines cut in."""
    inset = element("filter", element("feMorphology", operator="erode", radius=outline_width), id="inset")
    inside = group(silhouette(character), filter="url(#inset)", fill=WHITE)
    return inset + silhouette(character) + masked("inside", inside, paint(BLACK, glyph(character)))


def sun():
    straight_ray = shape("M-4.5-26L0-51 4.5-26Z")
    flame = turned(22.5, shape("M-3.5-26C-6-33 2-36-1-45 7-37 1-33 4-26Z"))
    return around(8, straight_ray + flame) + ring(21, width=3) + disc(0, 0, 16.5)


def stencil(name, emblem):
    """A mask in the emblem's shape."""
    return element("mask", paint(WHITE, emblem), id=name, maskUnits="userSpaceOnUse", x=-60, y=-60, width=120,
                   height=120)


def stamp(name, fill=INHERITED):
    """Paints through the stencil of that name."""
    return box(-54, -54, 108, 108, fill, mask=f"url(#{name})")
