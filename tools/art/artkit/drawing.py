"""A picture under construction: pieces are laid far to near, and each is outlined, graded, shaded and rim-lit."""

import math
from contextlib import contextmanager

from .materials import SHADOW, WARM_LIGHT, WHITE, Material
from .shapes import Matrix, circle, ellipse, number, path

# Game units and baked pixels per drawing unit, for each place a picture can be shown.
CASTLE = (0.352, 1)
BOARD = (0.512, 1.3)
INTERFACE = (1, 1.4)

OUTLINE = 5  # stroke width under the fill; half of it shows

# Blur and offset of the shade, then of the rim light, for small, middling and large pieces.
_FORMS = {"s": (0.6, -1.6, -2.4, 0.4, 0.9, 1.3), "m": (1.3, -4, -5.5, 0.7, 1.5, 2.2), "l": (2.6, -9, -10, 1, 2.2, 3.2)}
_FORM_FILTER = (
    '<feGaussianBlur in="SourceAlpha" stdDeviation="{0}"/><feOffset dx="{1}" dy="{2}" result="lit"/>'
    '<feFlood flood-color="{tint}"/><feComposite in2="lit" operator="out"/>'
    '<feBlend in2="SourceGraphic" mode="multiply" result="shaded"/>'
    '<feGaussianBlur in="SourceAlpha" stdDeviation="{3}"/><feOffset dx="{4}" dy="{5}" result="core"/>'
    '<feFlood flood-color="#fffbe6" flood-opacity=".5"/><feComposite in2="core" operator="out"/>'
    '<feComposite in2="shaded" operator="over"/><feComposite in2="SourceAlpha" operator="in"/>')
_SPARKLE = "M0 -1Q.14 -.14 1 0Q.14 .14 0 1Q-.14 .14 -1 0Q-.14 -.14 0 -1Z"


def _attributes(**values):
    """XML attributes from keywords: underscores become hyphens and None is left out."""
    return "".join(f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
                   for name, value in values.items() if value is not None)


def _stops(stops):
    """A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity)."""
    text = ""
    for i, stop in enumerate(stops):
        offset, colour, *opacity = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        alpha = _attributes(stop_opacity=opacity[0]) if opacity else ""
        text += f'<stop offset="{offset:.4g}" stop-color="{colour}"{alpha}/>'
    return text


