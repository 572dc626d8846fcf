"""What a drawing module hands to the renderer."""
from dataclasses import dataclass

from palette import SHARED_PAINTS
from shapes import element


@dataclass(frozen=True)
class Picture:
    """One file of assets/: SVG elements on a canvas measured in content units."""

    name: str
    width: float
    height: float
    body: str
    zoom: float = 2  # pixels to a content unit
    full_colour: bool = False  # a PNG that would show bands with a palette of 256 colours
    folder: str = "assets"  # where it goes, from the project's root

    def svg(self):
        return element("svg", element("defs", SHARED_PAINTS) + self.body, xmlns="http://www.w3.org/2000/svg",
                       width=self.width, height=self.height, viewBox=f"0 0 {self.width} {self.height}")


def button(name, width, height, draw):
    """The normal and the pressed picture of a button, from a function draw(pressed)."""
    return [Picture(f"{name}{suffix}.png", width, height, draw(pressed))
            for suffix, pressed in (("", False), ("a", True))]
