"""Wardrobes. The last two are two tiles wide, centred on u = -50."""

from artkit import (BLUE, CREAM, GOLD, GREEN, IRON, NAVY, NIGHT, PINK, RED, SNOW, VIOLET, WALNUT, WOOD, ellipse, iso,
                    rect, star, symmetric)
from artkit.ornaments import AQUA, CRESCENT, HEART, blossom, crown, disc, gold_star, halo, jewel, leaf
from artkit.iso import left_face, project

from _catalogue import enlarged, family
from _joinery import bun_foot, claw_leg, cushion, dais, legs, on, panel, sheen, side_panel, square_leg


def _mirror(d, shape, frame):
    d.fill(shape, d.linear(AQUA.light, AQUA.base, AQUA.shade, end=(0.6, 1)), stroke=frame.outline, width=6)
    d.line(shape, frame.tone(0.3), 3.4)


@enlarged(1.15)
def coat_stand(d):
    d.shadow(46)
    for _ in d.both_sides():
        d.tube("M0 -14 26 0", WOOD, 8)
        d.tube("M0 -70Q24 -70 27 -88", WOOD, 6)
    d.tube("M0 -12V-96", WOOD, 9)
    d.tube("M0 -12 0 12", WOOD, 8)
    with d.clipped(d.piece("M14 -80H26L32 -30H17Z", RED, 4)):
        d.line("M10 -66H36M10 -52H36M10 -38H36", CREAM.base, 5)
    with d.at(-27, -84, turn=-22):
        d.piece(disc(0, 0, 21), GREEN.shifted(-0.4), 4)
        d.piece("M-12 -2C-13 -24 13 -24 12 -2Q0 4 -12 -2Z", GREEN, 3)
        d.line("M-11 -4Q0 2 11 -4", GOLD.base, 3)
    d.bead(0, -100, 7, WOOD, 4)


def little_cabinet(d):
    iso.shadow(d, (-30, 30), (-24, 24))
    legs(d, (-21, 21), (-15, 15), (0, 14), WOOD, square_leg)
    iso.box(d, (-27, 27), (-21, 21), (12, 74), WOOD, 2)
    with d.mapped(left_face(21)):
        panel(d, rect(-20, -66, 40, 47, 3), WOOD.shifted(0.3))
        d.line("M-7 -64V-21M7 -64V-21", WOOD.shade, 1.2)
        d.line("M-21 -58h12M-21 -27h12", IRON.shade, 4)
        d.fill(HEART.at(0, -48, 7), WOOD.outline)
        d.bead(14, -40, 3.4, IRON)
    iso.box(d, (-31, 31), (-24, 25), (72, 80), WOOD)
    cushion(d, (-18, 18), (-14, 14), (80, 88), BLUE, 6)
    cushion(d, (-16, 16), (-12, 12), (88, 96), SNOW, 6)


def chest_of_drawers(d):
    iso.shadow(d, (-40, 40), (-26, 26))
    legs(d, (-29, 29), (-15, 15), (0, 12), WALNUT, bun_foot)
    iso.box(d, (-37, 37), (-22, 22), (10, 80), WALNUT.shifted(0.3), 3)
    with d.mapped(left_face(22)):
        for y in (-73, -53, -33):
            panel(d, rect(-31, y, 62, 16, 3), CREAM.shifted(-0.4), WALNUT.outline)
            for x in (-16, 16):
                d.bead(x, y + 8, 3.4, GOLD)
        d.piece("M-6 -53H5V-38Q12 -36 11 -30Q-6 -26 -6 -34Z", RED, 2.6, "flat")
    side_panel(d, 37, rect(-15, -71, 30, 52, 4), WALNUT, 0.4)
    iso.box(d, (-41, 41), (-25, 26), (78, 86), WALNUT.shifted(0.5))
    with d.mapped(left_face(-14, -4, 86)):
        d.tube("M-23 0V-30M23 0V-30", WALNUT, 5, 4)
        _mirror(d, ellipse(0, -30, 20, 26), GOLD)
        sheen(d, -9, -22, 20)
    with on(d, 24, 8, 86):
        iso.turned(d, 0, 0, [(5, 0), (8, 7), (3, 14)], PINK, 3.4)
        d.bead(0, -18, 3.4, GOLD)


def painted_wardrobe(d):
    iso.shadow(d, (-42, 42), (-27, 27))
    legs(d, (-30, 30), (-15, 16), (0, 12), WOOD, bun_foot)
    iso.box(d, (-41, 41), (-24, 25), (9, 20), WOOD)
    plane = left_face(21)
    iso.board(d, symmetric("M0 -146Q22 -146 37 -126V-20H0"), plane, 42, BLUE)
    with d.mapped(plane):
        for _ in d.both_sides():
            panel(d, "M2 -27V-134Q20 -133 31 -120V-27Z", CREAM, BLUE.outline)
            d.line("M17 -38Q12 -70 18 -104", GREEN.shade, 2)
            for y, turn in ((-44, 40), (-56, -36), (-84, 36)):
                leaf(d, 16, y, 15, turn)
            blossom(d, 17, -108, 9, RED)
            d.bead(6, -76, 3, GOLD)
    side_panel(d, 37, rect(-14, -112, 28, 84, 5), BLUE, 0.9)
    iso.board(d, symmetric("M0 -156Q26 -156 44 -130L39 -122Q22 -146 0 -146"), left_face(25), 49, WOOD)


