"""Cages, each built for the creature that looks sadly out of it."""

import math

from artkit import (BLUE, CREAM, GOLD, GREEN, IRON, NAVY, NIGHT, PINK, RED, VIOLET, WALNUT, WHITE, WOOD, circle, iso,
                    path, polygon, rect, symmetric, taper)
from artkit.iso import left_face, project, right_face
from artkit.masonry import DRESSED, arch, round_band, round_courses
from artkit.ornaments import (CRESCENT, FOREST, SPRING_GREEN, STRAW, arc, blossom, crystal, disc, gold_star, leaf,
                              tassel)
from cast.centaurs import Deer, Knight
from cast.dragon import Dragon
from cast.enchantress import Enchantress
from cast.figure import Figure
from cast.griffin import Griffin
from cast.mage import Mage


def _cell(d, inside, captive, x, y=-14, bedding=None):
    """A dim inside, so that the captive stands out from the bars. `x` brings its face to the widest gap."""
    d.fill(inside, d.radial(NIGHT.light, NIGHT.base, NIGHT.shade), 0.92)
    with d.clipped(inside):
        if bedding:
            d.fill(disc(0, y, 76), bedding)
        with d.at(x, y):
            captive().draw(d)


def _padlock(d, x, y, metal=IRON):
    with d.at(x, y):
        d.tube("M-8 4C-10 -16 10 -16 8 4", IRON, 4, 4)
        d.piece(rect(-15, 2, 30, 26, 7), metal)
        d.fill(circle(0, 12, 4) + "M-2 14h4l1 8h-6Z", metal.outline)


def _near_rim(x, radius):
    """How far below its middle a level circle is at x."""
    return iso.SLOPE * math.sqrt(radius ** 2 - x ** 2)


def birdcage(d):
    d.shadow(94)
    iso.cylinder(d, 0, 0, 80, (0, 14), GOLD)
    _cell(d, "M-72 -14V-136Q-72 -190 0 -198Q72 -190 72 -136V-14A72 34 0 0 1 -72 -14Z", Mage, 7,
          bedding=RED.shifted(-0.5))
    for x in (-72, 72, -58, 58, -37, 37):
        dip = _near_rim(x, 72)
        d.tube(f"M{x} {dip - 14}V{dip * 0.3 - 136}Q{x} -190 0 -198", GOLD, 5.5, 3.6)
    for _ in d.both_sides():
        d.tube("M34 16C30 -22 6 -20 8 -6C9 2 20 0 19 -6", GOLD, 4, 3.2)
        d.tube("M24 -196C54 -222 74 -196 60 -186C52 -182 48 -194 56 -196", GOLD, 4.5, 3.4)
    d.tube(arc(0, -54, 72), GOLD, 5, 3.6)
    d.tube(arc(0, -14, 76), GOLD, 7, 4)
    d.tube(circle(0, -218, 10), GOLD, 6)
    d.piece("M-36 -186C-30 -216 30 -216 36 -186Q0 -172 -36 -186Z", GOLD)
    _padlock(d, 0, 4)


def briars(d):
    """Thorns that have closed over a stump."""
    d.shadow(98)
    for _ in d.both_sides():
        d.piece("M50 -14Q76 -6 96 12Q70 18 44 10Z", WALNUT.shifted(0.3))
    iso.cylinder(d, 0, 0, 74, (-2, 18), WALNUT.shifted(0.3), WOOD)
    d.line("M-52 10v12M-24 20v12M30 19v12M56 8v12", WALNUT.shade, 2)
    _cell(d, "M-68 -18C-104 -100 -52 -164 0 -192C52 -164 104 -100 68 -18A68 30 0 0 1 -68 -18Z", Dragon, 7, -16,
          WOOD.shifted(-0.3))
    for side in d.both_sides():
        for stem, width in (("M64 -10C112 -96 62 -166 -4 -196C-24 -206 -30 -224 -14 -228", 17),
                            ("M36 10C40 -30 66 -60 56 -110C50 -146 22 -170 4 -194", 14)):
            points = path(stem).points(6)
            for index, (x, y) in enumerate(points[1:6]):
                d.piece(path("M-6 0Q-1 -8 2 -19Q4 -8 6 0Z").at(x, y, turn=100 - 16 * index), CREAM, 3, "flat")
            d.piece(taper(stem, width, width * 0.8, width * 0.6, 4), FOREST, size="s")
        d.piece(taper(f"M62 {-46 + 8 * side}Q10 {-22 + 8 * side} -38 4", 10, 9, 6), FOREST.shifted(0.2), size="s")
        for x, y, turn in ((78, -46, 70), (54, -150, 40), (8, -196, 62), (58, 0, 100)):
            leaf(d, x, y, 32, turn)
    for x, y, radius in ((-66, -122, 13), (70, -84, 11), (0, -194, 14)):
        blossom(d, x, y, radius, RED)
    _padlock(d, 0, -4)


