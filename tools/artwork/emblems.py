"""Emblems are stencils within a circle of radius 50: white is metal, black is cut away."""
from pathlib import Path

from glyphs import glyph, silhouette
from goldwork import around, dot, paint, ring, shape

FOLDER = Path(__file__).resolve().parent / "svg" / "emblems"


def drawn(name):
    """A hand-drawn emblem from svg/emblems."""
    return "".join((FOLDER / f"{name}.svg").read_text().splitlines()[1:-1])


def engraved(character, outline_width):
    """A line drawing of the font turned into a solid figure with its inner lines cut in."""
    inside = (f'<filter id="inset"><feMorphology operator="erode" radius="{outline_width}"/></filter>'
              f'<mask id="inside"><g filter="url(#inset)" fill="#fff">{silhouette(character)}</g></mask>')
    return f'{inside}{silhouette(character)}<g mask="url(#inside)">{paint(glyph(character), "#000")}</g>'


def sun():
    straight_ray = shape("M-4.500-26L0-51 4.500-26Z")
    flame = '<path transform="rotate(22.5)" d="M-3.500-26C-6-33 2-36-1-45 7-37 1-33 4-26Z"/>'
    return around(straight_ray + flame, 8) + ring(21, 3) + dot(0, 0, 16.5)


def stencil(name, emblem):
    """A mask in the emblem's shape."""
    return (f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-60" y="-60" width="120" height="120">'
            f'{paint(emblem, "#fff")}</mask>')


def stamp(name, fill="currentColor"):
    """Paints through the stencil of that name."""
    return f'<rect x="-54" y="-54" width="108" height="108" fill="{fill}" mask="url(#{name})"/>'
