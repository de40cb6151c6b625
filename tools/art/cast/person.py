"""The body that people and upright creatures share.

It is drawn 100 units from soles to neck, with its front along x = -7, and stretched to the character's build.
"""

import math
from typing import NamedTuple

from artkit import GOLD, SHADOW, SKIN, WALNUT, Material, ellipse, path, rect, taper

from .figure import Character, rounded


class Build(NamedTuple):
    width: float
    height: float
    head: float


class Sleeve(NamedTuple):
    """`cut` is "bell", "fitted", or "short" for a bare arm; a bare arm without cloth has no sleeve at all."""

    cloth: Material = None
    cut: str = "fitted"
    cuff: Material = None


GROWTH = (Build(0.8, 0.62, 0.92), Build(0.88, 0.8, 0.95), Build(0.98, 1.05, 0.98), Build(1.12, 1.32, 1.02))

BOOT = "M-8 -19H9Q12 -6 10 0Q0 6 -15 6C-25 5 -24 -7 -14 -8Q-8 -9 -8 -19Z"
SLIPPER = "M-7 -11H8Q12 -5 10 0Q0 6 -14 5C-24 4 -29 -5 -26 -14Q-20 -5 -7 -11Z"
_HAND = "M-3 -6Q2 -7 4 -11C7 -14 11 -11 9.5 -7C18 -6 18 8 8 8.5Q1 9 -3 6Z"


def arm(d, spine, sleeve, skin, holding=None):
    """An arm from shoulder to wrist. `holding(d)` draws upright round the middle of the fist."""
    spine, size = path(spine).mapped(d.matrix), d.matrix.scale
    points = spine.points()
    (x0, y0), (x, y) = points[-2:]
    angle = math.atan2(y - y0, x - x0)
    hand_size = size ** 0.5 if size < 1 else size
    with d.unmapped():
        if sleeve.cut == "short":
            d.piece(rounded(spine, 15 * size, 12 * size), skin, size="s")
            if sleeve.cloth:
                d.piece(ellipse(*points[1], 11.5 * size, 11 * size), sleeve.cloth, 4)
        else:
            d.piece(rounded(spine, 15 * size, 15 * size) + taper(spine, 15 * size, 19 * size, 30 * size)
                    if sleeve.cut == "bell" else rounded(spine, 16 * size, 14.5 * size), sleeve.cloth, size="s")
        wrist = (x, y, (hand_size, -hand_size if x < x0 else hand_size), math.degrees(angle))
        if sleeve.cut == "bell":
            with d.at(x, y, size, wrist[3]):
                d.piece(ellipse(0, 0, 7, 16.5), sleeve.cuff or sleeve.cloth, 3.4)
                d.fill(ellipse(1.5, 0, 4, 12), sleeve.cloth.outline)
        if holding:
            with d.at(x + 8 * size * math.cos(angle), y + 8 * size * math.sin(angle), size):
                holding(d)
        with d.at(*wrist):
            d.piece(_HAND, skin, 3.4)
            d.line("M11 -1.5H15M10.5 3H14", skin.tone(-1.4), 1.1)
            if sleeve.cuff and sleeve.cut != "bell":
                d.piece(rect(-7, -9, 8, 18, 3), sleeve.cuff, 3)


def robe(d, cloth, hem=-30, flare=32, trim=None, waist=23):
    """A tunic, dress or gown down to `hem`. Returns its outline."""
    edge = f"M{-flare} {hem - 5}Q{-flare * 0.2} {hem + 13} {flare + 3} {hem - 5}"
    middle = (hem - 62) / 2
    outline = d.piece(f"{edge}Q{flare - 1} {middle - 6} {waist + 1} -62Q26 -72 26 -82Q26 -98 13 -102H-13"
                      f"Q-25 -97 -24 -82Q-25 -72 {-waist} -62Q{3 - flare} {middle - 6} {-flare} {hem - 5}Z",
                      cloth, size="m")
    with d.clipped(outline):
        d.strands(f"M11 -54Q{flare * 0.5} {middle} {flare * 0.55} {hem + 2}"
                  f"M-15 -52Q{-flare * 0.55} {middle} {-flare * 0.6} {hem}", cloth.tone(-1.1), 3, 0.6)
        if trim:
            d.line(edge, trim.outline, 15, 0.5)
            d.line(edge, trim.base, 12.5)
            d.line(path(edge).at(0, -4), trim.light, 1.6)
        chin_shadow(d)
    return outline


def chin_shadow(d):
    d.fill(ellipse(0, -99, 30, 13), SHADOW, 0.22)


def front_panel(d, cloth, hem, spread=15, edge=GOLD):
    """The under-robe that shows down the front of an open one."""
    sides = f"M{-9 - spread} {hem + 1}Q-14 -50 -12 -98H0Q0 -50 {spread - 6} {hem + 4}"
    d.piece(sides + f"Q-8 {hem + 5} {-9 - spread} {hem + 1}Z", cloth, 2.4, "s")
    d.line(sides, edge.base, 3)


