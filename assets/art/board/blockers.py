"""What stands in a cell instead of a piece."""

from _cell import cell, raised
from artkit import (CREAM, GINGER, GOLD, GREEN, IRON, NIGHT, ORANGE, RED, TEAL, VIOLET, WALNUT, WHITE, WOOD,
                    Material, circle, ellipse, path, polygon, rect, ring_points, symmetric)
from motifs.crystals import CUTS
from motifs.outlines import CRESCENT, LEAF, arch, lobes, ring_of_lobes, slab


def _crate(e, wood, braces=()):
    e.piece(slab(88, 88, 6), wood.shifted(-0.55), size="s")
    e.line("M-17 -40V40M0 -40V40M17 -40V40", wood.outline, 1.6, 0.6)
    e.line("M-26 -22v12M-9 8v14M9 -26v10M25 10v12", wood.light, 1.2, 0.45)
    for turn in braces:
        e.piece(slab(102, 15).at(turn=turn), wood, 3, "s")
    for board in (rect(-44, -44, 15, 88, 3), rect(29, -44, 15, 88, 3), rect(-44, -44, 88, 15, 4),
                  rect(-44, 29, 88, 15, 4)):
        e.piece(board, wood, 3, "s")
    e.line("M-22 -37H2M10 -35H22M-18 37H14", wood.shade, 1.2, 0.7)


def _rivets(e, reach, radius=2.8):
    for x in (-reach, reach):
        for y in (-reach, reach):
            e.bead(x, y, radius, IRON, 1.8)


def _iron_corners(e):
    for turn in range(0, 360, 90):
        e.piece(path("M-46 -41Q-46 -46 -41 -46H-20V-32Q-30 -30 -32 -20H-46Z").at(turn=turn), IRON, 3.5, "s")
    _rivets(e, 37)


def box_1(e):
    _crate(e, WOOD.shifted(0.35), (-45,))
    _rivets(e, 36.5, 2)


def box_2(e):
    _crate(e, WOOD.shifted(-0.1), (45, -45))
    _iron_corners(e)


def box_3(e):
    _crate(e, WALNUT)
    e.piece(slab(91, 17, 2), IRON, 3.5, "s")
    e.piece(slab(17, 91, 2), IRON, 3.5, "s")
    _iron_corners(e)
    e.piece(circle(0, 0, 15), GOLD, 3.5)
    e.bead(0, 0, 6, GOLD, 2)
    for x, y in ring_points(0, 0, 35, 35, 4):
        e.bead(x, y, 2.6, IRON, 1.8)


def box_99(e):
    steel = IRON.shifted(-0.35)
    e.piece(slab(89, 89, 9), steel, size="s")
    e.fill("M-41 -41H41L28 -28H-28V28L-41 41Z", WHITE, 0.4)
    e.fill("M41 41H-41L-28 28H28V-28L41 -41Z", IRON.outline, 0.35)
    e.piece(slab(56, 56, 4), steel, 2, "s")
    e.line("M-20 6L6 -20M-20 19L19 -20", WHITE, 4, 0.35)
    _rivets(e, 35, 4)


def painted_box(e, colour):
    cut = CUTS[colour]
    _crate(e, cut.paint)
    e.piece(polygon(cut.corners, 4).at(scale=0.6), CREAM._replace(outline=cut.paint.outline), 4.5, "s")
    _rivets(e, 36.5, 2.4)


def _toadstool(e, cap):
    e.piece("M-11 0C-12 14 -22 26 -17 36Q0 45 18 36C22 26 12 14 12 0Z", CREAM)
    e.fill(ellipse(0, 13, 13, 5), "#b87850", 0.55)
    e.piece(ellipse(0, 3, 35, 9), CREAM)
    e.line("M-24 6L-14 3M-10 10L-6 3M10 10L6 3M24 6L14 3", "#c8905a", 1.3)
    e.piece("M-41 -3C-40 -24 -20 -41 2 -40C24 -39 41 -22 41 -3Q40 6 28 4Q0 -1 -28 4Q-41 7 -41 -3Z", cap)
    for spot in ((-22, -14, 8, 6.5, -40), (5, -27, 9, 6, 5), (25, -12, 6, 7.5, -25), (1, -9, 5.5, 4)):
        e.fill(ellipse(*spot), e.linear(WHITE, "#ffe0c8"))
    e.line("M-27 -25Q-20 -33 -11 -35", WHITE, 3, 0.7)


