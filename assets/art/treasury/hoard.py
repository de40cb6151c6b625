"""The vault, and the treasure that each level of the treasury adds to it."""

from functools import partial

from artkit import (BLUE, CREAM, GOLD, GREEN, IRON, NAVY, PINK, RED, SNOW, TEAL, VIOLET, WALNUT, WHITE, WOOD,
                    ellipse, polygon, rect, ring_points, star, symmetric)
from motifs import dragon, vault
from motifs.crystals import ROSE, gem
from motifs.easel import paint
from motifs.outlines import FLAME, lobes, polar, rhombus, slab
from motifs.treasure import chest, coins, crown, gem_pile, gold_mound, sack


def room(e):
    with e.clipped(slab(592, 552, 26)):
        vault.wall(e, -300, -280, 600, 390, 32)
        vault.alcove(e, 104, 216, 290)
        vault.floor(e, 104, 280, 300, 5)
        for side in (-1, 1):
            e.light(side * 215, -80, 130, "#ffc880", 0.35)
        for _ in e.both_sides():
            for x in (172, 262):
                e.piece(f"M{x - 6} 4h12v22q-12 -2 -12 -22Z", GOLD, 3)
            e.piece(rect(142, -6, 150, 13, 4), WOOD, 4, "s")
        e.fill(slab(600, 560), e.radial((0.6, "#2a1245", 0), (1, "#2a1245", 0.45), radius=0.75))
    e.tube(slab(588, 548, 24), GOLD, 7)


def _candle(e, x, foot, height=20):
    e.piece(rect(x - 4.5, foot - height, 9, height, 2), CREAM, 3)
    e.piece(rect(x - 9, foot - 2, 18, 6, 3), GOLD, 3)
    e.light(x, foot - height - 8, 18, "#ffd060")
    e.fill(FLAME.at(x, foot - height - 8, 0.17), "#fff3a0", edge="#ff8a20", width=2.5)


def goblet(e):
    e.piece(symmetric("M0 0H6Q3 30 22 38V44H0"), GOLD)
    e.piece(symmetric("M0 -36H29C32 -4 18 10 0 10"), GOLD)
    e.fill(ellipse(0, -36, 29, 7), RED.shade, edge=GOLD.outline, width=4)
    e.line(ellipse(0, -36, 28, 6.5), GOLD.light, 2.5)
    for x, y, material in ((-17, -16, GREEN), (0, -12, RED), (17, -16, GREEN), (0, 19, GOLD)):
        e.bead(x, y, 6 if x == 0 else 4, material)


def vase(e):
    for _ in e.both_sides():
        e.tube("M12 -32C36 -42 38 -14 24 -6", GOLD, 4.5, 4)
    body = e.piece(symmetric("M0 -42H16Q6 -26 16 -18C42 0 26 30 12 38L18 46H0"), BLUE)
    with e.clipped(body):
        e.fill("M-34 -4Q0 4 34 -4V14Q0 22 -34 14Z", CREAM, edge=GOLD.base, width=5)
        e.fill(sum(rhombus(x, 9 - abs(x) / 9, 4.5, 6) for x in (-20, -7, 7, 20)), NAVY.base)
    e.piece(slab(38, 7, 3, -43), GOLD, 4)
    e.glint(-14, -11, 6, 2.4, -50)


def candelabra(e):
    e.tube("M-26 -12C-26 20 26 20 26 -12M0 -20V36", GOLD, 6)
    e.piece(symmetric("M0 28H6Q8 38 21 41V46H0"), GOLD, 4)
    e.bead(0, 12, 6, RED)
    for x, foot in ((-26, -12), (0, -22), (26, -12)):
        _candle(e, x, foot)


def arms(e):
    for turn in (-42, 42):
        with e.at(turn=turn):
            e.piece("M0 -66L7 -54V36H-7V-54Z", IRON, 4, "s")
            e.tube("M0 38V54", WALNUT, 6, 4)
            e.tube("M-13 38H13", GOLD, 5, 4)
            e.bead(0, 57, 5, GOLD)
    shield = symmetric("M0 -40Q16 -30 33 -33C37 8 24 30 0 44")
    e.piece(shield, GOLD)
    e.piece(shield.at(scale=0.8), NAVY, 3)
    e.put(crown, 0, -3, 0.4)


def crystal_ball(e):
    e.light(0, -10, 50, VIOLET.light, 0.8)
    e.piece(symmetric("M0 16H20Q12 32 28 40V46H0"), GOLD)
    e.bead(0, -10, 31, VIOLET, 5)
    e.line("M-18 0C-8 14 20 8 16 -10C12 -22 -6 -16 0 -6", "#ffe0ff", 3, 0.7)
    e.piece("M-24 12Q0 28 24 12L20 25Q0 33 -20 25Z", GOLD, 4)
    e.shine(14, -24, 8)


def ingots(e):
    for x, y in ((-31, 26), (0, 28), (31, 26), (-16, 7), (16, 7), (0, -13)):
        with e.at(x, y):
            e.piece(polygon([(-12, -8), (-8, -20), (10, -20), (12, -8)], 2), GOLD.shifted(0.7), 3.5)
            e.piece(polygon([(-12, -8), (12, -8), (16, 11), (-16, 11)], 2), GOLD, 3.5)
            e.fill(rhombus(0, 2, 4, 4), GOLD.shade)
    e.shine(-9, -28, 10)