def mirror_armoire(d):
    iso.shadow(d, (-46, 46), (-30, 30))
    legs(d, (-33, 33), (-17, 18), (0, 24), GOLD, claw_leg)
    iso.box(d, (-43, 43), (-25, 26), (20, 48), PINK, 8)
    with d.mapped(left_face(26)):
        panel(d, rect(-32, -42, 64, 16, 7), PINK.shifted(0.6), GOLD.shade)
        d.tube("M-8 -36q8 8 16 0", GOLD, 2.6, 2.4)
    iso.box(d, (-44, 44), (-26, 27), (47, 52), GOLD, 8)
    plane = left_face(21, z=52)
    iso.board(d, symmetric("M0 -126C18 -126 20 -108 39 -106V0H0"), plane, 42, PINK)
    side_panel(d, 39, rect(-13, -146, 26, 84, 12), PINK, 0.6, GOLD.shade)
    iso.board(d, symmetric("M0 -134C22 -134 22 -114 44 -113V-104C20 -105 18 -124 0 -124"), left_face(25, z=52), 49,
              GOLD, edge=GOLD.shifted(0.2))
    with d.mapped(plane):
        _mirror(d, ellipse(0, -58, 24, 44), GOLD)
        sheen(d, -12, -46, 36)
        for _ in d.both_sides():
            d.tube("M35 -3V-100", GOLD, 5, 3.4)
            leaf(d, 4, -13, 18, 74)
        blossom(d, 0, -14, 8, RED)
    with d.mapped(left_face(26, z=184)):
        for _ in d.both_sides():
            d.tube("M6 0C14 -14 30 -6 24 4", GOLD, 4, 3.6)
        d.piece(HEART.at(0, -8, 14), RED, 4)


def royal_wardrobe(d):
    def bay(u, v, height):
        iso.box(d, u, (-24, v), (14, height), SNOW, 3)
        iso.box(d, (u[0] - 3, u[1] + 4), (-27, v + 4), (height - 2, height + 8), GOLD, top=RED)

    def door(x):
        panel(d, rect(x - 17, -128, 34, 100, 9), RED, GOLD.shade)
        d.line(rect(x - 12, -122, 24, 88, 7), GOLD.base, 1.6)
        d.fill(star(x, -80, 11, 0.42, 4), GOLD.tone(0.4))

    iso.shadow(d, (-144, 44), (-30, 34))
    legs(d, (-130, 30), (-17, 20), (-2, 12), GOLD, claw_leg)
    iso.box(d, (-142, 42), (-27, 30), (8, 18), GOLD)
    bay((-137, -88), 20, 140)
    with d.mapped(left_face(20)):
        door(-113)
    bay((-88, -12), 27, 170)
    with d.mapped(left_face(27, -50)):
        d.fill(rect(-30, -158, 60, 132, 12), NIGHT, stroke=GOLD.shade, width=3)
        d.line("M-29 -140H29M0 -140v8", GOLD.base, 2.4)
        d.piece(symmetric("M0 -126L7 -132Q22 -130 18 -116L10 -116 8 -100Q26 -76 25 -42Q12 -34 0 -36"), BLUE, 3)
        d.line("M-8 -100H8M-23 -50Q0 -40 23 -50", GOLD.base, 3)
        d.line("M-4 -94 -11 -54M4 -94 11 -54", BLUE.light, 1.6)
    bay((-12, 37), 20, 140)
    with d.mapped(left_face(20)):
        door(13)
    side_panel(d, 37, rect(-13, -128, 30, 100, 9), RED, 0.7, GOLD.shade)
    crown(d, *project(-50, 2, 182), 1.15)
    for u in (-116, 14):
        d.bead(*project(u, -2, 157), 9, GOLD, 4)


def starlight_wardrobe(d):
    def open_door(side):
        with d.at(side * 49, flip=side < 0):
            d.piece("M0 -8V-146Q10 -178 40 -178V2Z", GOLD)
            d.piece("M6 -13V-144Q14 -168 34 -171V-6Z", VIOLET, 2.4)
            for y in (-132, -42):
                d.sparkle(20, y, 10, GOLD.light)
            d.bead(28, -88, 4.5, SNOW)

    halo(d, -50, -160, 156, 160)
    dais(d, (-148, 48), (-40, 48), VIOLET)
    plane = left_face(20, -50, 13)
    iso.board(d, symmetric("M0 -212C44 -212 76 -184 76 -144V-22H84V0H0"), plane, 42, GOLD, edge=NAVY)
    with d.mapped(plane):
        d.piece(symmetric("M0 -204C40 -204 69 -180 69 -144V-8H0"), NAVY, 2.4, "flat")
        doorway = symmetric("M0 -184C30 -184 48 -166 48 -144V-8H0")
        d.fill(doorway, d.linear(NIGHT.shade, VIOLET.shade, PINK.shade, GOLD.light), stroke=GOLD.base, width=5)
        with d.upright(2, -134):
            d.piece(CRESCENT.at(scale=22), CREAM, 0)
        for x, y, radius in ((-24, -156, 6), (28, -154, 7), (30, -106, 5), (-18, -92, 8), (12, -72, 6)):
            d.sparkle(x, y, radius)
        d.fill("M-45 -10V-30Q-32 -50 -16 -32Q2 -56 18 -30Q34 -44 45 -28V-10Z", SNOW.light, 0.85)
        for x, y, radius in ((-54, -200, 12), (54, -200, 12), (-31, -218, 15), (31, -218, 15), (0, -226, 26)):
            gold_star(d, x, y, radius)
        jewel(d, 0, -225, 8, BLUE)
    side_panel(d, 26, rect(-12, -148, 26, 104, 12), NAVY, 0.8, GOLD.base)
    with d.mapped(plane):
        open_door(-1)
        open_door(1)


def drawings():
    yield from family("Castle_Wardrobe", coat_stand, little_cabinet, chest_of_drawers, painted_wardrobe,
                      mirror_armoire, royal_wardrobe, starlight_wardrobe)