def mushrooms(e, count):
    """One toadstool for each hit left."""
    clumps = {1: [(0, 5, 0.9, 0, RED)], 2: [(-12, -2, 0.82, -8, RED), (22, 17, 0.6, 12, ORANGE)],
              3: [(0, -10, 0.86, 0, RED), (-25, 20, 0.54, -14, VIOLET), (25, 19, 0.56, 14, ORANGE)]}
    e.piece(ring_of_lobes(30, 3, 9, 6, 0, 38), GREEN.shifted(-0.3), 4, "s")
    for x, y, scale, turn, cap in clumps[count]:
        e.put(_toadstool, x, y, scale, turn, cap=cap)


def bell(e):
    e.piece(slab(88, 88, 12), TEAL.shifted(-0.8), size="s")
    e.fill(arch(0, 40, 74, 78), e.linear(TEAL.outline, TEAL.tone(-1.4)))
    e.bead(0, 32, 7.5, ORANGE, 4)
    e.piece(symmetric("M0 -30C21 -30 22 -10 24 4Q26 14 33 20H0"), GOLD)
    e.piece("M-33 17Q0 13 33 17Q38 23 33 28Q0 32 -33 28Q-38 23 -33 17Z", GOLD, 4, "s")
    e.glint(-13, -8, 9, 2.8, -75)
    for _ in e.both_sides():
        e.piece("M0 -32C8 -48 26 -46 23 -33Q20 -22 0 -32Z", RED, 4)
    e.bead(0, -32, 5.5, RED)


def crow(e):
    plume = Material("#9aa4e8", "#4c4c9c", "#2c2868", "#120c30")
    e.fill(circle(2, -3, 42), e.radial((0.5, "#fffbe0"), (1, "#ffd88a")), edge="#b9804a", width=3)
    e.piece(rect(-44, 30, 88, 15, 7), WOOD, 4, "s")
    e.piece(LEAF.at(37, 22, 0.5, 30), GREEN, 3)
    e.piece("M16 4L46 -10L42 2L47 8L22 24Z", plume)
    body = path("M-30 -16C-32 -44 8 -48 14 -20C34 -8 34 30 0 31C-26 31 -34 8 -30 -16Z")
    e.piece("M-12 -36Q-14 -47 -5 -48Q-7 -43 -3 -41Q1 -48 8 -45Q2 -41 2 -33Z", plume, 4)
    e.piece(body, plume)
    e.fill(ellipse(-14, 13, 12, 14, -15), plume.light, 0.55)
    e.piece("M2 -4C18 -10 30 6 32 20Q24 21 21 17Q18 23 11 20C0 16 -3 4 2 -4Z", plume.shifted(-0.3), 3.5)
    e.piece("M-24 -23Q-40 -23 -47 -10Q-36 -5 -22 -8Q-19 -16 -24 -23Z", GOLD, 4)
    e.line("M-44 -11L-24 -14", GOLD.outline, 1.4)
    e.fill(ellipse(-9, -22, 9, 10.5), WHITE, edge=plume.outline, width=2.5)
    e.fill(ellipse(-11, -21, 5.2, 6.5), NIGHT.outline)
    e.fill(circle(-13, -24, 2.2), WHITE)
    e.tube("M-11 30v6M-6 31v6M6 31v6M11 30v6", ORANGE, 3, 3)


