"""Cages, each with a small captive looking out between the bars. A captive's head is centred on 0,0."""

from artkit import (BLUE, CREAM, GINGER, GOLD, GREEN, IRON, NAVY, NIGHT, ORANGE, PINK, SKIN, SNOW, TEAL, VIOLET, WALNUT,
                    WHITE, WOOD, circle, ellipse, iso, rect, star, symmetric, taper)
from artkit.ornaments import AQUA, CRESCENT, FOREST, STRAW, arc, blossom, disc, dots, wing

from _catalogue import pictures
from _eggs import SPRING_GREEN

_HEAD = symmetric("M0 -30C24 -30 35 -14 35 4C35 22 18 30 0 30")
_TUNIC = symmetric("M0 24H14Q26 44 28 66Q14 72 0 72")


def _pleading_eyes(d, iris, brow):
    for side in d.both_sides():
        d.fill(ellipse(23, 16, 6, 4), PINK.base, 0.6)
        d.fill(ellipse(14, 4, 8.5, 10), WHITE, stroke=brow, width=1.4)
        d.fill(ellipse(13.5, 4.5, 6.8, 8.6), d.linear(iris.outline, iris.shade, iris.light))
        d.fill(ellipse(13.5, 3.6, 3.6, 4.8), NIGHT.outline)
        d.fill(circle(13.5 - 2.6 * side, 0, 2.8) + circle(13.5 + 2.8 * side, 8.5, 1.4), WHITE)
        d.line("M6 -1Q13 -9 23 0", brow, 2.4)
        d.line("M7 -14Q13 -9 21 -9", brow, 2)
    d.piece("M-22 14q-6 9 0 10q6 -1 0 -10Z", AQUA, 1.6, "flat")


def _child_face(d, hair, iris):
    d.piece(_HEAD, SKIN, size="s")
    d.piece("M-37 2C-44 -46 44 -46 37 2Q30 -8 26 -18Q14 -12 4 -21Q-10 -12 -24 -19Q-30 -8 -37 2Z", hair, 4)
    _pleading_eyes(d, iris, hair.outline)
    d.line("M-5 22Q0 17 5 22", SKIN.outline, 2)


def _ears(d, material):
    for _ in d.both_sides():
        d.piece("M30 -4Q44 -14 54 -12Q50 10 32 14Z", material, 4)


def _pointed_hat(d, cloth):
    with d.at(0, -26, turn=-6):
        d.piece(ellipse(0, 0, 48, 11), cloth)
        d.piece("M-27 -3Q-16 -48 10 -48Q26 -46 32 -30Q20 -38 15 -30L27 -3Q0 7 -27 -3Z", cloth)
        d.line("M-24 -7Q0 2 24 -7", GOLD.base, 6)


def _foal_body(d, coat, vest):
    d.piece(taper("M40 46Q56 44 54 66", 6, 13, 3), WALNUT, 4)
    d.piece(ellipse(12, 56, 34, 17), coat)
    for x in (-16, 4):
        d.piece(rect(x, 52, 13, 20, 5), coat, 4)
        d.fill(rect(x, 66, 13, 6, 2), WALNUT.shade)
    d.piece(symmetric("M0 24H14L18 48Q8 53 0 53"), vest, 4)


def mage(d):
    d.piece(_TUNIC, BLUE)
    d.line("M-22 52Q0 58 22 52", GOLD.base, 5)
    _ears(d, SKIN)
    _child_face(d, GINGER, WOOD)
    _pointed_hat(d, BLUE)
    d.fill(star(-2, -50, 8), GOLD.light)


def enchantress(d):
    for _ in d.both_sides():
        d.piece(taper("M28 -14Q48 16 34 50", 16, 24, 6), PINK)
    d.piece(_TUNIC, VIOLET)
    d.line("M-25 64Q0 72 25 64", SNOW.light, 4)
    _child_face(d, PINK, VIOLET)
    _pointed_hat(d, VIOLET)
    d.fill(CRESCENT.at(-2, -50, 8), SNOW.light)


def dragon(d):
    for _ in d.both_sides():
        d.piece("M18 40Q34 14 56 30Q48 36 50 48Q40 44 36 54Z", ORANGE, 4)
        d.piece("M30 -12 52 -20 46 -6 54 2 34 12Z", ORANGE, 4)
        d.piece(taper("M16 -24Q26 -36 22 -52", 14, 10, 2), CREAM, 4)
    d.piece(symmetric("M0 -48Q8 -38 8 -26"), ORANGE, 4)
    d.piece(ellipse(0, 48, 28, 25), TEAL)
    d.piece(ellipse(0, 52, 16, 19), CREAM, 2)
    d.piece(_HEAD, TEAL)
    d.fill(ellipse(0, 20, 16, 9), TEAL.light, 0.7)
    _pleading_eyes(d, ORANGE, TEAL.outline)
    d.fill(dots(((-4, 16), (4, 16)), 1.4), TEAL.outline)
    d.line("M-6 25Q0 20 6 25", TEAL.outline, 2)


