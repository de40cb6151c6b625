"""Sofas. From the fourth on they are two tiles wide, centred on u = -50."""

from artkit import (BLUE, CREAM, GOLD, GREEN, IRON, NAVY, ORANGE, PINK, RED, SNOW, TEAL, VIOLET, WALNUT, WOOD, circle,
                    ellipse, iso, rect, symmetric)
from artkit.ornaments import FOREST, HEART, blossom, halo, jewel, leaf, tassel
from artkit.iso import left_face, project, right_face

from _catalogue import family
from _joinery import (boards, bun_foot, claw_leg, cushion, dais, framed_back, half_sheared, legs, panel, pillow,
                      rolled_arm, spread, studs, tufts)


def log_bench(d):
    iso.shadow(d, (-42, 42), (-20, 20))
    for u in (-25, 25):
        iso.cylinder(d, u, 0, 17, (0, 20), WALNUT)
    end = right_face(42, z=38)
    iso.board(d, "M-18 0C-18 26 18 26 18 0Z", end, 84, WOOD.shifted(0.8), edge=WALNUT.shifted(0.5))
    with d.mapped(end):
        d.line("M-11 1C-11 16 11 16 11 1M-4 1C-4 7 4 7 4 1", WOOD.shade, 1.3)
    with d.mapped(iso.floor(38)):
        d.fill(rect(-42, -17, 84, 34, 2), WOOD.shifted(0.7), stroke=WALNUT.outline)
        boards(d, (-40, 40), (-16, 16), 2, WOOD.shifted(0.6))
    leaf(d, -40, -36, 18, -50)


def garden_bench(d):
    iso.shadow(d, (-44, 44), (-24, 24))

    def ironwork(u):
        with d.mapped(right_face(u)):
            d.tube("M26 0Q14 -16 20 -34L25 -80M-24 0Q-12 -14 -20 -30H18", IRON.shifted(-0.7), 6)
            d.tube("M22 -58Q0 -50 -16 -56C-30 -60 -28 -40 -18 -36", IRON.shifted(-0.7), 6)

    ironwork(-38)
    for z in (46, 64):
        iso.board(d, rect(-45, -14, 90, 14, 4), left_face(-20, z=z), 4, GREEN, 4)
    for v in (-17, -3, 11):
        iso.box(d, (-45, 45), (v, v + 11), (30, 36), GREEN, 3, outline=4)
    ironwork(38)


def cosy_settle(d):
    iso.shadow(d, (-46, 46), (-28, 28))
    cheek = "M-26 0V-52C-26 -66 -8 -56 0 -66C6 -76 8 -94 26 -96V0Z"
    iso.board(d, cheek, right_face(-39), 7, WOOD)
    plane = left_face(-20)
    iso.board(d, symmetric("M0 -112C18 -112 22 -98 40 -98V0H0"), plane, 6, WOOD)
    with d.mapped(plane):
        d.line("M-24 -96V-40M24 -96V-40", WOOD.shade, 1.4)
        d.piece(HEART.at(0, -92, 10), RED, 2.4)
    iso.box(d, (-39, 40), (-20, 24), (4, 32), WOOD)
    with d.mapped(left_face(24)):
        panel(d, rect(-32, -25, 64, 15, 3), WOOD.shifted(-0.2))
    cushion(d, (-39, 42), (-20, 27), (31, 44), RED)
    pillow(d, *project(-18, -8, 58), 15, CREAM, 18)
    iso.board(d, cheek, right_face(46), 7, WOOD)


def _seat_cushions(d, count, z, cloth):
    edges = spread(-126, 28, count + 1)
    for left, right in zip(edges, edges[1:]):
        cushion(d, (left - 1, right + 1), (-22, 36), (z - 1, z + 16), cloth)


def plump_sofa(d):
    iso.shadow(d, (-140, 40), (-36, 36))
    legs(d, (-128, 28), (-26, 26), (0, 14), WOOD, bun_foot)
    iso.box(d, (-138, 38), (-34, 33), (11, 32), ORANGE, 9)
    for u in (-90, -10):
        plane = left_face(-20, u, 32)
        iso.board(d, symmetric("M0 -68C32 -68 42 -64 42 -42V0H0"), plane, 14, ORANGE)
        with d.mapped(plane):
            tufts(d, [(-14, -42), (14, -42)], ORANGE)
    rolled_arm(d, -133, (-24, 30), (30, 60), ORANGE, ORANGE, CREAM, 14)
    _seat_cushions(d, 2, 32, ORANGE.shifted(0.3))
    pillow(d, *project(-104, -2, 62), 18, TEAL, 14)
    rolled_arm(d, 34, (-24, 30), (30, 60), ORANGE, ORANGE, CREAM, 14)


