"""Chairs, from a milking stool to a winged throne."""

from artkit import (BLUE, GOLD, IRON, NAVY, NIGHT, RED, TEAL, VIOLET, WALNUT, WOOD, circle, iso, rect, ring_points,
                    symmetric)
from artkit.ornaments import CRESCENT, HEART, SHIELD, SILVER, crown, disc, gold_star, halo, jewel, wing
from artkit.iso import left_face, project

from _catalogue import enlarged, family
from _joinery import (boards, claw_leg, cushion, dais, framed_back, half_sheared, legs, rod, rolled_arm, square_leg,
                      studs)


@enlarged(1.1)
def stool(d):
    d.shadow(56)
    d.tube("M2 -40 4 -16", WOOD.shifted(-0.6), 11)
    d.tube("M-27 -12H27", WOOD.shifted(-0.4), 7)
    for _ in d.both_sides():
        d.tube("M20 -40 32 6", WOOD, 12)
    iso.cylinder(d, 0, 0, 41, (38, 51), WOOD)
    d.line(disc(0, -51, 28) + disc(1, -51, 16) + disc(2, -51, 5), WOOD.shade, 1.3, 0.6)
    d.line("M24 -37 15 -43", WOOD.outline, 1.6)


def cottage_chair(d):
    d.shadow(70)
    legs(d, (-23, 23), (-23, 23), (0, 36), WOOD.shifted(-0.2), square_leg)
    rod(d, (-18, 24, 14), (18, 24, 14), WOOD, 5)
    iso.box(d, (-31, 31), (-31, 31), (34, 44), WOOD)
    with d.mapped(iso.floor(44)):
        boards(d, (-30, 30), (-31, 31), 3, WOOD)
    for u in (-23, 23):
        square_leg(d, u, -25, (44, 104), WOOD, 4)
    iso.board(d, rect(-27, -30, 54, 11, 2), left_face(-20, z=44), 3, WOOD, 4)
    iso.board(d, symmetric("M0 -76Q18 -76 31 -68V-42H0"), left_face(-18, z=44), 6, WOOD)
    with d.mapped(left_face(-18, z=44)):
        d.fill(HEART.at(0, -59, 9), WOOD.outline)


def parlour_chair(d):
    d.shadow(74)
    legs(d, (-25, 25), (-25, 25), (0, 36), WALNUT)
    iso.box(d, (-32, 32), (-32, 32), (33, 44), WALNUT)
    iso.turned(d, -28, -28, [(5, 44), (5, 122)], WALNUT)
    d.bead(*project(-28, -28, 128), 7, GOLD)
    plane = left_face(-26, z=44)
    framed_back(d, symmetric("M0 -94Q18 -94 25 -72V0H0"), plane, WALNUT, TEAL, border=7, thickness=5)
    with d.mapped(plane):
        d.sparkle(0, -56, 13, GOLD.light)
    iso.turned(d, 28, -28, [(5, 44), (5, 122)], WALNUT)
    d.bead(*project(28, -28, 128), 7, GOLD)
    cushion(d, (-31, 31), (-22, 33), (43, 56), TEAL)


def knights_seat(d):
    d.shadow(82)
    legs(d, (-27, 27), (-27, 27), (0, 26), IRON, square_leg)
    iso.box(d, (-35, 35), (-35, 35), (20, 42), WALNUT)
    studs(d, (-35, 35), (-35, 35), 30, IRON.light)
    plane = left_face(-27, z=42)
    iso.board(d, symmetric("M0 -112H8V-98H18V-112H34V0H0"), plane, 8, WALNUT)
    with d.mapped(plane):
        d.line("M-33 -90H33M-33 -24H33", IRON.outline, 9)
        d.line("M-33 -90H33M-33 -24H33", IRON.base, 6)
        shield = d.piece(SHIELD.at(0, -58, 27), GOLD, 4)
        d.piece(SHIELD.at(0, -58, 21), BLUE, 2)
        with d.clipped(shield):
            d.line("M-16 -48 0 -64 16 -48", GOLD.light, 6)
    for u in (-31, 31):
        square_leg(d, u, 27, (42, 66), IRON, 3.5)
        iso.box(d, (u - 6, u + 6), (-27, 36), (65, 73), WALNUT.shifted(0.3))
        if u < 0:
            cushion(d, (-26, 29), (-26, 34), (41, 52), BLUE)