def mirror(e):
    e.piece(ellipse(0, 3, 33, 41) + lobes((x, y, 7) for x, y in ring_points(0, 3, 33, 41, 14)), GOLD, size="s")
    glass = e.piece(ellipse(0, 3, 26, 34), SNOW.blended(BLUE, 0.55), 4, "s")
    with e.clipped(glass):
        e.line("M-30 10L14 -34M-26 28L28 -26", WHITE, 7, 0.55)
    e.put(gem, 0, -42, 0.3)


def sceptre(e):
    e.rests(28, 58)
    e.piece("M-52 4Q0 -8 52 4Q46 16 54 28Q0 38 -54 28Q-46 16 -52 4Z", VIOLET)
    for x in (-54, 54):
        e.bead(x, 28, 4.5, GOLD)
    e.tube("M-42 14L26 -8", GOLD, 7)
    e.bead(-44, 15, 6, GOLD)
    e.put(crown, 30, -10, 0.3, 72)
    e.bead(43, -14, 9, RED)


def harp(e):
    e.line("M-17 -36V32M-8 -33V24M1 -26V14M10 -22V2M19 -24V-10", CREAM.base, 1.6)
    e.tube("M-26 38L33 -24", WOOD, 11)
    e.tube("M-28 -38C-8 -50 4 -10 33 -28", GOLD, 8)
    e.tube("M-28 -40V40", GOLD, 8)
    e.piece(rect(-38, 37, 40, 9, 4), GOLD, 4)
    e.bead(-28, -44, 7, TEAL)


def pearl(e):
    tips = [polar(36, angle, 0, 6) for angle in range(-75, 76, 25)]
    e.piece(polygon([(0, 26), *tips]) + lobes((x, y, 10) for x, y in tips), PINK)
    e.line("".join(f"M0 22L{x:.1f} {y:.1f}" for x, y in tips), PINK.shade, 1.8, 0.7)
    e.piece("M-44 18Q0 6 44 18C40 44 -40 44 -44 18Z", PINK.shifted(-0.3))
    e.fill(ellipse(0, 19, 36, 6), PINK.light)
    e.bead(0, 6, 16, SNOW)
    e.shine(10, -4, 9)


def egg_on_stand(e):
    e.tube("M-10 22Q-26 30 -20 44M10 22Q26 30 20 44M0 24V45", GOLD, 5)
    e.put(dragon.jewelled_egg, 0, -8, 0.8, shell=TEAL)
    e.bead(0, -45, 5, RED)


def chandelier(e):
    e.line("M0 -46V-20M0 -26L-46 12M0 -26L46 12", GOLD.shade, 2.5, dash="3 3")
    for x, y in ((-48, 26), (-25, 34), (0, 38), (25, 34), (48, 26)):
        e.piece(rhombus(x, y, 4.5, 9), BLUE.shifted(0.6), 2.5)
    e.tube("M-54 10Q0 38 54 10", GOLD, 7)
    e.bead(0, -24, 5, GOLD)
    for x, foot in ((-52, 7), (-27, 15), (0, 18), (27, 15), (52, 7)):
        _candle(e, x, foot, 15)


def gold_mountain(e):
    e.put(gold_mound, 0, 80, width=290, height=165, jewels=(ROSE, BLUE, GREEN, RED, BLUE, ROSE, GREEN))


def throne(e):
    e.piece(slab(84, 9, 3, 46), NAVY, 3, "s")
    back = symmetric("M0 -50C8 -40 26 -44 26 -26L22 14H0")
    e.piece(back, GOLD, 3.5, "s")
    e.piece(back.at(0, -2, 0.76), RED, 2, "s")
    for x, y in ((0, -28), (-8, -18), (8, -18), (0, -8)):
        e.bead(x, y, 1.6, GOLD, 1)
    e.piece(slab(54, 11, 3, 26), GOLD, 3)
    e.piece(slab(50, 13, 6, 16), RED, 3)
    for _ in e.both_sides():
        e.tube("M29 6C24 20 34 28 28 41", GOLD, 7, 3)
        e.bead(29, 4, 6, GOLD, 3)
        e.bead(25, -36, 3.5, BLUE, 2)
    e.bead(0, 27, 4, BLUE, 2)
    e.piece(star(0, -50, 8, rounding=1), GOLD, 2.5)


def great_crown(e):
    e.light(0, 0, 76, "#fff3a0")
    crown(e)
    for x, y in ((-52, -36), (50, -42), (56, 20)):
        e.shine(x, y, 7)


# Each piece's motif, its size in the vault and whether it is given a shadow to stand on.
PIECES = (
    (coins, 0.85, True), (goblet, 0.82, True), (sack, 0.95, True), (vase, 0.95, True),
    (partial(chest, contents=partial(gold_mound, width=78, height=26)), 1.2, True),
    (candelabra, 0.95, True),
    (partial(chest, wood=VIOLET, contents=partial(gem_pile, rows=3, size=0.3)), 1.25, True),
    (arms, 1.15, False), (crystal_ball, 0.8, True), (ingots, 0.95, True), (mirror, 1.2, False),
    (sceptre, 0.8, False), (harp, 1.25, True), (pearl, 0.95, True), (egg_on_stand, 1.25, True),
    (chandelier, 1.35, False), (gold_mountain, 1, False), (throne, 1.75, True), (great_crown, 1.15, False),
)


def _piece(e, motif, scale, stands):
    with e.placed(scale=scale):
        if stands:
            e.rests(40, 46)
        motif(e)


def drawings():
    yield "vault", paint(room, 600, 560, scale=1.2, trim=False)
    for number, (motif, scale, stands) in enumerate(PIECES, 1):
        size = (310, 200) if motif is gold_mountain else (156 * scale, 156 * scale)
        yield f"piece_{number:02}", paint(partial(_piece, motif=motif, scale=scale, stands=stands), *size)