def rip_stone(e):
    slate = Material("#e4e4f8", "#b0b0d4", "#7c78ac", "#352c60")
    e.piece(arch(5, 36, 64, 79), slate.shifted(-1))
    e.piece(arch(-2, 36, 62, 80), slate)
    e.line(arch(-2, 32, 48, 69), slate.shade, 1.8)
    e.light(-2, -12, 24, "#d08cff", 0.7)
    e.fill(CRESCENT.at(-1, -12, 0.38), VIOLET.shade, edge="#f0d8ff", width=2)
    e.line("M-16 12H12M-11 20H7M22 -32L14 -25L18 -19", slate.tone(-1.4), 2.4)
    e.piece(slab(82, 13, 4, 37), slate.shifted(-0.4), 4, "s")
    e.fill(lobes([(-35, 36, 10), (-23, 40, 7), (35, 37, 9), (25, 41, 6)]), e.linear("#f0dcff", "#b484ec"),
           edge=VIOLET.shade, width=2.5)


def amber(e):
    resin = Material("#ffe070", "#ffa51e", "#e0600e", "#70280a")
    lump = polygon([(-36, -44), (24, -45), (45, -26), (44, 32), (28, 45), (-32, 44), (-45, 24), (-44, -28)], 16)
    e.piece(lump, resin)
    with e.clipped(lump):
        e.light(8, 20, 40, "#fff3a0", 0.9)
    with e.at(2, 3, turn=24):
        for _ in e.both_sides():
            e.fill(ellipse(15, -8, 15, 6, -18) + ellipse(13, 4, 12, 5, 20), GINGER.shade, 0.5)
        e.fill(ellipse(0, 6, 3.6, 21) + circle(0, -16, 5.5), GINGER.outline, 0.75)
    e.line(circle(-25, 24, 4) + circle(28, -22, 3) + circle(30, 22, 2.2), "#fff3c0", 1.5, 0.9)
    e.line("M-35 -8V-22Q-34 -33 -22 -35H-8", WHITE, 5, 0.8)


def amber_2(e):
    """A cluster of sea-green cells, to differ from the amber in shape as well as colour."""
    e.piece(slab(84, 84, 22), TEAL.shifted(-1.1), size="s")
    for x, y, radius in [*((u, v, 17) for u, v in ring_points(0, 0, 30, 31, 6, 0)), (0, 0, 18)]:
        e.piece(polygon(ring_points(x, y * 1.08, radius, radius * 1.1, 6), 4), TEAL.shifted(0.15), 3.5, "s")
        e.light(x + 2, y + 6, 11, "#e0fff0", 0.8)
        e.glint(x - 5, y - 8, 5, 2.2)


def candle(e):
    e.tube(circle(33, 22, 8), GOLD, 4.5, 4)
    e.piece(ellipse(0, 34, 36, 10), GOLD)
    e.fill(ellipse(0, 32, 27, 5.5), "#c8740e")
    e.piece("M-20 -10L-21 30Q0 39 21 30L20 -10Z", CREAM)
    e.fill("M-22 -11Q0 -21 22 -11Q25 2 21 10Q15 14 14 5Q10 -1 7 5Q7 20 0 20Q-6 20 -6 6Q-9 0 -13 4Q-16 11 -22 6Z",
           "#fffef8",
           edge="#c89858", width=3)
    e.fill(ellipse(0, -10, 15, 4), "#ffd884")
    e.line("M0 -10Q-1 -16 2 -20", WOOD.outline, 2.8)


def candle_flame(e):
    e.light(0, -29, 27, "#ffb040", 0.9)
    e.fill("M2 -50C3 -39 13 -35 12 -25C11 -13 -11 -13 -12 -25C-12 -35 -1 -38 2 -50Z", e.linear("#ff6a1e", "#ffc52e"),
           edge="#b8400e", width=2.6)
    e.fill("M1 -36C8 -27 7 -18 0 -18C-8 -18 -7 -27 1 -36Z", "#fffac8")


def candle_lit(e):
    with e.lifted(4):
        candle(e)
    candle_flame(e)


def drawings():
    for motif in (box_1, box_2, box_3, box_99, bell, crow, rip_stone, amber, amber_2, candle):
        yield motif.__name__, raised(motif)
    for motif in (candle_flame, candle_lit):
        yield motif.__name__, cell(motif)
    for colour in CUTS:
        yield f"box_{colour}", raised(painted_box, colour=colour)
    for count in (1, 2, 3):
        yield f"mushroom_{count}", raised(mushrooms, count=count)
