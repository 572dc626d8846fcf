"""A fortune cookie with its slip; pressed, it cracks in two."""
from ornaments import glow, sparkles, specks
from palette import BONE, CARMINE, SHADOW
from picture import button
from shapes import SMALL_SERIF, blurred, clipped, group, lettering, line, oval, place, radial, shape

LEFT = ("M172 46C132 32 84 50 56 92C42 113 35 134 41 146C58 174 98 200 128 204C140 205 144 193 147 178"
        "C151 152 155 128 166 106L171 90L165 76L174 62Z")
RIGHT = ("M168 45C210 42 250 70 269 110C278 129 281 144 274 154C257 176 226 196 202 198C190 199 186 188 182 174"
         "C177 150 170 128 160 108L168 90L162 76L171 62Z")
PAINTS = radial("hollow", "#3d1c08", "#8f4e18")
SHEEN, LEFT_SHADE, RIGHT_SHADE = "#fff6d6", "#c47a2a", "#b4681f"
DOUGH, TOASTED, CRUST = "#f2bf68", "#9c5217", "#ffe9b4"


def lobe(name, outline, *shading):
    return (shape(outline, DOUGH)
            + clipped(name, shape(outline), *shading, specks(name, 260, 36, 40, 245, 165, "#c8863a", 0.6)))


def left_half():
    mouth = "M42 140C66 142 112 172 131 201C102 204 52 172 42 140Z"
    return group(lobe("left", LEFT, blurred(8, line("M164 104Q146 150 138 204", TOASTED, 17), opacity=0.75),
                      blurred(8, line("M150 36Q60 50 36 140", LEFT_SHADE, 15), opacity=0.8),
                      blurred(8, line("M132 70Q104 88 92 124", SHEEN, 24), opacity=0.75),
                      blurred(3, line("M44 134C70 138 114 166 134 198", LEFT_SHADE, 8), opacity=0.6),
                      blurred(2, line("M160 104Q152 88 136 80", TOASTED, 3), opacity=0.4)),
                 shape(mouth, "url(#hollow)"), line(mouth, "#dc9a45", 5.5),
                 place(-0.4, -1, line(mouth, CRUST, 2), opacity=0.85))


def right_half():
    mouth = "M275 147C252 148 216 172 199 195C224 197 264 172 275 147Z"
    return group(lobe("right", RIGHT, blurred(8, line("M162 106Q180 150 188 200", "#7d3c0e", 22), opacity=0.8),
                      blurred(8, line("M190 38Q264 60 282 146", RIGHT_SHADE, 18), opacity=0.8),
                      blurred(8, line("M202 76Q224 94 232 124", SHEEN, 19), opacity=0.65),
                      blurred(3, line("M274 141C250 143 214 167 196 192", RIGHT_SHADE, 8), opacity=0.6),
                      blurred(2, line("M170 106Q178 90 192 84", TOASTED, 3), opacity=0.4)),
                 shape(mouth, "url(#hollow)"), line(mouth, "#d18d3a", 5.5),
                 place(0.4, -1, line(mouth, CRUST, 2), opacity=0.75))


def slip():
    return group(shape("M-42-11Q0-14 46-10V12Q0 8-42 11Z", BONE, stroke="#cdb78a", stroke_width=0.5),
                 lettering(6, 3.5, 14, "Good luck", CARMINE, SMALL_SERIF, font_style="italic"))


def cookie(lit):
    ground = (PAINTS + glow(160, 122, 156, 116, 0.9 if lit else 0.35)
              + blurred(8, oval(160, 204, 104, 10, SHADOW), opacity=0.6))
    if lit:
        crumbs = [place(x, y, shape("M-4-2L1-4L5 1L-1 4Z", "#eab560"), turn=7 * x, scale=size)
                  for x, y, size in ((158, 150, 1.2), (170, 176, 0.8), (152, 196, 1), (168, 208, 1.3), (164, 36, 0.8))]
        scene = [glow(163, 90, 70), place(158, 82, slip(), turn=-4),
                 place(-16, 42, left_half(), turn=-9, scale=0.84), place(68, -2, right_half(), turn=9, scale=0.84),
                 *crumbs]
    else:
        inner_fold = shape("M160 96L142 160Q164 118 186 160Z", "#8a4814")
        scene = [inner_fold, right_half(), left_half(),
                 clipped("outside", shape("M200 196C217 173 252 150 276 148H320V240H200Z"),
                         place(263, 189, slip(), turn=33))]
    return group(ground, *scene, sparkles((44, 52, 8), (66, 30, 4), (278, 56, 6)))


def pictures():
    yield from button("ciastko", 320, 240, cookie)
