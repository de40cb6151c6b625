"""Bookcases. The last two are two tiles wide, centred on u = -50."""

import random

from artkit import (BLUE, CREAM, GOLD, GREEN, NAVY, NIGHT, ORANGE, PINK, RED, SHADOW, SNOW, STONE, TEAL, VIOLET, WALNUT,
                    WOOD, circle, iso, path, polyline, rect, symmetric)
from artkit.ornaments import CLAY, arc, band, candle, gold_star, halo, jewel, leaf
from artkit.iso import left_face, project

from _catalogue import family
from _joinery import bun_foot, closed_book, dais, half_sheared, legs, on, open_book, panel, rod, side_panel, spread

COVERS = (RED, BLUE, GREEN, GOLD, VIOLET, TEAL, ORANGE, PINK)


def _row_of_books(d, left, right, floor, height):
    """Spines of uneven size standing on a shelf at y = `floor`; where there is room, the last one leans."""
    chance = random.Random(round(left * 7 + floor))
    x, cover = left + 1, chance.randrange(len(COVERS))
    while x < right - 8:
        width, tall = min(chance.uniform(8, 12), right - x - 1), height * chance.uniform(0.7, 0.92)
        leans = 17 < right - x < 25 and chance.random() < 0.6
        cover = (cover + chance.randint(1, 3)) % len(COVERS)
        with d.at(x + (7 if leans else 0), floor, turn=-16 if leans else 0):
            d.piece(rect(0, -tall, width - 1.4, tall, 1.6), COVERS[cover], 2.2, "flat")
            d.line(f"M2 {5 - tall}h{width - 5.4}M2 -5h{width - 5.4}", GOLD.light, 1.6, 0.9)
        x += 25 if leans else width


def _shelves(d, opening, count, material):
    """A recess in the current plane, divided into `count` shelves of books."""
    left, top, right, bottom = path(opening).bounds()
    levels = spread(top - 5, bottom, count + 1)
    d.fill(opening, material.tone(-1.6), stroke=material.outline, width=2.5)
    with d.clipped(opening):
        for upper, lower in zip(levels, levels[1:]):
            _row_of_books(d, left, right, lower, lower - upper - 5)
            d.fill(rect(left, upper + 5, right - left, 5), SHADOW, 0.35)
            d.fill(rect(left - 2, upper, right - left + 4, 5), material.tone(0.6), stroke=material.outline, width=1.2)


def _arch(x, half, top, bottom):
    return f"M{x - half} {bottom}V{top + half}A{half} {half} 0 0 1 {x + half} {top + half}V{bottom}Z"


def pile_of_books(d):
    d.shadow(62)
    closed_book(d, (-30, 30), (-22, 22), (0, 16), NAVY)
    closed_book(d, (-28, 22), (-16, 24), (16, 30), GREEN)
    closed_book(d, (-18, 28), (-20, 14), (30, 44), RED)
    with d.mapped(iso.floor(44)):
        d.line(rect(-12, -15, 34, 24, 3), GOLD.base, 1.6)
        gold_star(d, 5, -3, 8)


def little_shelf(d):
    iso.shadow(d, (-34, 34), (-20, 20))
    legs(d, (-25, 25), (-9, 10), (0, 9), WOOD, bun_foot)
    iso.box(d, (-32, 32), (-16, 16), (7, 54), WOOD, 2)
    with d.mapped(left_face(16)):
        _shelves(d, rect(-26, -48, 52, 34), 1, WOOD)
    iso.box(d, (-36, 36), (-19, 20), (53, 60), WOOD)
    with on(d, -14, 0, 60):
        for turn in (-45, 40, 0):
            leaf(d, 0, -14, 25, turn)
        iso.turned(d, 0, 0, [(7, 0), (11, 14)], CLAY, 4)
    closed_book(d, (4, 30), (-10, 12), (60, 69), BLUE)