def griffin(d):
    for _ in d.both_sides():
        with d.at(18, 42, 0.66):
            wing(d, WOOD.shifted(0.3))
        d.piece("M16 -24Q26 -46 40 -44Q42 -24 32 -12Z", SNOW, 4)
    d.piece(ellipse(0, 48, 28, 25), WOOD)
    d.piece(symmetric("M0 -44Q8 -38 8 -30C28 -28 37 -12 36 6Q38 22 28 34L20 30 12 42 0 35"), SNOW)
    _pleading_eyes(d, GOLD, WALNUT.outline)
    d.piece(symmetric("M0 10Q9 11 9 17Q6 25 0 30"), GOLD, 3)


def centaur(d):
    _foal_body(d, GINGER, NAVY)
    _ears(d, SKIN)
    d.piece("M-18 -26 -18 -44 -7 -36 0 -50 8 -36 20 -44 18 -26Z", WALNUT.shifted(0.3), 4)
    _child_face(d, WALNUT.shifted(0.3), BLUE)
    d.tube("M-34 -16Q0 -32 34 -16", NAVY, 5, 3)


def fawn(d):
    _foal_body(d, SPRING_GREEN, PINK)
    d.fill(dots(((28, 50), (36, 58), (25, 62)), 2.6), CREAM.light)
    for _ in d.both_sides():
        d.tube("M14 -28Q28 -36 28 -56M24 -38 38 -44", WOOD, 5, 4)
    _ears(d, SPRING_GREEN)
    _child_face(d, GOLD, GREEN)
    blossom(d, 24, -24, 10, PINK)


def _bar(d, x, metal):
    """One bar, from the near rim of the floor up into the dome."""
    dip = iso.SLOPE * (72 ** 2 - x * x) ** 0.5
    d.tube(f"M{x} {dip - 14}V{dip * 0.3 - 136}Q{x} -190 0 -198", metal, 5.5, 3.6)


def cage(d, metal, captive, hands):
    d.shadow(94)
    iso.cylinder(d, 0, 0, 80, (0, 14), metal)
    # A dim inside, so that the captive stands out from bars of its own colour.
    d.fill("M-72 -14V-136Q-72 -190 0 -198Q72 -190 72 -136V-14A72 34 0 0 1 -72 -14Z",
           d.radial(NIGHT.light, NIGHT.base, NIGHT.shade), 0.88)
    d.line("".join(f"M{x} -44V-146Q{x} -186 0 -198" for x in (-30, 0, 30)), metal.shade, 3.5, 0.5)
    d.fill(disc(0, -14, 71), STRAW.shifted(-0.5))
    with d.at(0, -88, 1.1):
        captive(d)
    for x in (-72, 72, -56, 56, -32, 32):
        _bar(d, x, metal)
    for x in (-11, 11):
        d.tube(f"M{x} 19V-20", metal, 5.5, 3.6)
    d.tube(arc(0, -54, 72), metal, 5, 3.6)
    d.tube(arc(0, -14, 76), metal, 7, 4)
    for _ in d.both_sides():
        d.bead(30, -44, 8, hands, 4)
    d.tube(circle(0, -218, 10), metal, 6)
    d.piece("M-36 -186C-30 -216 30 -216 36 -186Q0 -172 -36 -186Z", metal)
    d.tube("M-8 4C-10 -16 10 -16 8 4", IRON, 4, 4)
    d.piece(rect(-15, 2, 30, 26, 7), IRON)
    d.fill(circle(0, 12, 4) + "M-2 14h4l1 8h-6Z", IRON.outline)


CAGES = {
    "Yellow": (GOLD, mage, SKIN),
    "Green": (FOREST, dragon, TEAL),
    "Brown": (WALNUT.shifted(0.5), griffin, GOLD),
    "Blue": (BLUE, centaur, SKIN),
    "LightGreen": (GREEN.shifted(0.4), fawn, SKIN),
    "Purple": (VIOLET, enchantress, SKIN),
}


def drawings():
    for colour, details in CAGES.items():
        yield from pictures(f"Prison_{colour}", cage, *details)
