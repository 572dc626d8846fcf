"""What a drawing module hands to the renderer."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Picture:
    """One file of assets/: SVG elements on a canvas measured in content units."""

    name: str
    width: float
    height: float
    body: str
    zoom: float = 2  # pixels to a content unit
    full_colour: bool = False  # a PNG that would show bands with a palette of 256 colours

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">{self.body}</svg>')