def cottage_bookcase(d):
    iso.shadow(d, (-38, 38), (-22, 22))
    paint = GREEN.blended(TEAL, 0.5)
    plane = left_face(17)
    iso.board(d, "M-34 0V-92L0 -124 34 -92V0H24Q0 -12 -24 0Z", plane, 34, paint)
    with d.mapped(plane):
        _shelves(d, rect(-27, -84, 54, 68), 2, WOOD)
        d.piece(circle(0, -101, 7), GOLD, 3)
    iso.board(d, "M-42 -86 -46 -92 0 -136 46 -92 42 -86 0 -125Z", left_face(21), 42, WOOD, edge=CLAY)
    for u, z in ((11, 125.5), (23, 114), (35, 102.5)):
        d.line(polyline([project(u, 20, z), project(u, -20, z)]), CLAY.tone(-1.3), 1.6)
    side_panel(d, 34, rect(-11, -70, 22, 56, 4), paint, 0.9)


def scholars_bookcase(d):
    iso.shadow(d, (-44, 44), (-26, 26))
    legs(d, (-32, 32), (-14, 16), (0, 10), GOLD, bun_foot)
    iso.box(d, (-40, 40), (-21, 23), (8, 44), WALNUT.shifted(0.2), 2)
    with d.mapped(left_face(23)):
        for _ in d.both_sides():
            panel(d, rect(2, -37, 32, 23, 3), WALNUT.shifted(0.6))
            d.bead(8, -26, 3, GOLD)
    iso.box(d, (-43, 43), (-23, 26), (42, 48), WALNUT.shifted(0.4))
    iso.box(d, (-38, 38), (-20, 14), (48, 130), WALNUT.shifted(0.2), 2)
    with d.mapped(left_face(14)):
        _shelves(d, rect(-31, -122, 62, 70), 2, WALNUT)
    side_panel(d, 38, rect(-8, -120, 22, 64, 4), WALNUT, 0.5)
    iso.box(d, (-43, 43), (-23, 19), (128, 138), GOLD, top=WALNUT.shifted(0.4))
    with on(d, -14, -2, 138):
        iso.turned(d, 0, 0, [(11, 0), (3, 6), (3, 12)], GOLD, 4)
        d.bead(0, -29, 16, BLUE, 4)
        d.fill("M-4 -40q10 -4 12 4q-8 2 -4 9q-8 0 -8 -13ZM-13 -26q9 -3 9 9q-7 -1 -9 -9Z", GREEN.base)
        d.tube("M10 -47A21 21 0 0 1 -10 -11", GOLD, 3, 3)
    candle(d, *project(24, -2, 138), 16)


def tower_of_tales(d):
    d.shadow(78)
    iso.cylinder(d, 0, 0, 64, (0, 14), STONE)
    iso.cylinder(d, 0, 0, 54, (14, 136), WALNUT.shifted(-0.8))
    chance = random.Random(5)
    for tier, z in enumerate((16, 56, 96)):
        for i, x in enumerate((-47, 47, -38, 38, -27, 27, -14, 14, 0)):
            y, tall, half = iso.SLOPE * (54 ** 2 - x * x) ** 0.5 - z, chance.uniform(25, 32), 6 - abs(x) / 22
            cover = COVERS[(3 * i + 5 * tier) % len(COVERS)].shifted(-max(x, 0) / 70)
            d.piece(rect(x - half, y - tall, 2 * half, tall, 2), cover, 2.2, "flat")
            d.line(f"M{x - half + 2} {y - tall + 6}h{2 * half - 4}m0 {tall - 12}h{4 - 2 * half}", GOLD.light, 1.6)
        d.tube(arc(0, 1 - z, 57), GOLD, 6, 3.5)
    roof = d.piece("M0 -222Q14 -170 68 -138A68 30 0 0 1 -68 -138Q-14 -170 0 -222Z", NAVY)
    with d.clipped(roof):
        for radius, y in ((56, -148), (42, -160), (28, -174), (15, -190)):
            d.line(arc(0, y, radius), NAVY.outline, 1.6, 0.6)
    d.tube("M-68 -138A68 30 0 0 0 68 -138", GOLD, 5, 4)
    with d.at(-10, -140):
        d.piece(_arch(0, 9, -22, 4), GOLD, 4)
        d.fill(_arch(0, 5, -18, 1), GOLD.light)
    gold_star(d, 0, -228, 12)


