"""Outlines of Symbola's characters, centred on the origin and fitted into a circle of radius 50."""
import functools
import math
import re
import subprocess

from shapes import INHERITED, place, shape

ZODIAC = "♈♉♊♋♌♍♎♏♐♑♒♓"
TEXT_STYLE = "\ufe0e"  # asks for the plain character, never a colour emoji
CENTRING_STEPS = 200


@functools.cache
def _outline(character):
    """The character's path data, and the centre and radius of the smallest circle round it."""
    page = ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300">'
            f'<text x="50" y="200" font-family="Symbola" font-size="100">{character}{TEXT_STYLE}</text></svg>')
    traced = subprocess.run(["rsvg-convert", "-f", "svg"], input=page.encode(), stdout=subprocess.PIPE, check=True)
    path = re.search(r' d="([^"]+)"', traced.stdout.decode())[1]
    points = [(float(x), float(y)) for x, y in re.findall(r"([\d.]+) ([\d.]+) (?=[A-Z])", path)]
    x, y = points[0]
    for step in range(2, CENTRING_STEPS):
        far_x, far_y = max(points, key=functools.partial(math.dist, (x, y)))
        x, y = x + (far_x - x) / step, y + (far_y - y) / step
    return path, (x, y), max(math.dist(point, (x, y)) for point in points)


def _fitted(character, body):
    _, (x, y), radius = _outline(character)
    return place(0, 0, place(-x, -y, body), scale=50 / radius)


def glyph(character, weight=0):
    """The character as the font draws it, made bolder by weight."""
    path = _outline(character)[0]
    return _fitted(character, shape(path, stroke=INHERITED, stroke_width=weight, stroke_linejoin="round"))


def silhouette(character):
    """The character with all its holes filled."""
    return _fitted(character, "".join(shape("M" + contour) for contour in _outline(character)[0].split("M")[1:]))
