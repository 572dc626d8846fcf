"""Velmora's own adverts: a poster and a banner strip for each of three readings."""
from dataclasses import dataclass

from emblems import drawn
from medallion import medallion
from ornaments import divider, haze, rays, sparkle, sparkles
from palette import GILDING, GOLD, IVORY, PALE_GOLD
from picture import Picture
from scenery import HEIGHT, INDIGO, SAPPHIRE, VIOLET, WIDTH, Sky, night
from shapes import box, lettering, line, linear, paint, place, ring, turned

MIDDLE = WIDTH / 2
ART_Y = 290
STRIP_HEIGHT = 56
INVITATION = "Find it on the start menu"
SPARKLES = [(62, 130, 11), (108, 78, 6), (428, 420, 10), (48, 440, 7), (440, 190, 6)]


@dataclass(frozen=True)
class Advert:
    """What one advert shows and says."""

    subject: str
    emblem: str
    sky: Sky
    headline: str
    promise: str


ADVERTS = [
    Advert("tarot", "cards", VIOLET, "Ask the Tarot", "Turn a card, and see your day anew."),
    Advert("palmistry", "palm", INDIGO, "Read Your Palm", "Every line has a story to tell."),
    Advert("biorhythm", "waves", SAPPHIRE, "Know Your Rhythm", "Body, heart and mind have their tides."),
]


def poster(advert):
    halo = ring(138) + ring(144, width=0.5) + rays(152, 215, 24) + turned(7.5, rays(152, 185, 24))
    backdrop = haze(MIDDLE, ART_Y, 290, PALE_GOLD, 0.22) + paint(GOLD, place(MIDDLE, ART_Y, halo), opacity=0.7)
    return (night(advert.subject, advert.sky, backdrop, starlight=0.5)
            + place(MIDDLE, ART_Y, medallion(drawn(advert.emblem)), scale=2.5)
            + sparkles(*SPARKLES) + paint(PALE_GOLD, place(MIDDLE, 588, divider(170)))
            + lettering(MIDDLE, 560, 52, advert.headline, GILDING)
            + paint(IVORY, lettering(MIDDLE, 632, 29, advert.promise, font_style="italic"))
            + paint(PALE_GOLD, lettering(MIDDLE, 698, 30, INVITATION) + sparkle(70, 690, 7) + sparkle(410, 690, 7))
            + paint(GOLD, lettering(MIDDLE, 762, 20, "From Velmora", letter_spacing=2)))


def strip(advert):
    edges = line(f"M0 .5H{WIDTH}M0 {STRIP_HEIGHT - 0.5}H{WIDTH}")
    return (linear("strip", advert.sky.mist, advert.sky.zenith) + box(0, 0, WIDTH, STRIP_HEIGHT, "url(#strip)")
            + paint(GOLD, edges) + place(36, STRIP_HEIGHT / 2, medallion(drawn(advert.emblem)), scale=0.46)
            + paint(PALE_GOLD, lettering(72, 26, 25, advert.headline, anchor="start"))
            + paint(IVORY, lettering(72, 47, 18, INVITATION, anchor="start"))
            + paint(GOLD,
                    sparkle(342, 28, 8) + lettering(466, 34, 19, "From Velmora", anchor="end", font_style="italic")))


def pictures():
    for advert in ADVERTS:
        yield Picture(f"advert_{advert.subject}.jpg", WIDTH, HEIGHT, poster(advert))
        yield Picture(f"banner_{advert.subject}.png", WIDTH, STRIP_HEIGHT, strip(advert))
