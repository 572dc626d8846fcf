"""The SVG primitives that every picture is built from.

Each gives a string of SVG, so parts are joined with + or group(). Further keywords become SVG attributes.
A part that is given no colour takes that of the paint() round it. Angles are degrees, clockwise.
"""
import math

INHERITED = "currentColor"
SERIF = "'EB Garamond 12'"
SMALL_SERIF = "EB Garamond"  # the sturdier cut, made for small print
BLUR_REACH = 2000  # from the origin; farther than any canvas, so that no blur is cut off


def element(tag, content="", **attributes):
    """An SVG element. Underscores in attribute names become hyphens; attributes that are None are left out."""
    def spell(value):
        return round(value, 4) if isinstance(value, float) else value

    listed = "".join(f' {name.replace("_", "-")}="{spell(value)}"'
                     for name, value in attributes.items() if value is not None)
    return f"<{tag}{listed}>{content}</{tag}>"


def polar(radius, degrees):
    """The point at an angle from the top."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def through(points):
    """Path data that joins the points."""
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def shape(path, fill=None, **style):
    return element("path", d=path, fill=fill, **style)


def line(path, colour=INHERITED, width=1, **style):
    return shape(path, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                 **style)


def oval(x, y, rx, ry, fill=None, **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def disc(x, y, radius, fill=None, **style):
    return oval(x, y, radius, radius, fill, **style)


def ring(radius, colour=INHERITED, width=1, centre=(0, 0)):
    return disc(*centre, radius, "none", stroke=colour, stroke_width=width)


def box(x, y, width, height, fill=None, corner=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **style)


def lettering(x, y, size, text, fill=None, font=SERIF, anchor="middle", **style):
    return element("text", text, x=x, y=y, font_size=size, font_family=font, text_anchor=anchor, fill=fill, **style)


def group(*parts, **style):
    return element("g", "".join(parts), **style)


def paint(colour, *parts, opacity=None):
    """Colours those of the parts that have no colour of their own."""
    return group(*parts, color=colour, fill=colour, opacity=opacity)


def place(x, y, *parts, turn=0, scale=1, **style):
    """The parts, scaled and turned about their origin, which is then moved to x, y."""
    return group(*parts, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale:.4f})", **style)


def turned(degrees, *parts):
    return place(0, 0, *parts, turn=degrees)


def around(count, *parts):
    """The parts repeated evenly round the origin."""
    return "".join(turned(360 * n / count, *parts) for n in range(count))


def mirrored(*parts):
    """The parts together with their reflection in the line x = 0."""
    return group(*parts) + group(*parts, transform="scale(-1 1)")


def blurred(radius, *parts, **style):
    name = f"blur{radius}"
    blur = element("filter", element("feGaussianBlur", stdDeviation=radius), id=name, filterUnits="userSpaceOnUse",
                   x=-BLUR_REACH, y=-BLUR_REACH, width=2 * BLUR_REACH, height=2 * BLUR_REACH,
                   color_interpolation_filters="sRGB")
    return blur + group(*parts, filter=f"url(#{name})", **style)


def clipped(name, outline, *parts):
    """The parts, cut to an outline element; the name must be that outline's own within the picture."""
    return element("clipPath", outline, id=name) + group(*parts, clip_path=f"url(#{name})")


def masked(name, mask, *parts):
    """The parts, showing where the mask is white; the name must be that mask's own within the picture."""
    return element("mask", mask, id=name) + group(*parts, mask=f"url(#{name})")


def _stops(colours):
    return "".join(element("stop", offset=n / (len(colours) - 1), stop_color=colour)
                   for n, colour in enumerate(colours))


def linear(name, *colours, towards=(0, 1)):
    """Defines url(#name): evenly spaced colours from a shape's top left corner, by default straight down."""
    return element("linearGradient", _stops(colours), id=name, x2=towards[0], y2=towards[1])


def radial(name, *colours, centre=(0.5, 0.5), reach=0.5):
    """Defines url(#name): evenly spaced colours from the centre outward, measured in shares of the shape."""
    return element("radialGradient", _stops(colours), id=name, cx=centre[0], cy=centre[1], r=reach)
