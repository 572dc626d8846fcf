"""The round, gold-rimmed medallion that carries the emblem of nearly every button."""
from dataclasses import dataclass

from emblems import stamp, stencil
from ornaments import sparkle
from palette import BRONZE, GILDING, GOLD, IVORY, LACQUER, PALE_GOLD
from picture import Picture, button
from shapes import around, blurred, disc, linear, paint, place, radial, ring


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
BEADS = around(60, disc(0, -43.4, 0.5)) + around(12, sparkle(0, -43.4, 2.6) + disc(0, -43.4, 0.9))


def medallion(emblem, enamel=BLUE, pressed=False, emblem_scale=USUAL_EMBLEM, emblem_y=0, inlay="", border=BEADS):
    """A medallion of radius 50 round the origin. The inlay lies on the enamel, under the emblem."""
    field = LIT if pressed else enamel
    definitions = (stencil("emblem", emblem)
                   + linear("rim", IVORY, PALE_GOLD, GOLD, BRONZE, PALE_GOLD, BRONZE, towards=(0.6, 1))
                   + linear("bevel", "#5e4212", BRONZE, IVORY, towards=(0.6, 1))
                   + linear("ink", enamel.middle, enamel.dark)
                   + radial("field", field.light, field.middle, field.dark, centre=(0.42, 0.3), reach=0.75))
    halo = disc(0, 0, 53, PALE_GOLD, opacity=0.85) if pressed else disc(0, 0, 50, GOLD, opacity=0.3)
    plate = (blurred(3.5, halo) + disc(0, 0, 50, "url(#rim)") + disc(0, 0, 47.2, "url(#bevel)")
             + disc(0, 0, 46.2, "url(#field)")
             + paint(GOLD if pressed else enamel.dark, ring(43.4, width=5.8), opacity=0.55)
             + paint(enamel.middle if pressed else PALE_GOLD, border + ring(40.5, width=0.45), opacity=0.85))
    if pressed:
        relief = place(0, 1, stamp("emblem", IVORY)) + stamp("emblem", "url(#ink)")
    else:
        relief = (blurred(1.3, place(0.8, 2.6, stamp("emblem", "#05030f")), opacity=0.7)
                  + place(0.3, 1, stamp("emblem", "#7a561a")) + stamp("emblem", GILDING))
    return definitions + plate + inlay + place(0, emblem_y, relief, scale=emblem_scale)


def _centred(side, face, share=USUAL_SHARE):
    return place(side / 2, side / 2, face, scale=side * share / 100)


def framed(name, side, face, share=USUAL_SHARE):
    """A square picture with a medallion in its middle."""
    return Picture(f"{name}.png", side, side, _centred(side, face, share))


def medallion_button(name, side, emblem, enamel=BLUE, emblem_scale=USUAL_EMBLEM):
    return button(name, side, side, lambda pressed: _centred(side, medallion(emblem, enamel, pressed, emblem_scale)))