class Drawing:
    """One picture, with 0,0 as its pivot and y down.

    `place` is CASTLE, BOARD or INTERFACE, and `scale` overrides its baked pixels per unit. Without a `view`
    (left, top, width, height) the view box fits what was drawn. `slices` are nine-slice borders (left, top, right,
    bottom). Wherever a shape is asked for, SVG path data, a Path or a list of corners will do.
    """

    def __init__(self, place=CASTLE, view=None, scale=None, slices=None, trim=True):
        self._root = _attributes(data_unit=f"{place[0]:g}", data_scale=scale or place[1],
                                 data_slice=slices and " ".join(map(number, slices)), data_trim=None if trim else "no")
        self._view = view
        self._defs = {}
        self._body = []
        self._extents = []
        self._clip_depth = 0
        self.matrix = Matrix()

    def svg(self):
        box = self._view or self._fitted_view()
        defs = "\n".join(f'<{tag} id="{name}"{rest}</{tag}>' for (tag, rest), name in self._defs.items())
        size = _attributes(viewBox=" ".join(map(number, box)), width=box[2], height=box[3])
        return (f'<svg xmlns="http://www.w3.org/2000/svg"{size}{self._root} stroke-linejoin="round" '
                f'stroke-linecap="round">\n<defs>\n{defs}\n</defs>\n' + "\n".join(self._body) + "\n</svg>\n")

    def _fitted_view(self):
        if not self._extents:
            raise ValueError("nothing was drawn, so the drawing needs a view")
        lefts, tops, rights, bottoms = zip(*self._extents)
        left, top = math.floor(min(lefts)) - 1, math.floor(min(tops)) - 1
        return left, top, math.ceil(max(rights)) + 1 - left, math.ceil(max(bottoms)) + 1 - top

    # Paints

    def define(self, tag, attributes, content):
        """Adds a definition, once however often it is asked for, and returns the `url(#...)` that names it."""
        name = self._defs.setdefault((tag, f"{attributes}>{content}"), f"d{len(self._defs)}")
        return f"url(#{name})"

    def linear(self, *stops, start=(0, 0), end=(0, 1)):
        """A gradient across a shape's box, top to bottom unless told otherwise."""
        return self.define("linearGradient", _attributes(x1=start[0], y1=start[1], x2=end[0], y2=end[1]), _stops(stops))

    def radial(self, *stops, centre=(0.5, 0.5), radius=0.5):
        return self.define("radialGradient", _attributes(cx=centre[0], cy=centre[1], r=radius), _stops(stops))

    def paint(self, stuff):
        """A material's base gradient; a colour or a gradient passes through."""
        if not isinstance(stuff, Material):
            return stuff
        return self.linear((0, stuff.light), (0.45, stuff.base), (1, stuff.tone(-0.75)), start=(0.2, 0), end=(0.7, 1))

    def form(self, material, size):
        """The filter that lays shade and rim light on a piece of size "s", "m" or "l"."""
        content = _FORM_FILTER.format(*_FORMS[size], tint="#b4b8e6" if material.cool else "#e6b0b4")
        return self.define("filter", ' x="-.2" y="-.2" width="1.4" height="1.4" color-interpolation-filters="sRGB"',
                           content)

    def blur(self, amount):
        return self.define("filter", ' filterUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000"',
                           f'<feGaussianBlur stdDeviation="{number(amount)}"/>')

    # Where things go

    @contextmanager
    def _with_matrix(self, matrix):
        outer, self.matrix = self.matrix, matrix
        yield
        self.matrix = outer

    def mapped(self, matrix):
        """Within the block every coordinate goes through `matrix`; light and stroke widths stay as they are."""
        return self._with_matrix(self.matrix @ matrix)

    def at(self, x=0, y=0, scale=1, turn=0, flip=False):
        return self.mapped(Matrix.placing(x, y, scale, turn, flip))

    def unmapped(self):
        """Within the block coordinates are the picture's own again."""
        return self._with_matrix(Matrix())

    def both_sides(self, axis=0):
        """`for side in d.both_sides():` runs the body as written (side 1) and mirrored (side -1)."""
        for side in (1, -1):
            with self.at(axis - side * axis, flip=side < 0):
                yield side

    @contextmanager
    def group(self, **attributes):
        self._body.append(f"<g{_attributes(**attributes)}>")
        yield
        self._body.append("</g>")

    def part(self, name, pivot, parent=None):
        """A moving part, baked by itself. Parts do not nest, and a figure that has any draws nothing outside them."""
        return self.group(id=name, data_pivot=" ".join(map(number, self.matrix(*pivot))), data_parent=parent)

    @contextmanager
    def clipped(self, shape):
        placed = self._place(shape)
        self._clip_depth += 1
        with self.group(clip_path=self.define("clipPath", "", f'<path d="{placed}"/>')):
            yield
        self._clip_depth -= 1

    def _place(self, shape, margin=0):
        placed = path(shape) if self.matrix == Matrix() else path(shape).mapped(self.matrix)
        if not self._view and not self._clip_depth:
            left, top, right, bottom = placed.bounds()
            self._extents.append((left - margin, top - margin, right + margin, bottom + margin))
        return placed

    # Marks

    def raw(self, markup):
        """SVG as it stands: neither mapped nor counted into a fitted view."""
        self._body.append(markup)

    def fill(self, shape, paint, opacity=None, blur=0, stroke=None, width=1.5, **extra):
        """A flat mark in a colour, a gradient or a material's gradient."""
        placed = self._place(shape, 3 * blur + (width / 2 if stroke else 0))
        style = _attributes(fill=self.paint(paint), opacity=opacity, stroke=stroke,
                            stroke_width=width if stroke else None, filter=self.blur(blur) if blur else None, **extra)
        self._body.append(f'<path d="{placed}"{style}/>')

    def line(self, shape, colour, width=1.5, opacity=None, blur=0, dash=None):
        self.fill(shape, "none", opacity, blur, colour, width, stroke_dasharray=dash)

    def piece(self, shape, material, outline=OUTLINE, size=None, paint=None):
        """A solid piece with outline, gradient, shade and rim light. Returns its Path, for clipping details to it.

        `size` picks the shading ("s", "m", "l", or "flat" for none, which renders far quicker); `paint` replaces
        the gradient.
        """
        placed = self._place(shape, outline / 2)
        if size is None:
            left, top, right, bottom = placed.bounds()
            span = math.sqrt((right - left) * (bottom - top))
            size = "flat" if span < 10 else "s" if span < 42 else "m" if span < 100 else "l"
        if outline:
            edge = _attributes(fill=material.outline, stroke=material.outline, stroke_width=outline)
            self._body.append(f'<path d="{placed}"{edge}/>')
        form = None if size == "flat" else self.form(material, size)
        self._body.append(f'<path d="{placed}"{_attributes(fill=paint or self.paint(material), filter=form)}/>')
        return path(shape)

    def tube(self, spine, material, width, outline=OUTLINE):
        """A round rod along an open path: rails, handles, ropes, stems."""
        placed, width = path(spine).mapped(self.matrix), width * self.matrix.scale
        with self.unmapped():
            if outline:
                self.line(placed, material.outline, width + outline)
            self.line(placed, material.shade, width)
            self.line(placed.at(-0.08 * width, -0.1 * width), material.base, 0.7 * width)
            self.line(placed.at(-0.16 * width, -0.2 * width), material.light, 0.26 * width, 0.85)

    @contextmanager
    def upright(self, x, y):
        """Within the block 0,0 is at x,y and the scale is kept, but nothing is sheared, turned or mirrored."""
        with self._with_matrix(Matrix.placing(*self.matrix(x, y), self.matrix.scale)):
            yield

    def bead(self, x, y, radius, material, outline=3):
        """A glossy ball: pearls, knobs, studs, berries."""
        paint = self.radial(material.light, material.base, material.shade, centre=(0.36, 0.3), radius=0.75)
        with self.upright(x, y):
            self.piece(circle(0, 0, radius), material, outline, "flat", paint)
            self.glint(-0.35 * radius, -0.42 * radius, 0.3 * radius, 0.18 * radius)

    # Light

    def shadow(self, rx, ry=None, x=0, y=0, opacity=0.4):
        """The soft shadow under whatever stands at x,y, nudged away from the light."""
        with self.upright(x, y):
            self.fill(ellipse(rx * 0.075, rx * 0.05, rx, ry or rx * 0.472),
                      self.radial((0.55, SHADOW, 1), (1, SHADOW, 0)), opacity)

    def glow(self, x, y, rx, ry=None, colour=WARM_LIGHT, opacity=0.9):
        self.fill(ellipse(x, y, rx, ry or rx), self.radial((0, colour, 1), (0.45, colour, 0.45), (1, colour, 0)),
                  opacity)

    def glint(self, x, y, rx, ry=None, turn=-35, opacity=0.8):
        self.fill(ellipse(x, y, rx, ry or rx * 0.45, turn), WHITE, opacity)

    def sparkle(self, x, y, radius, colour=WHITE, opacity=None):
        with self.upright(x, y):
            self.fill(path(_SPARKLE).at(scale=radius), colour, opacity)
