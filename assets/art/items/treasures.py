"""Treasures, and the sack of gold that dragons carry."""

import random

from artkit import BLUE, GOLD, GREEN, IRON, NIGHT, RED, SNOW, TEAL, VIOLET, WOOD, circle, iso, polygon, star, symmetric
from artkit.ornaments import arc, coin, crown, cut_gem, disc, halo, jewel, standing_coin, tassel
from artkit.iso import project

from _catalogue import enlarged, family, pictures
from _joinery import cushion


def _stack(d, x, y, count, radius=21):
    for i in range(count):
        coin(d, x + (i * 5 % 3 - 1) * 1.6, y - i * radius * 0.36, radius)


def _heap(d, y, radius, height, count):
    """A mound of coins whose foot is the level circle at y."""
    d.piece(f"M{-radius} {y}C{-radius * 0.6} {y - height * 0.5} {-radius * 0.4} {y - height} 0 {y - height}"
            f"S{radius * 0.6} {y - height * 0.5} {radius} {y}A{radius} {radius * 0.42} 0 0 1 {-radius} {y}Z", GOLD)
    chance = random.Random(count)
    for i in range(count):
        depth = ((i + 0.5) / count) ** 0.6
        across = (i * 0.618 % 1 * 2 - 1) * 0.88
        rise = height * (1 - depth) - radius * 0.36 * depth * (1 - across * across) ** 0.5
        with d.at(across * radius * (0.15 + 0.85 * depth), y - rise + 3, turn=chance.uniform(-20, 20)):
            d.piece(disc(0, 0, 10), GOLD.shifted(0.3 - 0.5 * across)._replace(outline=GOLD.tone(-1.4)), 2.6, "flat")


@enlarged(1.15)
def lucky_coins(d):
    d.shadow(54)
    standing_coin(d, 4, -28, 25, 8)
    coin(d, -24, 4, 23)
    coin(d, 20, 12, 23)
    d.sparkle(-12, -44, 8)


def coin_stacks(d):
    d.shadow(66)
    _stack(d, 2, -14, 8)
    _stack(d, -32, 2, 5)
    _stack(d, 33, 4, 3)
    standing_coin(d, 0, 2, 20, -8)
    d.sparkle(-12, -76, 9)


def _purse(d, cloth):
    d.piece("M-16 -66 -30 -90Q-16 -84 -10 -94Q0 -86 10 -94Q16 -84 30 -90L16 -66Z", cloth)
    d.piece("M-16 -68C-56 -46 -58 12 0 12S56 -46 16 -68Z", cloth)
    d.line("M-10 -62Q-22 -52 -26 -42M12 -62Q22 -54 25 -46", cloth.shade, 2)
    d.tube("M-18 -68Q0 -60 18 -68M10 -64Q30 -66 34 -54", GOLD, 5, 4)
    standing_coin(d, -3, -24, 18)


def coin_purse(d):
    d.shadow(70)
    _stack(d, 44, -4, 3, 17)
    _purse(d, RED)
    coin(d, -40, 14, 17)
    coin(d, 28, 22, 17)


def _ingot(d, u, z):
    top = [project(u + a, b, z + 19) for a, b in ((-8, -28), (8, -28), (8, 28), (-8, 28))]
    foot = [project(u + a, b, z) for a, b in ((13, -33), (13, 33), (-13, 33))]
    d.piece(polygon([top[0], top[1], *foot, top[3]], 3), GOLD, size="flat", paint=GOLD.base)
    d.fill(polygon([top[1], foot[0], foot[1], top[2]], 2), GOLD.shade)
    d.fill(polygon(top, 2), d.linear(GOLD.light, GOLD.tone(0.5)), stroke=SNOW.light, width=1)
    with d.mapped(iso.floor(z + 19)):
        d.fill(star(u, 0, 7), GOLD.shade)


def gold_ingots(d):
    d.shadow(86)
    for u, z in ((-27, 0), (0, 0), (27, 0), (-13.5, 19), (13.5, 19), (0, 38)):
        _ingot(d, u, z)
    cut_gem(d, 46, 12, 14, GREEN, 16)
    d.sparkle(-24, -50, 11)
    d.sparkle(40, -62, 8)


