"""Eyes, mouths and the face that people share, in a head's own units. The middle of the face is at x = -9."""

from typing import NamedTuple

from artkit import PINK, SKIN, WHITE, Material, circle, ellipse, taper
from artkit.ornaments import AQUA

TAN = Material("#ffd9ae", "#eeb07c", "#cf8458", "#6e3420")
LASH = "#34142a"
THROAT = "#7a1c30"
TONGUE = "#ff7f8a"

ROUND_FACE = ("M0 -42C26 -42 43 -26 43 -2C43 23 22 38 -6 38C-26 38 -43 29 -43 14C-43 7 -40 3 -40 -4"
              "C-41 -28 -24 -42 0 -42Z")
FINE_FACE = ("M0 -42C26 -42 42 -26 42 -2C42 22 14 40 -8 42C-20 41 -41 28 -41 12C-41 6 -39 3 -39 -4"
             "C-41 -28 -24 -42 0 -42Z")

# The upper and the lower lid of a right eye, from the inner corner round and back.
ROUND = ("M-10 3C-11 -15 10 -16 11 2", "C11 9 6 12 0 12C-6 12 -10 9 -10 3Z")
KEEN = ("M-10.5 4C-10 -11 8 -16 11.5 -1", "C11 8 6 11 0 11C-6 11 -10 9 -10.5 4Z")
MERRY = ("M-11 6C-12 -15 11 -16 12 6", "C8 9 4 8 0 8C-4 8 -8 9 -11 6Z")
SLY = ("M-11 4C-7 -5 4 -8 13 -5", "C12 5 6 10 0 10C-5 10 -9 8 -11 4Z")


class Gaze(NamedTuple):
    """A pair of eyes. The far one is foreshortened."""

    iris: Material
    lids: tuple = ROUND
    lashes: bool = False
    size: float = 1
    near: tuple = (12, 5)
    far: tuple = (-26, 4)

    @property
    def pivot(self):
        return (self.near[0] + self.far[0]) / 2, (self.near[1] + self.far[1]) / 2 + 3

    def draw(self, d):
        with d.at(*self.near, self.size):
            self._eye(d, -1.2)
        with d.at(*self.far, (0.78 * self.size, 0.95 * self.size), flip=True):
            self._eye(d, -0.2)

    def _eye(self, d, look):
        upper, lower = self.lids
        iris = self.iris
        d.line(upper + lower, LASH, 1.3, 0.55)
        d.fill(upper + lower, d.linear("#cfc8ec", WHITE, WHITE))
        with d.clipped(upper + lower):
            d.fill(ellipse(look, 0.5, 8.4, 11), iris.outline)
            d.fill(ellipse(look, 0.5, 7.5, 10.1), d.linear(iris.outline, iris.shade, iris.base, iris.light))
            d.fill(ellipse(look, -0.6, 4.3, 5.8), "#1c0c24")
            with d.upright(look, 0):
                d.fill(circle(-2.9, -3.4, 3) + circle(3.4, 4.6, 1.4), WHITE)
        d.fill(taper(upper, 0.8, 2.8, 3.4, 3, 1.2), LASH)
        if self.lashes:
            with d.at(y=-1 if self.lids == SLY else 0):
                d.fill("M5 -8Q11 -6 16 -11Q15 -6 13 -4.5L17 -4.5Q14 0 10 0Z", LASH)


def blush(d, near=(26, 21), far=(-34, 20), opacity=0.6):
    rose = d.radial((0.3, "#ff7d8c", 1), (1, "#ff7d8c", 0))
    d.fill(ellipse(*near, 11, 7.5), rose, opacity)
    d.fill(ellipse(*far, 7, 6.5), rose, opacity)


def tear(d, x, y):
    with d.at(x, y):
        d.piece("M0 0C-7 9 -4 13 0 13S7 9 0 0Z", AQUA, 2, "flat")


def open_mouth(d, shape, edge, tongue, teeth=None):
    d.line(shape, edge, 2)
    d.fill(shape, THROAT)
    with d.clipped(shape):
        d.fill(tongue, TONGUE)
        if teeth:
            d.fill(teeth, WHITE)


def laugh(d, skin):
    open_mouth(d, "M-15 23Q-8 25 0 22C-1 34 -13 35 -15 23Z", skin.outline, ellipse(-7, 32, 6, 4.2))


def grin(d, skin):
    open_mouth(d, "M-18 23Q-8 26 5 21C2 35 -15 36 -18 23Z", skin.outline, ellipse(-6, 33, 7, 3.6),
               "M-20 20H8L5 24Q-8 29 -20 25.5Z")


def smile(d, skin):
    d.fill(taper("M-17 24Q-8 32 2 23", 1, 2.4, 1), skin.outline)
    d.strands("M-12 31.5Q-8 33 -3 31", skin.shade, 1.6)


def lips(d, skin):
    d.fill("M-15 25Q-8 24 0 24C-2 33 -13 33 -15 25Z", PINK.tone(-0.7))
    d.fill(taper("M-17 24Q-8 30 2 23", 0.8, 2, 0.8), PINK.outline)
    d.glint(-8, 29.3, 2.4, 0.8, 0)


def ear(d, skin):
    d.piece("M37 4C46 -6 55 2 51 12Q47 21 37 20Z", skin, 3.4)
    d.strands("M42 7Q49 2 45 14", skin.tone(-1.3), 2)


def pointed_ear(d, skin, length=1):
    with d.at(38, 10, (length, 1)):
        d.piece("M0 -9Q14 -12 27 -21C27 -2 16 11 -1 11Z", skin, 3.4)
        d.fill("M4 -3Q13 -6 21 -12Q18 2 4 5Z", skin.tone(-1.1), 0.7)


def far_ear(d, draw, *details):
    """The ear that peeps out from behind the face."""
    with d.at(-7, -2, (0.8, 0.95), flip=True):
        draw(d, *details)


def brows(d, colour, width=2.6):
    worried = "M2 -17Q10 -10 23 -9M-18 -17Q-24 -11 -33 -10"
    d.strands(worried if d.sad else "M2 -13Q12 -19 23 -12M-18 -14Q-26 -19 -34 -12", colour, width, 1)


def bare_face(d, skin=SKIN, shape=ROUND_FACE):
    d.piece(shape, skin, size="s", paint=d.radial((0.25, skin.tone(0.7)), (0.75, skin.base), (1, skin.tone(-0.6)),
                                                 centre=(0.38, 0.58), radius=0.68))
    blush(d)


def face(d, brow, mouth=laugh, skin=SKIN, shape=ROUND_FACE, freckles=False):
    """All of a face but its eyes."""
    bare_face(d, skin, shape)
    brows(d, brow)
    d.strands("M-10 13Q-16 17.5 -9 19", skin.tone(-1.35), 1.9, 1)
    d.glint(-10, 15.4, 1.6, 1)
    if freckles:
        d.fill(sum(circle(x, y, 0.9) for x, y in ((20, 21), (25, 24), (28, 19.5), (-30, 21), (-35, 19.5))),
               skin.tone(-1.4))
    if d.sad:
        d.fill(taper("M-15 29Q-8 22 -1 29", 1.2, 2.4, 1.2), skin.outline)
        tear(d, 20, 16)
    else:
        mouth(d, skin)