def rose_chaise(d):
    iso.shadow(d, (-140, 40), (-36, 36))
    legs(d, (-128, 28), (-25, 25), (0, 28), SNOW, claw_leg)
    iso.box(d, (-138, 38), (-33, 33), (24, 36), SNOW, 12)
    studs(d, (-132, 38), (-28, 33), 30, GOLD.base)
    plane = left_face(-26, -50, 36)
    framed_back(d, "M-84 0V-60C-88 -112 -30 -112 -6 -76C12 -52 34 -62 52 -50C66 -40 66 -16 66 0Z", plane, SNOW, PINK,
                [(-56, -70), (-30, -66), (-42, -48), (-14, -44), (12, -38), (38, -32)], 9)
    rolled_arm(d, -132, (-24, 30), (36, 78), SNOW, PINK, GOLD, 15)
    cushion(d, (-126, 39), (-24, 35), (35, 53), PINK, 20)
    pillow(d, *project(-104, 6, 68), 17, CREAM, -10)
    with d.mapped(plane):
        leaf(d, -50, -100, 24, -80)
        leaf(d, -46, -100, 26, 84)
        blossom(d, -48, -101, 13, RED)


def emerald_couch(d):
    iso.shadow(d, (-144, 44), (-38, 38))
    legs(d, (-130, 30), (-27, 27), (0, 30), GOLD, claw_leg)
    claw_leg(d, -50, 27, (0, 30), GOLD)
    iso.box(d, (-140, 40), (-35, 35), (25, 39), GOLD)
    studs(d, (-140, 40), (-35, 35), 32, RED.base)
    plane = left_face(-27, -50, 39)
    buttons = [(x, y) for y, reach in ((-78, 24), (-56, 60), (-36, 48)) for x in range(-reach, reach + 1, 24)]
    framed_back(d, symmetric("M0 -112C26 -112 34 -98 42 -84C58 -100 94 -92 88 -56L86 0H0"), plane, GOLD, FOREST,
                buttons, 10)
    with d.mapped(plane):
        d.piece(symmetric("M0 -136Q9 -132 9 -122Q24 -128 26 -112Q14 -102 0 -102"), GOLD)
        jewel(d, 0, -116, 8, RED)
    rolled_arm(d, -134, (-24, 31), (39, 74), GOLD, FOREST, GOLD, 11)
    _seat_cushions(d, 3, 39, FOREST.shifted(0.3))
    for u, turn in ((-108, 10), (6, 26)):
        pillow(d, *project(u, -6, 70), 16, RED, turn)
    rolled_arm(d, 35, (-24, 31), (39, 74), GOLD, FOREST, GOLD, 11)


def _peacock_feather(d, length, turn):
    with d.at(turn=turn):
        d.piece(symmetric(f"M0 0C8 {-length * 0.4} 34 {26 - length} 0 {-length}"), TEAL, size="s")
        d.line(f"M0 -20V{40 - length}", GOLD.base, 1.6)
        d.piece(ellipse(0, 30 - length, 11, 15), GOLD, 2, "flat")
        d.fill(ellipse(0, 32 - length, 7.5, 10), BLUE)
        d.fill(circle(0, 34 - length, 4.4), NAVY.outline)


def peacock_divan(d):
    halo(d, -24, -140, 160, 136)
    dais(d, (-148, 48), (-47, 47), VIOLET)
    with d.mapped(half_sheared(-50, -34, 76)):
        for turn in (-75, 75, -56, 56, -37, 37, -19, 19, 0):
            _peacock_feather(d, 156 - abs(turn) * 0.5, turn)
    legs(d, (-130, 30), (-26, 27), (13, 38), GOLD, claw_leg)
    iso.box(d, (-140, 40), (-34, 35), (34, 49), GOLD, 8)
    plane = left_face(-26, -50, 49)
    framed_back(d, symmetric("M0 -78C30 -78 40 -52 66 -54Q88 -54 86 -30V0H0"), plane, GOLD, NAVY,
                [(x, -36) for x in range(-60, 61, 24)] + [(-12, -56), (12, -56)])
    with d.mapped(half_sheared(-50, -26, 120)):
        d.piece("M-13 4C-22 -18 2 -22 -2 -36L-14 -38 -4 -44C0 -56 16 -52 14 -38C12 -24 26 -8 13 4Q0 10 -13 4Z", BLUE)
        d.piece("M-3 -35 -16 -38 -4 -44Z", GOLD, 2.4)
        d.fill(circle(4, -43, 2.2), NAVY.outline)
        for x, y in ((-2, -61), (7, -64), (15, -60)):
            d.line(f"M6 -52L{x} {y}", NAVY.outline)
            d.bead(x, y, 3, GOLD, 2)
    rolled_arm(d, -134, (-24, 31), (49, 80), GOLD, NAVY, GOLD, 12)
    _seat_cushions(d, 2, 49, BLUE)
    for u, turn in ((-108, 10), (6, 26)):
        pillow(d, *project(u, -4, 78), 15, PINK, turn)
    rolled_arm(d, 35, (-24, 31), (49, 80), GOLD, NAVY, GOLD, 12)
    for u in spread(-112, 12, 5):
        tassel(d, *project(u, 36, 40), RED)


def drawings():
    yield from family("Castle_Sofa", log_bench, garden_bench, cosy_settle, plump_sofa, rose_chaise, emerald_couch,
                      peacock_divan)
