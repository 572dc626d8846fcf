"""Palmistry: an amethyst hand, with each of the seventeen lines and marks lit in gold in turn."""
from ornaments import sparkles
from palette import BRONZE, CREAM, GILT, GOLD, IVORY, PALE_GOLD, RUBY
from picture import Picture
from shapes import around, blurred, clipped, disc, group, line, linear, oval, place, ring, shape

WIDTH, HEIGHT = 246, 320
OUTLINE = (
    "M105 304C106 294 106 286 102 277C97 266 82 259 71 245C61 233 52 220 46 206"  # wrist and ball of the thumb
    "C41 196 34 189 29 179C25 170 19 164 15 157C11 148 19 141 28 144C40 148 48 158 54 168"  # thumb
    "C61 174 67 182 74 186C80 189 84 183 85 173C86 161 83 150 83 138"
    "C82 122 79 108 78 94C76 80 74 68 73 56C72 45 71 32 81 30C91 29 94 41 96 52"  # index
    "C99 64 103 76 105 90C108 102 109 114 112 124C113 128 117 127 117 122"
    "C117 108 116 94 117 80C117 66 118 52 119 38C119 26 120 12 130 12C140 12 141 26 141 38"  # middle finger
    "C142 52 143 66 143 80C143 95 142 110 143 123C143 128 147 128 148 124"
    "C150 112 150 100 153 87C155 74 158 62 160 50C162 40 164 27 174 28C184 30 182 43 181 53"  # ring finger
    "C180 66 179 79 178 91C176 105 173 120 172 132C172 137 175 138 177 134"
    "C181 126 183 117 187 109C191 100 194 93 198 85C201 77 206 68 213 71C220 74 218 84 215 92"  # little finger
    "C212 101 211 108 208 116C204 128 200 140 199 152C199 170 201 190 199 210C198 235 191 256 181 274"
    "C177 283 177 294 178 304Q141 313 105 304Z")
# Soft swellings as x, y, two radii and a turn.
MOUNTS = [(100, 228, 19, 32, -22), (178, 226, 12, 31, 8), (99, 145, 10, 11, 0), (129, 141, 10, 9, 0),
          (158, 144, 10, 9, 0), (185, 154, 8, 10, 0), (63, 200, 8, 19, -36), (140, 293, 22, 7, 0)]
PADS = [(83, 46, 5, 12, -7), (88, 76, 6, 11, -9), (95, 110, 7, 14, -8), (129, 29, 5, 13, 0), (129, 64, 6, 12, 0),
        (129, 102, 7, 15, 0), (171, 44, 5, 12, 9), (166, 75, 6, 11, 9), (160, 109, 6, 14, 9), (208, 83, 4, 9, 20),
        (200, 105, 5, 8, 21), (191, 128, 5, 10, 20), (31, 161, 6, 15, -38)]
JOINTS = ("M76 62Q86 62 96 58M80 92Q92 92 103 87M81 95Q92 95 102 91M86 130Q98 130 110 125"
          "M121 46Q130 48 140 46M119 80Q130 82 141 80M120 83.5Q130 85 140 83.5M119 123Q130 126 141 123"
          "M161 57Q170 61 179 60M155 88Q165 92 176 92M155 91.5Q165 95 175 95M150 126Q160 131 170 131"
          "M197 92Q204 97 212 97M188 112Q196 117 205 118M178 138Q187 144 198 145"
          "M34 183Q44 179 51 169M37 186Q46 182 52 174M59 222Q73 210 78 191M111 277Q141 285 174 277"
          "M112 284Q141 291 171 284")
