"""The round, gold-rimmed medallion that carries the emblem of nearly every button."""
from dataclasses import dataclass

from emblems import stamp, stencil
from goldwork import (BRONZE, GILDING, GOLD, IVORY, LACQUER, PALE_GOLD, around, blur, dot, linear, paint, place, radial,
                      ring, sparkle)
from picture import Picture


@dataclass(frozen=True)
class Enamel:
    """The colours of a medallion's field, from its highlight to its edge."""

    light: str
    middle: str
    dark: str


BLUE = Enamel("#4640ac", "#211f6c", "#0c0f38")
RED = Enamel("#b42a26", LACQUER, "#42090e")
LIT = Enamel("#fffdf2", PALE_GOLD, "#dca845")
USUAL_SHARE = 2 / 3  # of the picture's side; buttons overlap, so the rest stays clear
USUAL_EMBLEM = 0.66
BEADS = around(dot(0, -43.4, 0.5), 60) + around(sparkle(0, -43.4, 2.6) + dot(0, -43.4, 0.9), 12)


def medallion(emblem, enamel=BLUE, pressed=False, emblem_scale=USUAL_EMBLEM, emblem_y=0, inlay="", border=BEADS):
    """A medallion of radius 50 round the origin. The inlay lies on the enamel, under the emblem."""
    field = LIT if pressed else enamel
    definitions = (GILDING + stencil("emblem", emblem) + blur("halo", 3.5) + blur("shadow", 1.3)
                   + linear("rim", IVORY, PALE_GOLD, GOLD, BRONZE, PALE_GOLD, BRONZE, slant=0.6)
                   + linear("bevel", "#5e4212", BRONZE, IVORY, slant=0.6)
                   + linear("ink", enamel.middle, enamel.dark)
                   + radial("field", field.light, field.middle, field.dark, focus=(0.42, 0.3), reach=0.75))
    disc = (f'<circle r="{53 if pressed else 50}" fill="{PALE_GOLD if pressed else GOLD}" '
            f'opacity="{0.85 if pressed else 0.3}" filter="url(#halo)"/>'
            '<circle r="50" fill="url(#rim)"/><circle r="47.2" fill="url(#bevel)"/>'
            '<circle r="46.2" fill="url(#field)"/>'
            + paint(ring(43.4, 5.8), GOLD if pressed else enamel.dark, 0.55)
            + paint(border + ring(40.5, 0.45), enamel.middle if pressed else PALE_GOLD, 0.85))
    if pressed:
        relief = place(stamp("emblem", IVORY), 0, 1) + stamp("emblem", "url(#ink)")
    else:
        relief = (f'<g filter="url(#shadow)" opacity=".7">{place(stamp("emblem", "#05030f"), 0.8, 2.6)}</g>'
                  + place(stamp("emblem", "#7a561a"), 0.3, 1) + stamp("emblem", "url(#gilding)"))
    return definitions + disc + inlay + place(relief, 0, emblem_y, emblem_scale)


def framed(name, side, face, share=USUAL_SHARE):
    """A square picture with a medallion in its middle."""
    return Picture(f"{name}.png", side, side, place(face, side / 2, side / 2, side * share / 100))


def button(name, side, emblem, enamel=BLUE, emblem_scale=USUAL_EMBLEM):
    """The normal and the pressed picture of a button."""
    for suffix, pressed in (("", False), ("a", True)):
        yield framed(name + suffix, side, medallion(emblem, enamel, pressed, emblem_scale))
