"""The colours and the shaded paints that the pictures share."""
from shapes import linear, radial

WHITE = "#fff"
BLACK = "#000"
SHADOW = "#03040f"
LETTERBOX = "#070a1c"
NIGHT = "#0b1030"
DUSK = "#161d4d"
PORCELAIN = "#fffdf3"
CREAM = "#fffbe6"
IVORY = "#fff6dc"
GLINT = "#fff0b8"
PALE_GOLD = "#f6dc8e"
GOLD = "#d9ad4f"
OLD_GOLD = "#b3852f"
BRONZE = "#9a7228"
DARK_BRONZE = "#8a6120"
CARMINE = "#a51f2b"
LACQUER = "#8e1b1b"

GILDING = "url(#gilding)"  # the upright sheen of emblems and lettering
GILT = "url(#gilt)"  # the warmer, slanting sheen of objects and frames
RUBY = "url(#ruby)"
BONE = "url(#bone)"
PLAQUE = "url(#plaque)"
CANDLELIGHT = "url(#candlelight)"

# Every Picture carries these definitions.
SHARED_PAINTS = "".join([
    linear("gilding", IVORY, PALE_GOLD, GOLD, "#b8893a"),
    linear("gilt", GLINT, PALE_GOLD, GOLD, OLD_GOLD, towards=(0.35, 1)),
    linear("ruby", "#d8404a", CARMINE, "#66101c", towards=(0.5, 1)),
    linear("bone", PORCELAIN, IVORY, "#e6d3a6", towards=(0.6, 1)),
    radial("plaque", "#34308c", "#1e2062", "#10143c", centre=(0.42, 0.32), reach=0.85),
    radial("candlelight", "#ffe9a8e6", "#ffd87880", "#f6c45c2b", "#f6c45c00"),
])
