"""A drawing on which whole motifs are placed, outlines and shading shrinking and growing with them."""

from artkit import INTERFACE, SHADOW, WHITE, Drawing, ellipse

from .outlines import twinkle

ACROSS = {"start": (0, 0), "end": (1, 0)}
SLANT = {"start": (0.2, 0), "end": (0.7, 1)}


class Easel(Drawing):
    def fill(self, *mark, edge=None, **style):
        """As the kit's, and `edge` lays an outline under the fill."""
        if edge:
            style.update(stroke=edge, paint_order="stroke")
        super().fill(*mark, **style)

    def placed(self, x=0, y=0, scale=1, turn=0):
        """Unlike `at`, this scales line widths and shading too."""
        return self.group(transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({scale:.3f})")

    def put(self, motif, x=0, y=0, scale=1, turn=0, **options):
        with self.placed(x, y, scale, turn):
            motif(self, **options)

    def light(self, x, y, radius, colour, opacity=1, squash=1):
        """A glow with no visible rim."""
        fade = self.radial((0, colour), (0.45, colour, 0.45), (0.75, colour, 0.12), (1, colour, 0))
        self.fill(ellipse(x, y, radius, radius * squash), fade, opacity)

    def shine(self, x, y, radius, colour=WHITE):
        self.light(x, y, radius, colour, 0.6)
        self.fill(twinkle(x, y, radius), colour)

    def rests(self, y, radius, x=0):
        """The shadow under something that is seen nearly from the front."""
        self.shadow(radius, radius * 0.24, x, y)

    def lifted(self, drop=3):
        """Gives everything inside one soft shadow."""
        return self.group(filter=self.define(
            "filter", ' x="-.3" y="-.3" width="1.6" height="1.7" color-interpolation-filters="sRGB"',
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{drop / 2}"/>'
            f'<feOffset dx="{drop / 3:.1f}" dy="{drop}" result="cast"/>'
            f'<feFlood flood-color="{SHADOW}" flood-opacity=".5"/>'
            '<feComposite in2="cast" operator="in" result="shadow"/>'
            '<feComposite in="SourceGraphic" in2="shadow" operator="over"/>'))


def paint(motif, width, height, corner=None, place=INTERFACE, **settings):
    """The SVG text of one motif. The pivot is central unless the view's top left `corner` is given."""
    easel = Easel(place, (*(corner or (-width / 2, -height / 2)), width, height), **settings)
    motif(easel)
    return easel.svg()