def belt(d, leather=WALNUT, buckle=GOLD, waist=24):
    d.piece(f"M{-waist} -65Q-4 -57 {waist + 1} -65L{waist + 3} -56Q-4 -47 {-waist - 1} -56Z", leather, 3)
    if buckle:
        with d.upright(-7, -56):
            d.piece(rect(-7, -6, 14, 12, 3), buckle, 2.6)
            d.fill(rect(-3, -2.4, 6, 5, 1), leather.shade)


def mantle(d, cloth, trim=None):
    """A short cape over the shoulders."""
    outline = d.piece("M-15 -104Q-30 -97 -31 -81Q-17 -73 -7 -88Q8 -68 34 -80Q32 -99 15 -104Z", cloth, 3.6)
    with d.clipped(outline):
        if trim:
            d.line("M-31 -81Q-17 -73 -7 -88Q8 -68 34 -80", trim.base, 6)
        chin_shadow(d)


def cape(d, cloth, hem=-14, flare=56, trim=None):
    edge = (f"M{-flare * 0.72} {hem - 10}Q-10 {hem + 2} {flare * 0.45} {hem - 3}"
            f"Q{flare * 0.78} {hem + 3} {flare} {hem - 16}")
    outline = d.piece(f"{edge}C{flare * 0.75} {hem / 2 - 50} 42 -90 18 -101H-16"
                      f"Q-34 -76 {-flare * 0.72} {hem - 10}Z", cloth, size="m")
    with d.clipped(outline):
        d.strands(f"M26 -76Q{flare * 0.6} {hem / 2 - 36} {flare * 0.66} {hem}", cloth.outline, 4, 0.45)
        if trim:
            d.line(edge, trim.base, 9)


def high_collar(d, cloth, trim=GOLD):
    """Stands up behind the head, so it is drawn with the cape."""
    shape = "M-18 -88Q-48 -90 -60 -112Q-44 -108 -30 -116L34 -118Q52 -110 72 -116Q58 -90 22 -86Z"
    with d.clipped(d.piece(shape, cloth, 4, "s")):
        d.line(shape, trim.base, 4.5)


class Person(Character):
    """Subclasses say what is worn and held; this class lays the parts in order."""

    skin = SKIN
    sleeve = None
    hose = WALNUT
    shoe = (BOOT, WALNUT)
    lift = 0  # height above the floor of those who hover or fly
    holding = None
    back_arm = "M-17 -86Q-30 -68 -51 -69"
    front_arm = "M22 -84Q33 -76 38 -61"

    @property
    def build(self):
        return GROWTH[self.level - 1]

    def clothes(self, d):
        raise NotImplementedError

    def tail(self, d):
        """A cape, coat tails, or whatever else trails behind."""

    def wing(self, d):
        """The right wing, with its root at 0,0."""

    def before_body(self, d):
        """Parts that lie between the body and the near arm."""

    def shoulder(self, d):
        """What is worn or held on the near arm."""

    def leg(self, d, x, y, shade):
        d.piece(rounded(f"M{x * 0.85} -42L{x} {y - 12}", 19, 14), self.hose.shifted(shade), size="s")
        shape, leather = self.shoe
        with d.upright(x, y):
            d.piece(shape, leather.shifted(shade + 0.3), 4)
            d.glint(-14, -3, 4, 1.6, -12, 0.5)

    def legs(self, d):
        for name, x, y, shade in (("leg_back", -13, -3, -0.4), ("leg_front", 14, 4, 0)):
            with d.limb(name, (x * 0.85, -42)):
                self.leg(d, x, y, shade)

    def draw(self, d):
        with d.limb("shadow"):
            d.shadow(30 + 26 * self.build.width, opacity=0.3 if self.lift else 0.4)
        self.draw_upright(d, 0, -self.lift)

    def draw_upright(self, d, x, y):
        width, height, head = self.build
        head_at = (x - 1, y - 100 * height - 31 * head, head)
        with d.at(x, y, (width, height)):
            for name, side in (("wing_back", -0.8), ("wing_front", 1)):
                with d.limb(name, (10 * side, -82)), d.upright(10 * side, -82), d.at(scale=(side, 1)):
                    self.wing(d)
            self.trail(d)
        self.put_hair(d, *head_at)
        with d.at(x, y, (width, height)):
            with d.limb("arm_back", (-17, -87)):
                arm(d, self.back_arm, self.sleeve, self.skin, None if d.sad else self.holding)
            self.legs(d)
            with d.limb("body", (0, -42)):
                self.clothes(d)
            self.before_body(d)
            with d.limb("arm_front", (22, -84)):
                arm(d, self.front_arm, self.sleeve, self.skin)
                self.shoulder(d)
        self.put_head(d, *head_at)

    def trail(self, d):
        with d.limb("tail", (0, -96)):
            self.tail(d)