def pot_of_gold(d):
    d.shadow(80)
    pot = NIGHT.shifted(0.5)
    for x, y in ((-38, 2), (38, 2), (0, 18)):
        d.bead(x, y, 10, pot, 5)
    d.piece("M-48 -72C-92 -30 -50 16 0 16S92 -30 48 -72Z", pot)
    d.piece(disc(0, -74, 58), pot)
    _heap(d, -78, 49, 46, 24)
    d.tube(arc(0, -74, 55), pot.shifted(0.5), 9)
    for _ in d.both_sides():
        d.tube(circle(60, -42, 10), GOLD, 4, 4)
    standing_coin(d, 0, -18, 16)
    cut_gem(d, -20, -94, 13, RED, -18)
    cut_gem(d, 24, -86, 11, BLUE, 18)
    coin(d, 50, 22, 16)
    d.glint(-38, -34, 11, 4, 55, 0.4)
    d.sparkle(6, -128, 11)


def jewelled_crown(d):
    d.shadow(92)
    iso.box(d, (-38, 38), (-38, 38), (0, 14), GOLD)
    cushion(d, (-38, 38), (-38, 38), (14, 36), VIOLET, 16)
    for x, y in ((-72, -28), (72, -28), (0, 6)):
        tassel(d, x, y)
    d.piece("M-44 -66C-72 -140 -10 -142 0 -128C10 -142 72 -140 44 -66Z", RED)
    d.tube("M-46 -76C-70 -146 -8 -146 0 -130C8 -146 70 -146 46 -76M0 -130V-80", GOLD, 6)
    d.piece(symmetric("M0 -100Q8 -74 18 -74Q28 -76 33 -100Q38 -82 46 -82L58 -100 47 -50Q24 -34 0 -34"), GOLD)
    for x, y in ((-58, -102), (-33, -102), (0, -103), (33, -102), (58, -102)):
        d.bead(x, y, 5.5, SNOW)
    d.tube("M-46 -48Q0 -14 46 -48", SNOW, 13)
    d.line("M-38 -42Q0 -18 38 -42", NIGHT.base, 3.6, dash="0 16")
    for x, y, radius, gem in ((0, -58, 13, BLUE), (-31, -63, 8, GREEN), (31, -63, 8, GREEN)):
        jewel(d, x, y, radius, gem)
    d.bead(0, -138, 8, GOLD)
    jewel(d, 0, -157, 11, RED)
    d.sparkle(-36, -128, 11)


def dragons_hoard(d):
    halo(d, 0, -100, 126, 128)
    d.shadow(102)
    with d.at(46, -70, turn=22):
        d.piece(symmetric("M0 -70H7V10H0"), IRON, 4)
        d.tube("M0 -72V-94", RED, 7)
        d.tube("M-18 -76Q0 -66 18 -76", GOLD, 7)
        d.bead(0, -99, 7, BLUE)
    _stack(d, -68, -22, 8, 18)
    _heap(d, -4, 92, 112, 84)
    with d.at(-2, -142):
        d.glow(0, 0, 62, colour=SNOW.light)
        cut_gem(d, 0, 0, 40, RED)
        d.sparkle(-20, -22, 14)
    with d.at(-40, -30, turn=-16):
        crown(d, 0, 0, 1, BLUE)
    with d.at(50, -8, turn=14):
        iso.turned(d, 0, 0, [(13, 0), (4, 7), (4, 18), (17, 30), (18, 48)], TEAL)
        d.piece(disc(0, -48, 18), GOLD, 3)
    d.line("M-22 4Q4 40 30 8", SNOW.outline, 11, dash="0 9")
    d.line("M-22 4Q4 40 30 8", SNOW.light, 8, dash="0 9")
    for x, y, radius, gem in ((10, -62, 15, BLUE), (-62, 8, 14, GREEN), (4, -14, 12, VIOLET)):
        cut_gem(d, x, y, radius, gem, x)


def carried_gold(d):
    with d.at(0, -9, 0.75):
        _purse(d, WOOD.shifted(0.5))


def drawings():
    yield from family("Castle_Treasure", lucky_coins, coin_stacks, coin_purse, gold_ingots, pot_of_gold, jewelled_crown,
                      dragons_hoard)
    yield from pictures("CarriedGold", carried_gold)