def _upholstered_seat(d, half, z, frame, cloth, scroll):
    rolled_arm(d, 4 - half, (8 - half, half - 4), (z, z + 32), frame, cloth, scroll)
    cushion(d, (7 - half, half - 3), (8 - half, half + 1), (z - 1, z + 14), cloth)
    rolled_arm(d, half - 3, (8 - half, half - 4), (z, z + 32), frame, cloth, scroll)


def velvet_chair(d):
    d.shadow(82)
    legs(d, (-28, 28), (-28, 28), (0, 30), GOLD, claw_leg)
    iso.box(d, (-35, 35), (-35, 35), (25, 38), WALNUT)
    studs(d, (-35, 35), (-35, 35), 31, GOLD.base)
    plane = left_face(-28, z=38)
    buttons = [(0, -84), (-14, -66), (14, -66), (0, -48), (-14, -30), (14, -30)]
    framed_back(d, symmetric("M0 -114C14 -114 20 -104 30 -103C48 -100 46 -78 38 -66C33 -52 34 -22 34 0H0"), plane,
                GOLD, RED, buttons, 10)
    with d.mapped(plane):
        d.piece(symmetric("M0 -132Q7 -130 7 -122Q18 -126 19 -114Q12 -104 0 -104"), GOLD)
        jewel(d, 0, -116, 6, TEAL)
    _upholstered_seat(d, 35, 38, WALNUT, RED, GOLD)


def moon_throne(d):
    d.shadow(90)
    iso.cylinder(d, 0, 0, 80, (0, 10), SILVER, NAVY)
    legs(d, (-27, 27), (-27, 27), (10, 36), SILVER, claw_leg)
    iso.box(d, (-35, 35), (-35, 35), (32, 45), SILVER)
    studs(d, (-35, 35), (-35, 35), 38, BLUE.shade)
    with d.mapped(half_sheared(0, -32, 152)):
        d.piece(circle(0, 0, 58), SILVER, size="s")
        d.piece(circle(0, 0, 50), NIGHT.shifted(0.5), 2.4, "flat")
        for x, y in ring_points(0, 0, 54, 54, 10):
            gold_star(d, x, y, 10)
    plane = left_face(-28, z=45)
    framed_back(d, symmetric("M0 -122C22 -112 36 -90 33 -56L30 0H0"), plane, SILVER, NAVY)
    with d.mapped(plane):
        gold_star(d, 0, -72, 14)
        for x, y, radius in ((-11, -44, 6), (12, -50, 5), (2, -96, 5), (4, -30, 5)):
            d.sparkle(x, y, radius, GOLD.light)
    d.piece(CRESCENT.at(32, -186, 20), GOLD.shifted(0.3), 4)
    _upholstered_seat(d, 35, 45, SILVER, NAVY, SILVER)


def winged_throne(d):
    halo(d, 14, -130, 122, 140)
    dais(d, (-48, 48), (-48, 48), NAVY, carpet=RED)
    with d.mapped(half_sheared(0, -34, 132)):
        for _ in d.both_sides():
            with d.at(30, 0, 1.1):
                wing(d)
    legs(d, (-30, 30), (-30, 30), (13, 44), GOLD, claw_leg)
    iso.box(d, (-38, 38), (-38, 38), (39, 52), GOLD)
    studs(d, (-38, 38), (-38, 38), 45, RED.base)
    plane = left_face(-30, z=52)
    buttons = [(0, -104), (-14, -86), (14, -86), (0, -68), (-14, -50), (14, -50), (0, -32)]
    framed_back(d, symmetric("M0 -150C14 -136 38 -134 39 -108L37 0H0"), plane, GOLD, VIOLET, buttons, 10)
    with d.mapped(half_sheared(0, -29, 190)):
        crown(d, 0, 0, 1.1)
    _upholstered_seat(d, 38, 52, GOLD, VIOLET, GOLD)
    for u in (-34, 35):
        d.bead(*project(u, 34, 84), 5.5, BLUE)


def drawings():
    yield from family("Castle_Chair", stool, cottage_chair, parlour_chair, knights_seat, velvet_chair, moon_throne,
                      winged_throne)
