"""Armchairs: low, round and soft, where chairs are tall and stiff."""

from artkit import (CREAM, GINGER, GOLD, GREEN, ORANGE, PINK, RED, SNOW, TEAL, VIOLET, WALNUT, WOOD, Matrix, iso, rect,
                    symmetric)
from artkit.ornaments import AQUA, FOREST, PETAL, STRAW, arc, disc, halo, jewel, tassel
from artkit.iso import left_face, right_face

from _catalogue import family
from _joinery import bun_foot, claw_leg, cushion, legs, pillow, rod, spread, tufts


def _round_cushion(d, y, radius, material):
    with d.at(0, y, radius):
        d.piece("M-1 0C-1 -.62 1 -.62 1 0C1.1 .86 -1.1 .86 -1 0Z", material)
        d.fill(disc(0, -0.02, 0.9), d.radial(material.light, material.tone(0.1), centre=(0.4, 0.45)))
        d.line("M-.5 -.12Q0 -.12 0 0Q0 -.12 .5 -.12M-.36 .22 0 0 .36 .22", material.shade, 1.5, 0.6)
        d.bead(0, 0, 0.11, GOLD)


def floor_cushion(d):
    d.shadow(66)
    cushion(d, (-32, 32), (-32, 32), (0, 22), ORANGE, 16)
    with d.mapped(iso.floor(22)):
        d.line(rect(-22, -22, 44, 44, 8), CREAM.light, 2, dash="4 5")
        d.line("M-12 -12 12 12M12 -12 -12 12", ORANGE.shade, 1.6)
    d.bead(0, -22, 4.5, RED)
    for x, y in ((-59, -16), (59, -16), (0, 10)):
        tassel(d, x, y, RED)


def wicker_seat(d):
    d.shadow(64)
    base = iso.turned(d, 0, 0, [(42, 0), (34, 16), (44, 34)], STRAW)
    with d.clipped(base):
        d.line(sum(arc(0, -z, 44) for z in (4, 13, 22)), STRAW.shade, 4, dash="6 8")
    with d.mapped(Matrix(1, 0.14, 0, 1.1, 4, -36)):
        rim = "M-44 6C-72 -76 64 -76 38 2"
        with d.clipped(d.piece(rim + "Z", STRAW.shifted(-0.3))):
            d.line("".join(f"M{x} 6l50 -70M{x + 20} 6l-50 -70" for x in range(-90, 90, 13)), STRAW.tone(-1.3), 1.5, 0.7)
        d.tube(rim, STRAW, 9)
    _round_cushion(d, -40, 42, GREEN)


def rocking_chair(d):
    d.shadow(76)

    def rocker(u):
        with d.mapped(right_face(u)):
            d.tube("M-22 -36 -26 -4M20 -36 24 -5", WOOD, 8)
            d.tube("M-46 -12Q0 12 52 -18", WOOD, 8)

    def arm(u):
        with d.mapped(right_face(u)):
            d.tube("M30 -72Q-8 -62 -22 -66C-36 -68 -30 -52 -22 -42", WOOD, 7)

    rocker(-26)
    rocker(26)
    iso.box(d, (-30, 30), (-28, 30), (32, 41), WOOD, 10)
    for u in spread(-25, 25, 5):
        rod(d, (u, -24, 43), (u * 1.1, -36, 108), WOOD, 5.5)
    iso.board(d, symmetric("M0 -16Q22 -16 33 -6Q36 6 30 8Q16 2 0 2"), left_face(-33, z=108), 5, WOOD)
    with d.mapped(left_face(-31, z=108)):
        with d.clipped(d.piece("M-4 -17Q10 -19 22 -13L18 46Q4 50 -10 46Z", RED, 4)):
            d.line("M3 -20 -3 50M15 -20 10 50M-10 -2H24M-10 14H24M-10 30H24", CREAM.base, 3, 0.7)
    arm(-28)
    cushion(d, (-25, 26), (-20, 29), (40, 50), RED)
    arm(28)


def _stuffed_arm(d, u, z, material):
    shape = f"M-7 0V{18 - z}C-17 {12 - z} -15 {-z - 4} 0 {-z - 4}C15 {-z - 4} 17 {12 - z} 7 {18 - z}V0Z"
    plane = left_face(36, u, 12)
    iso.board(d, shape, plane, 62, material)
    with d.mapped(plane):
        d.line(f"M0 -7V{10 - z}", GOLD.base, 4, dash="0 8")


def _stuffed_seat(d, material, seat):
    _stuffed_arm(d, -31, 48, material)
    iso.box(d, (-25, 25), (-26, 33), (12, 32), material)
    cushion(d, (-25, 27), (-24, 37), (30, 46), seat)