FINE_CREASES = "M79 228Q88 221 94 211M85 239Q95 232 102 221M93 249Q102 243 108 233M180 228L194 231M177 240L190 244"
LIFE = "M86 171C112 180 131 204 133 232C134 248 131 261 125 271"
HEAD = "M86 168C116 173 152 187 181 210"
HEART = "M199 177C172 178 136 172 112 148"
FATE = "M144 271C143 230 137 180 130 134"
# Each topic's path, with the centre and radius of a ring for the marks that are too small to find without one.
MARKS = {
    "life": (LIFE, None),
    "head": (HEAD, None),
    "heart": (HEART, None),
    "fate": (FATE, None),
    "sun": ("M156 236C156 205 157 170 160 138", None),
    "Mercury": ("M149 267C163 232 177 190 186 152", None),
    "girdle of Venus": ("M115 133C122 164 164 168 174 142", None),
    "ring of Solomon": ("M85 140C95 147 108 142 113 129", (99, 137, 26)),
    "ring of Saturn": ("M116 129C121 143 139 143 145 130", (130, 134, 26)),
    "ring of Mercury": ("M174 140C177 152 188 157 198 152", (186, 147, 25)),
    "children": ("M183 164V152M189.5 164V151M196 164V153", (189, 159, 23)),
    "relationship": ("M199 158L185 157M199 166.5L180 165.5", (190, 162, 23)),
    "intuition": ("M186 250C164 230 164 188 189 164", None),
    "via lasciva": ("M186 246C170 230 138 234 119 254", None),
    "Mars": ("M87 183C106 193 119 211 120 233C121 243 119 251 116 258", None),
    "affection": ("M199 167Q188 168 177 164", (189, 166, 23)),
    "family": ("M58 223Q74 211 79 190", (70, 207, 29)),
}
# What some topics show besides their own line.
SETTINGS = {
    "children": line(MARKS["relationship"][0], GOLD, 1.6),
    "Mars": blurred(5, oval(98, 187, 13, 11, PALE_GOLD), oval(186, 196, 11, 15, PALE_GOLD), opacity=0.55),
}
# Skin from the fingertips down, then its light, its shadow and its creases.
AMETHYST = (("#7d64c8", "#6550b4", "#4c3a98"), "#c3aaf5", "#211663", "#281a68")
GILDED = (("#fbdf9c", "#f0c777", "#dba653"), CREAM, "#9a5c1c", "#8a5318")


def swellings(spots, colour):
    return "".join(place(x, y, oval(0, 0, rx, ry, colour), turn=turn) for x, y, rx, ry, turn in spots)


def aureole():
    return (place(123, 166, ring(117, GOLD, 0.9), ring(109, GOLD, 0.5), around(72, line("M0 111.5V114.5", GOLD, 0.7)),
                  opacity=0.5)
            + sparkles((44, 112, 7), (57, 92, 3.5), (216, 190, 5), (53, 243, 3)))


def bracelet():
    band = shape("M103 294Q141 304 180 294Q183 300 181 307Q141 319 102 307Q100 300 103 294Z", GILT)
    gems = [disc(141 + 13 * n, 306 - 0.6 * n * n, 2.2 if n else 4, RUBY) for n in range(-2, 3)]
    return band + line("M103 296.5Q141 306.5 180 296.5", BRONZE, 0.5) + "".join(gems)


def hand(tones):
    skin, light, shadow, crease = tones
    creases = LIFE + HEAD + HEART
    modelling = [
        blurred(8, oval(146, 204, 17, 34, shadow), opacity=0.42),
        blurred(8, swellings(MOUNTS, light), opacity=0.58),
        blurred(3, swellings(PADS, light), opacity=0.62),
        blurred(3, place(-2.5, -1, line(OUTLINE, shadow, 8)), opacity=0.65),
        blurred(2, line(creases, shadow, 3.5), line(JOINTS, shadow, 2), opacity=0.45),
        place(0.3, 1.1, line(creases + JOINTS, light, 0.8), opacity=0.4),
        line(creases, crease, 1.3, opacity=0.8), line(JOINTS, crease, 0.8, opacity=0.65),
        line(FATE + FINE_CREASES, crease, 0.7, opacity=0.28),
        blurred(1, place(1, 0.6, line(OUTLINE, "#ffd9b0", 2)), opacity=0.5),
    ]
    return group(linear("skin", *skin), shape(OUTLINE, "url(#skin)"),
                 clipped("hand", shape(OUTLINE), *modelling), line(OUTLINE, GOLD, 1.1), bracelet())


def lit_mark(topic):
    path, finder = MARKS[topic]
    width = 3.4 if finder else 4.6
    parts = [SETTINGS.get(topic, ""), blurred(5, line(path, "#ffae2e", 10), opacity=0.75)]
    if topic == "family":
        links = [(60, 221, -42), (66, 215, -50), (71.2, 208, -58), (75, 200.5, -66), (78, 192.5, -73)]
        parts += [place(x, y, oval(0, 0, 4.8, 2.8, "#6b3f2a", stroke=IVORY, stroke_width=1.9), turn=turn)
                  for x, y, turn in links]
    else:
        parts += [line(path, "#5a2c2a", width + 1.6, opacity=0.5), line(path, "#ffd45e", width),
                  line(path, "#fffdf0", width / 2)]
    if finder:
        *centre, radius = finder
        parts += [blurred(2, ring(radius, GOLD, 3, centre=centre), opacity=0.7),
                  ring(radius, PALE_GOLD, 1.4, centre=centre)]
    return group(*parts)


def pictures():
    yield Picture("hand.png", WIDTH, HEIGHT,
                  aureole() + blurred(3, line(OUTLINE, PALE_GOLD, 6), opacity=0.7) + hand(GILDED))
    for number, topic in enumerate(MARKS, 1):
        yield Picture(f"hand_{number}.png", WIDTH, HEIGHT, aureole() + hand(AMETHYST) + lit_mark(topic))
