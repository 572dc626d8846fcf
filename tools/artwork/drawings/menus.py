"""The medallions of the menu bar, the sign hub and the start menu."""
from emblems import drawn, engraved, sun
from medallion import BLUE, RED, framed, medallion, medallion_button
from ornaments import sparkle
from shapes import place

BUTTONS = [  # picture, side, emblem, enamel
    ("home", 160, "home", BLUE),
    ("chinski", 160, "yin_yang", RED),
    ("info", 160, "info", BLUE),
    ("powrot", 160, "back", BLUE),
    ("milosny", 170, "heart", BLUE),
    ("ogolny", 170, "profile", BLUE),
    ("ciasteczko", 160, "cookie", BLUE),
    ("iching", 250, "hexagram", RED),
    ("start_biedronka", 120, "ladybug", BLUE),
    ("start_chien_tung", 120, "sticks", RED),
    ("start_domino", 120, "dominoes", BLUE),
    ("start_fusy", 120, "teacup", BLUE),
    ("start_geomancja", 120, "geomancy", BLUE),
    ("start_atlantydy", 120, "trident", BLUE),
    ("start_horoskop_egipski", 120, "horus", BLUE),
    ("start_biorytm", 120, "waves", BLUE),
    ("start_chiromancja", 120, "palm", BLUE),
    ("advert_close", 120, "close", BLUE),
]


def love_cookie():
    return (place(0, 15, drawn("cookie"), scale=0.84) + place(0, -37, drawn("heart"), scale=0.4)
            + sparkle(-29, -28, 6) + sparkle(29, -28, 6))


def pictures():
    for name, side, emblem, enamel in BUTTONS:
        yield from medallion_button(name, side, drawn(emblem), enamel)
    yield from medallion_button("start_ciasteczkomilosne", 120, love_cookie())
    yield from medallion_button("horoskop", 160, sun())
    yield from medallion_button("przyjazn", 170, engraved("🤝", 3.7), emblem_scale=0.7)
    # Tarot has two normal pictures, which share one pressed picture.
    yield framed("tarot", 160, medallion(drawn("cards")))
    yield framed("tarota", 160, medallion(drawn("cards"), emblem_scale=0.7))
    yield framed("tarotaa", 160, medallion(drawn("cards"), pressed=True))
