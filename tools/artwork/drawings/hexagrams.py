"""The 64 hexagrams of the I Ching, in gold on a dark plaque."""
from ornaments import sparkle
from palette import DUSK, GOLD, NIGHT, OLD_GOLD, PALE_GOLD
from picture import Picture
from shapes import around, box, line, linear, place

# Lines from the bottom up, 1 for a whole line: heaven, thunder, water, mountain, earth, wind, fire, lake.
TRIGRAMS = ["111", "100", "010", "001", "000", "011", "101", "110"]
# King Wen numbers: a row for each lower trigram, a column for each upper one.
KING_WEN = [
    [1, 34, 5, 26, 11, 9, 14, 43],
    [25, 51, 3, 27, 24, 42, 21, 17],
    [6, 40, 29, 4, 7, 59, 64, 47],
    [33, 62, 39, 52, 15, 53, 56, 31],
    [12, 16, 8, 23, 2, 20, 35, 45],
    [44, 32, 48, 18, 46, 57, 50, 28],
    [13, 55, 63, 22, 36, 37, 30, 49],
    [10, 54, 60, 41, 19, 61, 38, 58],
]
SPANS = {"1": [(36, 88)], "0": [(36, 37), (87, 37)]}  # left edge and length of a line's pieces


def plaque():
    corner = line("M-66-44V-54Q-54-54-54-66H-44M-44-66H44", GOLD, 0.8) + sparkle(-63, -63, 4.5, PALE_GOLD)
    return (linear("lacquer", "#2c2a7c", DUSK) + linear("bar", "#fff3c4", PALE_GOLD, GOLD, OLD_GOLD)
            + linear("rim", PALE_GOLD, OLD_GOLD) + box(4, 4, 152, 152, NIGHT, 17)
            + box(7, 7, 146, 146, "url(#lacquer)", 14, stroke="url(#rim)", stroke_width=3)
            + place(80, 80, around(4, corner)))


def bars(lines):
    return "".join(box(left, 117 - 17 * row + drop, length, 11, fill, 2)
                   for row, kind in enumerate(lines) for left, length in SPANS[kind]
                   for drop, fill in ((2, NIGHT), (0, "url(#bar)")))


def pictures():
    for lower, numbers in zip(TRIGRAMS, KING_WEN):
        for upper, number in zip(TRIGRAMS, numbers):
            yield Picture(f"yi_{number:02}.gif", 160, 160, plaque() + bars(lower + upper))