def wagon(d):
    """A showman's cart, with its barred side to the front."""
    u, v, bed, top = 56, 24, 26, 176
    iso.shadow(d, (-u - 8, u + 8), (-v - 10, v + 14))
    iso.box(d, (-u - 4, u + 4), (-v - 4, v + 4), (bed - 8, bed + 2), WALNUT.shifted(0.3))
    iso.box(d, (-u, u), (-v, v), (bed, top), WOOD.shifted(0.2))
    with d.mapped(right_face(u)):
        d.line("".join(f"M{x} {-bed}V{-top}" for x in (-15, 0, 15)), WOOD.outline, 1.6, 0.6)
        gold_star(d, 0, -104, 18)
    side = left_face(v)
    _cell(d, rect(7 - u, 6 - top, 2 * u - 14, top - bed - 14).mapped(side), Griffin, 0, -6)
    with d.mapped(side):
        for x in (-38, 38):
            d.tube(f"M{x} {-bed}V{-top}", IRON.shifted(-0.5), 4.5, 3.4)
        for x in (-13, 13):
            d.tube(f"M{x} {-bed}v-38", IRON.shifted(-0.5), 4.5, 3.4)
        d.tube(f"M{-u} {-bed - 38}H{u}", IRON.shifted(-0.5), 4.5, 3.4)
        for x in (-u, u - 9):
            d.piece(rect(x, -top, 9, top - bed, 2), WALNUT.shifted(0.3), 3.4, "flat")
    iso.board(d, "M-36 0Q-30 -28 0 -28Q30 -28 36 0Z", right_face(u + 8, z=top - 4), 2 * u + 16, WOOD,
              edge=RED.shifted(0.2))
    with d.mapped(left_face(v + 12, z=top - 4)):
        for index, x in enumerate(range(-u - 8, u, 16)):
            d.piece(f"M{x} 0h16c0 15 -16 15 -16 0Z", CREAM if index % 2 else GOLD, 3, "flat")
    for along in (-36, 36):
        with d.mapped(left_face(v + 8, along, 20)):
            d.tube("M-19 0H19M0 -19V19M-13 -13L13 13M-13 13L13 -13", GOLD, 3, 2.6)
            d.tube(circle(0, 0, 21), RED, 6)
            d.bead(0, 0, 5, GOLD)
    _padlock(d, *project(0, v + 6, bed + 22), GOLD)