def club_armchair(d):
    d.shadow(86)
    legs(d, (-29, 29), (-28, 28), (0, 14), WALNUT, bun_foot)
    plane = left_face(-22, z=12)
    iso.board(d, symmetric("M0 -98C26 -98 38 -90 38 -66V0H0"), plane, 14, GINGER)
    with d.mapped(plane):
        tufts(d, [(-18, -74), (0, -78), (18, -74), (-9, -56), (9, -56)], GINGER)
    _stuffed_seat(d, GINGER, GINGER.shifted(0.3))
    _stuffed_arm(d, 31, 48, GINGER)


def wingback(d):
    d.shadow(88)
    legs(d, (-30, 30), (-28, 29), (-2, 18), GOLD, claw_leg)
    ear = "M0 -30V-122C-14 -126 -34 -122 -32 -100C-30 -80 -14 -80 -16 -30Z"
    plane = left_face(-24, z=12)
    iso.board(d, symmetric("M0 -142C16 -142 24 -130 37 -126V0H0"), plane, 11, FOREST)
    with d.mapped(plane):
        tufts(d, [(0, -118), (-15, -100), (15, -100), (0, -82), (-15, -64), (15, -64)], FOREST)
        d.line("M-33 -123C-22 -127 -15 -138 0 -138S22 -127 33 -123", GOLD.base, 2.4)
    iso.board(d, ear, right_face(-28, -24, 12), 8, FOREST.shifted(0.2))
    _stuffed_seat(d, FOREST, GREEN)
    pillow(d, 12, -72, 18, GOLD, 16)
    iso.board(d, ear, right_face(38, -24, 12), 8, FOREST.shifted(0.2))
    _stuffed_arm(d, 31, 48, FOREST)


def seashell_seat(d):
    d.shadow(84)
    iso.turned(d, 0, 0, [(52, 0), (52, 6), (34, 14), (36, 30)], GOLD)
    with d.at(6, -50):
        for turn, length in ((-72, 76), (72, 76), (-49, 96), (49, 96), (-25, 112), (25, 112), (0, 120)):
            with d.at(0, 0, length, turn + 4):
                d.piece(symmetric("M0 0L.2 -.74C.26 -.96 .1 -1 0 -1"), AQUA)
                d.fill(symmetric("M0 -.2L.09 -.72C.11 -.84 .05 -.86 0 -.86"), PINK.light, 0.8)
                d.bead(0, -1.02, 6.5 / length, SNOW)
    with d.clipped(d.piece("M-68 -52C-64 -2 64 -2 68 -52C50 -76 -50 -76 -68 -52Z", AQUA)):
        d.line("".join(f"M{x} -50Q{x * 0.9} -24 {x * 0.5} -10" for x in range(-60, 61, 20)), AQUA.shade, 2)
    _round_cushion(d, -60, 52, VIOLET.blended(PINK, 0.4))
    for x, y in ((-64, -56), (64, -56)):
        d.bead(x, y, 12, SNOW, 4)


def lotus_throne(d):
    halo(d, 0, -110, 122, 128)
    d.shadow(98)
    iso.cylinder(d, 0, 0, 88, (0, 10), GOLD, AQUA)
    d.line(disc(0, -10, 84), GOLD.base, 5)
    for _ in d.both_sides():
        d.piece(disc(46, -4, 30), GREEN, 4)

    def petals(y, rows, material):
        for turn, length, width in rows:
            for _ in d.both_sides() if turn else (1,):
                with d.at(turn * 0.2, y, (width, length), turn):
                    d.piece(PETAL, material, paint=d.linear(material.tone(-0.3), material.light))
                    d.line(PETAL.at(0, -0.1, 0.72), GOLD.light, 1.6)

    petals(-50, ((50, 116, 90), (18, 156, 96)), GOLD)
    petals(-46, ((66, 96, 90), (34, 130, 104), (0, 166, 128)), PINK)
    jewel(d, 0, -156, 13, TEAL)
    _round_cushion(d, -64, 52, TEAL)
    for x, turn, length in ((34, 46, 70), (16, 30, 50)):
        for _ in d.both_sides():
            d.piece(PETAL.at(x, -12 + x * -0.2, (62, length), turn), PINK.shifted(0.2))
    d.piece(PETAL.at(0, -6, (66, 46)), PINK.shifted(0.4))


def drawings():
    yield from family("Castle_Armchair", floor_cushion, wicker_seat, rocking_chair, club_armchair, wingback,
                      seashell_seat, lotus_throne)
