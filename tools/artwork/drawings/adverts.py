"""Velmora's own adverts: a poster and a banner strip for each of three readings."""
from dataclasses import dataclass

from emblems import drawn
from goldwork import (GILDING, GOLD, IVORY, PALE_GOLD, divider, gilded, lettering, line, linear, paint, place, ring,
                      sparkle)
from medallion import medallion
from picture import Picture
from scenery import HEIGHT, INDIGO, SAPPHIRE, VIOLET, WIDTH, Sky, glow, night, rays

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
    halo = ring(138) + ring(144, 0.5) + rays(152, 215, 24) + place(rays(152, 185, 24), turn=7.5)
    backdrop = glow(MIDDLE, ART_Y, 290, PALE_GOLD, 0.22) + paint(place(halo, MIDDLE, ART_Y), GOLD, 0.7)
    return (night(advert.subject, advert.sky, backdrop, starlight=0.5)
            + place(medallion(drawn(advert.emblem)), MIDDLE, ART_Y, 2.5)
            + paint("".join(sparkle(*spot) for spot in SPARKLES) + place(divider(170), MIDDLE, 588), PALE_GOLD)
            + gilded(lettering(advert.headline, MIDDLE, 560, 52))
            + paint(lettering(advert.promise, MIDDLE, 632, 29, "italic"), IVORY)
            + paint(lettering(INVITATION, MIDDLE, 698, 30) + sparkle(70, 690, 7) + sparkle(410, 690, 7), PALE_GOLD)
            + paint(lettering("From Velmora", MIDDLE, 762, 20, spacing=2), GOLD))


def strip(advert):
    edges = line(f"M0 .5H{WIDTH}M0 {STRIP_HEIGHT - 0.5}H{WIDTH}")
    return (GILDING + linear("strip", advert.sky.mist, advert.sky.zenith)
            + f'<rect width="{WIDTH}" height="{STRIP_HEIGHT}" fill="url(#strip)"/>' + paint(edges, GOLD)
            + place(medallion(drawn(advert.emblem)), 36, STRIP_HEIGHT / 2, 0.46)
            + paint(lettering(advert.headline, 72, 26, 25, anchor="start"), PALE_GOLD)
            + paint(lettering(INVITATION, 72, 47, 18, anchor="start"), IVORY)
            + paint(sparkle(342, 28, 8) + lettering("From Velmora", 466, 34, 19, "italic", anchor="end"), GOLD))


def pictures():
    for advert in ADVERTS:
        yield Picture(f"advert_{advert.subject}.jpg", WIDTH, HEIGHT, poster(advert))
        yield Picture(f"banner_{advert.subject}.png", WIDTH, STRIP_HEIGHT, strip(advert))