def turret(d):
    """A dungeon tower with its portcullis half down."""
    d.shadow(96)
    round_courses(d, 76, 0, 147)
    doorway = arch(47, 142, base=24)
    d.piece(arch(56, 151, base=24), DRESSED, 4, "flat")
    _cell(d, doorway, Knight, 21, 30)
    with d.clipped(doorway):
        for x in (-36, -12, 12, 36):
            d.tube(f"M{x} 26V{-120 if abs(x) > 20 else -18}", BLUE.shifted(-0.4), 5, 3.4)
        d.tube("M-50 -18Q0 -10 50 -18M-50 8Q0 16 50 8", BLUE.shifted(-0.4), 5, 3.4)
    d.piece(round_band(80, -4, 10), DRESSED.shifted(-0.3), 4, "flat")
    cone = d.piece("M0 -250Q30 -186 90 -154A90 34 0 0 1 -90 -154Q-30 -186 0 -250Z", BLUE)
    with d.clipped(cone):
        for row, y in enumerate((-208, -188, -168, -148)):
            d.line("".join(f"M{x - 10} {y + 16 - x * x / 330}q10 15 20 0" for x in range(-90 + row % 2 * 10, 100, 20)),
                   NAVY.shade, 1.8, 0.6)
    d.bead(0, -250, 7, GOLD)
    _padlock(d, 0, -2, GOLD)


def bamboo(d):
    """Canes under a thatch of broad leaves."""
    cane = SPRING_GREEN
    d.shadow(94)
    iso.cylinder(d, 0, 0, 80, (0, 12), STRAW)
    _cell(d, "M-70 -12L-78 -190H78L70 -12A70 33 0 0 1 -70 -12Z", Deer, 21, -6, GREEN.shifted(-0.5))
    for x in (-70, 70, -46, 46, -16, 16):
        foot, top = _near_rim(x, 71) - 10, -180 if abs(x) > 20 else -34
        lean = (foot - top) * x / 1500
        d.tube(f"M{x} {foot}L{x + lean} {top}", cane, 9)
        for y in range(int(foot) - 26, top, -36):
            d.tube(f"M{x + lean * (foot - y) / (foot - top) - 4.5} {y}h9", cane.shifted(-0.5), 3, 2.6)
    d.tube(arc(0, -58, 74), STRAW, 6)
    d.line(arc(0, -58, 74), STRAW.outline, 5, 0.5, dash="0 9")
    for turn, length in ((-104, 106), (104, 106), (-124, 92), (124, 92), (-156, 62), (156, 62)):
        leaf(d, 0, -214, length, turn, GREEN.shifted(0.5 - turn / 400))
    blossom(d, 0, -216, 22, PINK)
    for _ in d.both_sides():
        tassel(d, 96, -182, PINK)
    _padlock(d, 0, -14)


def geode(d):
    """A spell of glass, held in claws of amethyst."""
    d.shadow(98)
    iso.cylinder(d, 0, 0, 70, (0, 14), NIGHT.shifted(0.6))
    for _ in d.both_sides():
        crystal(d, 44, -24, 130, VIOLET.shifted(-0.3), 22)
    stone = symmetric("M0 -232L70 -172L78 -70L46 -4L0 10")
    d.piece(stone, VIOLET, size="flat")
    _cell(d, stone, Enchantress, 7, -22)
    d.fill(stone, d.radial((0.55, VIOLET.light, 0), (1, VIOLET.light, 0.75), radius=0.56))
    for side in d.both_sides():
        d.fill(polygon([(0, -232), (70, -172), (78, -70), (52, -62), (48, -164)]),
               VIOLET.shade if side > 0 else WHITE, 0.4)
        d.line("M0 -228L48 -164L52 -62L0 6M48 -164L68 -171M52 -62L76 -70", VIOLET.light, 2.4, 0.9)
    d.fill("M-62 -150L-56 -156L-58 -96L-66 -100Z", WHITE, 0.8)
    for _ in d.both_sides():
        crystal(d, 58, 6, 70, VIOLET, 26)
        crystal(d, 32, 22, 58, VIOLET.shifted(0.3), 10)
    d.piece(CRESCENT.at(0, -232, 15), GOLD, 3.4, "flat")
    d.sparkle(-44, -188, 12)
    _padlock(d, 0, 0, GOLD)


CAGES = {"Yellow": birdcage, "Green": briars, "Brown": wagon, "Blue": turret, "LightGreen": bamboo, "Purple": geode}


def drawings():
    for colour, cage in CAGES.items():
        d = Figure(scale=1, rigged=False, sad=True)
        cage(d)
        yield f"Prison_{colour}", d.svg()