def grand_library(d):
    wood = WALNUT.blended(RED, 0.3).shifted(0.2)
    iso.shadow(d, (-142, 42), (-28, 30))
    iso.box(d, (-141, 41), (-25, 23), (0, 14), GOLD, top=wood)
    iso.box(d, (-136, 36), (-22, 18), (14, 146), wood, 2)
    with d.mapped(left_face(18, -50)):
        for x in (-55, 0, 55):
            _shelves(d, _arch(x, 23, -138, -20), 3, wood)
            d.line(_arch(x, 24, -139, -19), GOLD.base, 2)
    side_panel(d, 36, _arch(2, 12, -134, -24), wood, 0.7, GOLD.shade)
    iso.box(d, (-142, 42), (-26, 24), (144, 156), GOLD, top=wood)
    crest = left_face(18, -50, 156)
    iso.board(d, symmetric("M0 -48C30 -48 26 -14 58 -12V0H0"), crest, 8, wood, edge=GOLD)
    with d.mapped(crest):
        d.piece(circle(0, -23, 17), GOLD, 3)
        d.fill(circle(0, -23, 12.5), CREAM.light)
        d.line("M0 -32V-23l6 4", WALNUT.outline, 2)
    for u in (-128, 28):
        iso.turned(d, u, 8, [(8, 156), (4, 161), (10, 172), (2, 186)], GOLD, 4)
    rod(d, (-22, 46, 2), (-22, 22, 122), WOOD, 5)
    for step in spread(0.14, 0.9, 6):
        rod(d, (-22, 46 - 24 * step, 120 * step), (2, 46 - 24 * step, 120 * step), WOOD, 4)
    rod(d, (2, 46, 2), (2, 22, 122), WOOD, 5)


def library_of_wonders(d):
    def turret(u):
        iso.cylinder(d, u, 4, 21, (13, 164), SNOW)
        with on(d, u, 4):
            for z in (26, 96, 162):
                d.piece(band(0, -z, 22, 7), GOLD, 3, "flat")
            for z in (54, 122):
                jewel(d, -4, -z, 8, PINK)
            d.piece("M0 -226Q6 -190 28 -166A28 13 0 0 1 -28 -166Q-6 -190 0 -226Z", VIOLET)
            gold_star(d, 0, -230, 9)

    halo(d, -50, -160, 156, 160)
    dais(d, (-148, 48), (-40, 44), NAVY)
    turret(-126)
    plane = left_face(18, -50, 13)
    iso.board(d, symmetric("M0 -218C16 -192 62 -196 62 -150V0H0"), plane, 36, SNOW, edge=GOLD)
    with d.mapped(plane):
        _shelves(d, rect(-52, -124, 104, 116), 3, GOLD.blended(NIGHT, 0.15))
        d.piece(symmetric("M0 -200C14 -184 52 -184 52 -146V-134H0"), NAVY, 3)
        d.line(symmetric("M0 -201C14 -185 54 -185 54 -146V-7H0"), GOLD.base, 3)
        for x, y in ((-36, -152), (36, -152), (0, -186)):
            d.sparkle(x, y, 7, GOLD.light)
    turret(26)
    with d.mapped(half_sheared(-50, 22, 166)):
        d.glow(0, -8, 44)
        open_book(d, 0, 0, 0.95, GOLD)
    for x, y, turn, cover in ((-160, -176, -20, RED), (24, -256, 18, TEAL)):
        with d.at(x, y, turn=turn):
            open_book(d, 0, 0, 0.6, cover)


def drawings():
    yield from family("Castle_BookCase", pile_of_books, little_shelf, cottage_bookcase, scholars_bookcase,
                      tower_of_tales, grand_library, library_of_wonders)
