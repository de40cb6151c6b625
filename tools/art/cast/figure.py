"""A drawing made of moving parts, and what every character has in common."""

from contextlib import contextmanager

from artkit import CASTLE, Drawing, circle, path, taper

_OUTLINE = 4.4
_DEEPER = {"s": "m", "m": "l"}
_ROOTS = ("shadow", "body", "leg_back", "leg_front")
_ON_THE_HEAD = ("eyes", "hair")


class Figure(Drawing):
    """Fine lines grow with the shapes here, so one head serves at any size; `ink` thickens outline and shade.

    A figure that is not `rigged` is one flat picture. A `sad` one gives every face a frown and a tear.
    """

    def __init__(self, place=CASTLE, scale=1.3, ink=1, rigged=True, sad=False, **settings):
        super().__init__(place, scale=scale, **settings)
        self.ink, self.rigged, self.sad = ink, rigged, sad

    def line(self, shape, colour, width=1.5, *style, **more):
        super().line(shape, colour, width * self.matrix.scale, *style, **more)

    def piece(self, shape, material, outline=_OUTLINE, size=None, paint=None):
        if self.ink > 1:
            size = _DEEPER.get(size, size)
        return super().piece(shape, material, outline * self.ink, size, paint)

    def tube(self, spine, material, width, outline=3.6):
        super().tube(spine, material, width, outline * self.ink)

    def strands(self, spines, colour, width=2.4, opacity=0.8):
        """Strokes that thin out at both ends: folds, locks, shine. Each M of `spines` starts one."""
        self.fill(sum(taper("M" + spine, 0, 0.8 * width, width, 0.8 * width, 0) for spine in spines.split("M")[1:]),
                  colour, opacity)

    def fading_upwards(self, solid, gone):
        """A block that melts away between two heights, so that a leg grows out of the body without an outline."""
        top, bottom = self.matrix(0, gone)[1], self.matrix(0, solid)[1]
        ramp = self.define("linearGradient", f' gradientUnits="userSpaceOnUse" x2="0" y1="{top:.1f}" y2="{bottom:.1f}"',
                           '<stop stop-color="#000"/><stop offset="1" stop-color="#fff"/>')
        area = 'x="-400" y="-600" width="800" height="800"'
        return self.group(mask=self.define("mask", f' maskUnits="userSpaceOnUse" {area}',
                                           f'<rect {area} fill="{ramp}"/>'))

    @contextmanager
    def limb(self, name, pivot=(0, 0)):
        """A moving part, hung on its usual parent and left out if nothing is drawn in it."""
        if not self.rigged:
            yield
            return
        start = len(self._body)
        with self.part(name, pivot, None if name in _ROOTS else "head" if name in _ON_THE_HEAD else "body"):
            yield
        if len(self._body) == start + 2:
            del self._body[start:]


def rounded(spine, *widths):
    """A taper with round ends, which hides a joint at any angle."""
    points = path(spine).points()
    return taper(spine, *widths) + circle(*points[0], widths[0] / 2) + circle(*points[-1], widths[-1] / 2)


class Character:
    """Someone with a head. A head is drawn round its own centre, about 85 units across, with the neck at 0,32."""

    gaze = None
    tilt = 3

    def __init__(self, level=1):
        self.level = level

    def by_level(self, *choices):
        return choices[self.level - 1]

    def draw(self, d):
        raise NotImplementedError

    def head(self, d):
        raise NotImplementedError

    def hair(self, d):
        """Whatever belongs to the head but hangs behind the body."""

    def put_hair(self, d, x, y, scale):
        with d.at(x, y, scale, self.tilt), d.limb("hair"):
            self.hair(d)

    def put_head(self, d, x, y, scale):
        with d.at(x, y, scale, self.tilt):
            with d.limb("head", (0, 32)):
                self.head(d)
            with d.limb("eyes", self.gaze.pivot):
                self.gaze.draw(d)

    def svg(self):
        d = Figure()
        self.draw(d)
        return d.svg()
