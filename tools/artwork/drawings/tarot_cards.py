"""The 22 tarot trumps and their back."""
import arcana
from ornaments import crescent, sparkle, specks, star
from palette import DUSK, GILT, GOLD, NIGHT, PALE_GOLD, PLAQUE
from picture import Picture, button
from shapes import SMALL_SERIF, around, box, clipped, disc, group, lettering, line, mirrored, place, radial, ring, shape

# The sky behind an emblem, from its middle outward.
SKIES = {"sapphire": ("#3252b4", "#131a52"), "amethyst": ("#6a3cac", "#1e1450"), "garnet": ("#9a2840", "#300c26"),
         "emerald": ("#18807a", "#0a2a3e")}
TRUMPS = [
    ("0", "The Fool", "sapphire", arcana.fool), ("I", "The Magician", "amethyst", arcana.magician),
    ("II", "The High Priestess", "sapphire", arcana.priestess), ("III", "The Empress", "emerald", arcana.empress),
    ("IV", "The Emperor", "garnet", arcana.emperor), ("V", "The Hierophant", "amethyst", arcana.hierophant),
    ("VI", "The Lovers", "amethyst", arcana.lovers), ("VII", "The Chariot", "sapphire", arcana.chariot),
    ("VIII", "Strength", "garnet", arcana.strength), ("IX", "The Hermit", "sapphire", arcana.hermit),
    ("X", "Wheel of Fortune", "emerald", arcana.fortune), ("XI", "Justice", "garnet", arcana.justice),
    ("XII", "The Hanged Man", "emerald", arcana.hanged_man), ("XIII", "Death", "amethyst", arcana.death),
    ("XIV", "Temperance", "emerald", arcana.temperance), ("XV", "The Devil", "garnet", arcana.devil),
    ("XVI", "The Tower", "amethyst", arcana.tower), ("XVII", "The Star", "sapphire", arcana.guiding_star),
    ("XVIII", "The Moon", "amethyst", arcana.moon), ("XIX", "The Sun", "garnet", arcana.sun),
    ("XX", "Judgement", "sapphire", arcana.judgement), ("XXI", "The World", "amethyst", arcana.world),
]
WINDOW = "M-49 70V-34C-49-60-24-72 0-72C24-72 49-60 49-34V70Z"
ZOOM = 2.5


def trump(numeral, name, sky, emblem):
    heading = numeral.replace("0", "O")  # the font's own zero is a small old-style one
    view = clipped("window", shape(WINDOW), shape(WINDOW, "url(#sky)"),
                   place(0, -8, around(36, line("M0 20V90", PALE_GOLD, 0.35)), opacity=0.2),
                   specks(name, 34, -49, -72, 98, 120, largest=0.55), emblem())
    return place(60, 98, radial("sky", *SKIES[sky], centre=(0.5, 0.42), reach=0.68),
                 box(-58.5, -96.5, 117, 197, NIGHT, 8, stroke=GILT, stroke_width=2),
                 box(-54, -92, 108, 188, "none", 4.5, stroke=GOLD, stroke_width=0.5), view, line(WINDOW, GOLD, 1.1),
                 mirrored(sparkle(42, -77, 5.5, PALE_GOLD), line("M23-81H32", GOLD, 0.6)),
                 lettering(0, -77, 13, heading, PALE_GOLD, SMALL_SERIF),
                 lettering(0, 87, 13 if len(name) > 13 else 14.5, name, PALE_GOLD, SMALL_SERIF))


def back(lit):
    ink, metal = (DUSK, DUSK) if lit else (GOLD, GILT)
    end = group(crescent(0, -80, 14, -90, metal), sparkle(0, -85, 6, metal),
                mirrored(crescent(29, -76, 7, 180, metal), sparkle(52, -102, 7, metal),
                         line("M64-86Q38-86 38-114", ink, 0.7), sparkle(50, -54, 4, metal)))
    return place(75, 125, box(-73, -123, 146, 246, GILT if lit else PLAQUE, 10, stroke=GILT, stroke_width=2.5),
                 box(-67, -117, 134, 234, "none", 6, stroke=ink, stroke_width=0.8),
                 around(2, end, specks(1, 50, -62, -112, 124, 112, ink)),
                 ring(54, ink, 1.2), ring(46, ink, 0.6), around(36, disc(0, 50, 1, ink)),
                 around(32, line("M0 26V42", ink, 0.5)), star(0, 0, 31, 16, 0.55, ink), star(0, 0, 44, 8, 0.36, metal),
                 disc(0, 0, 13, PALE_GOLD if lit else DUSK), sparkle(0, 0, 10, metal))


def pictures():
    yield from button("tarot_back", 150, 250, back)
    for number, card in enumerate(TRUMPS):
        yield Picture(f"tarot_{number:02}.png", 120, 200, trump(*card), zoom=ZOOM)
