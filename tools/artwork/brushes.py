"""The paints and strokes that the illustrations share: objects, cards, landscapes and the palm."""
import math
import random

from picture import Picture

NIGHT, INDIGO = "#0b1030", "#161d4d"
PALE_GOLD, GOLD, BRONZE, IVORY = "#f6dc8e", "#d9ad4f", "#9a7228", "#fff6dc"
GILT, PLAQUE, RUBY, BONE = "url(#gilt)", "url(#plaque)", "url(#ruby)", "url(#bone)"
BLUR_RADII = (0.5, 1, 2, 3, 5, 8)


def element(tag, content="", **attributes):
    """An SVG element; underscores in attribute names become hyphens."""
    def spell(value):
        return round(value, 2) if isinstance(value, float) else value

    listed = " ".join(f'{name.replace("_", "-")}="{spell(value)}"' for name, value in attributes.items())
    return f"<{tag} {listed}>{content}</{tag}>"


def group(*parts, **style):
    return element("g", "".join(parts), **style)


def place(x, y, *parts, turn=0, scale=1, **style):
    return group(*parts, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale})", **style)


def mirrored(*parts):
    """The parts together with their reflection in the line x = 0."""
    return group(*parts) + group(*parts, transform="scale(-1 1)")


def around(count, *parts):
    """The parts repeated evenly round the origin."""
    return "".join(place(0, 0, *parts, turn=360 * n / count) for n in range(count))


def shape(path, fill, **style):
    return element("path", d=path, fill=fill, **style)


def line(path, colour=PALE_GOLD, width=1, **style):
    return shape(path, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                 **style)


def oval(x, y, rx, ry, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def disc(x, y, radius, fill, **style):
    return oval(x, y, radius, radius, fill, **style)


def ring(x, y, radius, colour=GOLD, width=1, **style):
    return disc(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def box(x, y, width, height, fill, corner=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **style)


def lettering(x, y, size, text, fill=PALE_GOLD, **style):
    return element("text", text, x=x, y=y, font_size=size, font_family="EB Garamond", text_anchor="middle", fill=fill,
                   **style)


def blurred(radius, *parts, **style):
    """The parts, softened by one of BLUR_RADII."""
    return group(*parts, filter=f"url(#blur{radius})", **style)


def clipped(name, outline, *parts):
    """The parts, cut to an outline element; the name must be that outline's own within the picture."""
    return element("clipPath", outline, id=name) + group(*parts, clip_path=f"url(#{name})")


def stops(colours):
    return "".join(element("stop", offset=n / (len(colours) - 1), stop_color=colour)
                   for n, colour in enumerate(colours))


def linear(name, *colours, towards=(0, 1)):
    return element("linearGradient", stops(colours), id=name, x2=towards[0], y2=towards[1])


def radial(name, *colours, centre=(0.5, 0.5), reach=0.5):
    return element("radialGradient", stops(colours), id=name, cx=centre[0], cy=centre[1], r=reach)


def glow(x, y, rx, ry=None, opacity=1):
    return oval(x, y, rx, ry or rx, "url(#glow)", opacity=opacity)


def star(x, y, radius, points=5, waist=0.42, fill=GILT, **style):
    corners = []
    for n in range(2 * points):
        reach, angle = radius * (waist if n % 2 else 1), math.pi * n / points
        corners.append(f"{x + reach * math.sin(angle):.2f} {y - reach * math.cos(angle):.2f}")
    return shape(f"M{' '.join(corners)}Z", fill, **style)


def sparkle(x, y, radius, fill=PALE_GOLD):
    return place(x, y, shape("M0-1Q.12-.12 1 0Q.12 .12 0 1Q-.12 .12-1 0Q-.12-.12 0-1Z", fill), scale=radius)


def sparkles(*spots):
    return "".join(sparkle(*spot) for spot in spots)


def crescent(x, y, radius, turn=0, fill=GILT):
    """A moon whose horns point to the right before it is turned."""
    return place(x, y, shape("M5-8.66A10 10 0 1 0 5 8.66A8.8 8.8 0 0 1 5-8.66Z", fill), turn=turn, scale=radius / 10)


def specks(seed, count, left, top, width, height, colour=IVORY, largest=0.7):
    """Scattered dots: stars, sand or crumbs."""
    chance = random.Random(seed)
    return "".join(disc(left + chance.random() * width, top + chance.random() * height,
                        largest * chance.uniform(0.35, 1), colour, opacity=chance.uniform(0.3, 0.9))
                   for _ in range(count))


PAINTS = "".join([
    linear("gilt", "#fff0b8", PALE_GOLD, GOLD, "#b3852f", towards=(0.35, 1)),
    linear("ruby", "#d8404a", "#a51f2b", "#66101c", towards=(0.5, 1)),
    linear("bone", "#fffdf3", IVORY, "#e6d3a6", towards=(0.6, 1)),
    radial("plaque", "#34308c", "#1e2062", "#10143c", centre=(0.42, 0.32), reach=0.85),
    radial("glow", "#ffe9a8e6", "#ffd87880", "#f6c45c2b", "#f6c45c00"),
])


def illustration(name, width, height, *parts, zoom=2):
    """A Picture whose parts may use the shared paints and blurs."""
    blurs = "".join(element("filter", element("feGaussianBlur", stdDeviation=radius), id=f"blur{radius}",
                            filterUnits="userSpaceOnUse", x=-width, y=-height, width=2 * width, height=2 * height,
                            color_interpolation_filters="sRGB") for radius in BLUR_RADII)
    return Picture(name, width, height, element("defs", PAINTS + blurs) + "".join(parts), zoom)


def button(name, width, height, draw, zoom=2):
    """The normal and the pressed picture of a button, from a function draw(lit)."""
    return [illustration(f"{name}{suffix}.png", width, height, draw(lit), zoom=zoom)
            for suffix, lit in (("", False), ("a", True))]
