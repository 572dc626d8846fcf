"""The palette, the gilding and the small ornaments that medallions, backgrounds and panels share."""
import math

LETTERBOX = "#070a1c"
NIGHT = "#0b1030"
DUSK = "#161d4d"
PALE_GOLD = "#f6dc8e"
GOLD = "#d9ad4f"
BRONZE = "#9a7228"
IVORY = "#fff6dc"
LACQUER = "#8e1b1b"
SERIF = "EB Garamond 12"


def _stops(colours):
    return "".join(f'<stop offset="{n / (len(colours) - 1):.3f}" stop-color="{colour}"/>'
                   for n, colour in enumerate(colours))


def linear(name, *colours, slant=0):
    """A gradient of evenly spaced colours from top to bottom."""
    return f'<linearGradient id="{name}" x2="{slant}" y2="1">{_stops(colours)}</linearGradient>'


def radial(name, *colours, focus=(0.5, 0.5), reach=0.5):
    """A gradient of evenly spaced colours from the focus outward."""
    return f'<radialGradient id="{name}" cx="{focus[0]}" cy="{focus[1]}" r="{reach}">{_stops(colours)}</radialGradient>'


def blur(name, amount):
    return (f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{amount}"/></filter>')


GILDING = linear("gilding", IVORY, PALE_GOLD, GOLD, "#b8893a")


def place(body, x=0, y=0, scale=1, turn=0):
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale:.4f})">{body}</g>'


def paint(body, colour, opacity=1):
    """Colours the shapes and the lines in body."""
    return f'<g color="{colour}" fill="{colour}" opacity="{opacity:.3f}">{body}</g>'


def gilded(body):
    return f'{GILDING}<g fill="url(#gilding)">{body}</g>'


def polar(radius, degrees):
    """The point at an angle measured clockwise from the top."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def around(body, count):
    """Repeats body evenly round the origin."""
    return "".join(place(body, turn=360 * n / count) for n in range(count))


def through(points):
    """Path data that joins the points."""
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def line(path, width=1):
    return (f'<path d="{path}" fill="none" stroke="currentColor" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def shape(path):
    return f'<path d="{path}"/>'


def ring(radius, width=1):
    return f'<circle r="{radius}" fill="none" stroke="currentColor" stroke-width="{width}"/>'


def dot(x, y, radius):
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius:.2f}"/>'


def capsule(x, y, width, height, fill):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{height / 2}" fill="{fill}"/>'


def sparkle(x, y, radius):
    """A four-pointed star."""
    return place(shape("M0-10Q1.2-1.2 10 0Q1.2 1.2 0 10Q-1.2 1.2-10 0Q-1.2-1.2 0-10"), x, y, radius / 10)


def lettering(words, x, y, size, style="normal", spacing=0, anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="\'{SERIF}\'" font-size="{size}" font-style="{style}" '
            f'letter-spacing="{spacing}" text-anchor="{anchor}">{words}</text>')


def divider(half_width):
    """A tapering rule with a star in its middle, centred on the origin."""
    arm = shape(f"M24-.9L{half_width}-.2v.4L24 .9Z") + shape("M11 0l4-2.6 4 2.6-4 2.600Z")
    return around(arm, 2) + sparkle(0, 0, 7.5) + dot(0, 0, 2.2)
