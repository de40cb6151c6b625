"""Coins, crowns and whatever they are kept in."""

import math
import random

from artkit import (BLUE, CREAM, GOLD, GREEN, ORANGE, RED, SNOW, TEAL, VIOLET, WALNUT, WOOD, circle, ellipse,
                    path, polygon, rect, star, symmetric)

from .crystals import ROSE, gem
from .easel import ACROSS
from .outlines import HEART, rhombus, slab

_COIN_MARK = polygon([(-16, 13), (-20, -12), (-8, -3), (0, -19), (8, -3), (20, -12), (16, 13)], 2)


def coin(e, gleam=True):
    e.piece(circle(2, 3, 39), ORANGE, 7, "s")
    e.piece(circle(-1, -1, 38), GOLD, 3, "m")
    e.fill(circle(-1, -1, 28), e.linear(GOLD.shade, GOLD.base), edge=GOLD.light, width=4)
    e.piece(_COIN_MARK.at(-1, 0), GOLD.shifted(0.4)._replace(outline="#b0600e"), 3, "s")
    if gleam:
        e.shine(-24, -25, 12)


def flat_coin(e, x, y, radius=20, turn=0, metal=GOLD):
    with e.at(x, y, radius / 20, turn):
        e.fill("M-20 0A20 9 0 0 1 20 0V6A20 9 0 0 1 -20 6Z", e.linear(GOLD.base, GOLD.shade, "#c8700e", **ACROSS),
               edge=metal.outline, width=min(3.5, radius / 5))
        e.fill(ellipse(0, 0, 20, 9), metal.tone(0.45))
        e.fill(ellipse(0, 0, 13, 5.4), metal.tone(-0.1), edge=GOLD.light, width=1.2)


def coin_stack(e, x, y, count, radius=20):
    for step in range(count):
        flat_coin(e, x + math.sin(step * 2.1 + x) * radius * 0.08, y - step * radius * 0.36, radius)


def coins(e):
    coin_stack(e, -4, 12, 7, 22)
    coin_stack(e, -27, 28, 4, 20)
    e.put(coin, 21, 18, 0.6)


def gold_mound(e, width=100, height=40, jewels=()):
    """A slope of loose coins whose foot is at y = 0."""
    chance = random.Random(width)
    rows = [(y, (width / 2 - 6) * ((y + height) / height) ** 0.8) for y in range(5 - int(height), 1, 7)]
    e.fill([(reach, y) for y, reach in rows] + [(-reach, y) for y, reach in reversed(rows)], GOLD.shade)
    for y, reach in rows:
        count = int(reach / 7.5) + 1
        for step in sorted(range(count), key=lambda _: chance.random()):
            across = 2 * (step + 0.5) / count - 1
            tone = GOLD.shifted(chance.uniform(-0.2, 0.3) - across * 0.35)._replace(outline="#a4540e")
            flat_coin(e, reach * across + chance.uniform(-3, 3), y + chance.uniform(-3, 2), 10,
                      chance.uniform(-24, 24) + across * 20, tone)
    for index, stone in enumerate(jewels):
        across = 0.62 * math.sin(index * 2.4 + 0.9)
        e.put(gem, across * width / 2, -height * (1 - abs(across)) * (0.25, 0.75, 0.5)[index % 3], 0.24, across * 50,
              stone=stone)
    e.shine(-width * 0.1, -height * 0.7, 9)


def gem_pile(e, rows=3, size=0.4):
    """A pyramid of gems whose foot is at y = 0, laid in no order so that some show whole."""
    chance = random.Random(rows)
    places = [((step - (row + 1) / 2) * size * 58, (row - rows + 0.6) * size * 42)
              for row in range(rows) for step in range(row + 2)]
    chance.shuffle(places)
    for index, (x, y) in enumerate(places):
        depth = index / len(places) - 1
        e.put(gem, x, y + chance.uniform(-2, 2), size, x / size * 0.25 + chance.uniform(-22, 22),
              stone=ROSE.shifted(depth * 0.7), gleam=depth > -0.3)


def heart(e, material=RED):
    e.piece(HEART, material, 7, "m")
    e.glint(-23, -19, 11, 6.5, -40)
    e.glint(-33, -3, 2.5, 3.5)


def key(e):
    with e.at(turn=-42):
        e.piece(polygon([(20, 2), (48, 2), (48, 23), (39, 23), (39, 15), (32, 15), (32, 21), (23, 21)], 2), GOLD, 6)
        e.tube("M-10 0H46", GOLD, 11, 6)
        e.tube(circle(-28, 0, 17), GOLD, 12, 6)
        e.piece(rect(-9, -10, 9, 20, 4), GOLD, 4)
        e.bead(-46, 0, 5.5, RED)
    e.shine(-30, 5, 9)


def crown(e):
    e.piece("M-30 8C-32 -36 32 -36 30 8Z", RED)
    e.piece(polygon([(-34, 28), (-44, -18), (-20, 3), (0, -32), (20, 3), (44, -18), (34, 28)], 3), GOLD, 6)
    e.piece("M-37 20Q0 28 37 20Q41 28 36 35Q0 44 -36 35Q-41 28 -37 20Z", GOLD, 4.5, "s")
    for x, y in ((-43, -21), (0, -35), (43, -21)):
        e.bead(x, y, 6, SNOW, 4)
    e.piece(rhombus(0, 7, 8, 12, 2), RED, 3)
    for x, y, material in ((-23, 29.5, BLUE), (0, 32, GREEN), (23, 29.5, BLUE)):
        e.bead(x, y, 3.8, material, 2)
    e.shine(-27, 8, 8)


def gold_star(e, material=GOLD):
    e.piece(star(0, 4, 49, 0.54, rounding=7), material, 6)
    e.fill(star(0, 4, 30, 0.52, rounding=4), material.light, 0.5)
    e.glint(-8, -17, 7, 3, -62)


def mana(e):
    flask = path("M-10 -30V-17C-44 -4 -38 43 0 43C38 43 44 -4 10 -17V-30Z")
    e.piece(flask, SNOW._replace(outline="#27307a"), 7)
    with e.clipped(flask.at(0, 1.5, 0.89)):
        e.fill("M-40 -3Q-16 -12 0 -4T40 -5V50H-40Z", e.linear("#5fdcff", "#2a86f4", "#3a44d4"))
        e.light(4, 28, 22, "#b8f8ff")
    e.piece(slab(18, 15, 4, -39), WOOD)
    e.piece(slab(30, 10, 5, -29), GOLD)
    e.glint(-19, 5, 9, 4, -58)
    e.shine(8, 15, 11)


def chest(e, wood=WOOD, contents=None):
    """Shut, or open with `contents` heaped on its rim, which is at y = 0."""
    if contents:
        e.piece("M-39 2L-44 -30Q-42 -46 -28 -46H28Q42 -46 44 -30L39 2Z", GOLD)
        e.fill("M-33 2L-37 -29Q-36 -39 -26 -39H26Q36 -39 37 -29L33 2Z", e.linear(wood.tone(-1.5), wood.shade),
               edge=GOLD.outline, width=2)
        e.light(0, -12, 44, "#fff0a0", 0.9, 0.7)
        contents(e)
    e.piece(polygon([(-43, 0), (43, 0), (39, 40), (-39, 40)], 4), wood)
    e.line("M-40 15H40M-39 27H39", wood.outline, 1.4, 0.5)
    if not contents:
        e.piece("M-44 0C-46 -24 -38 -35 -26 -35H26C38 -35 46 -24 44 0Z", wood)
        e.line("M-42 -13H42M-38 -25H38", wood.outline, 1.4, 0.5)
    for _ in e.both_sides():
        e.piece(polygon([(26, 2), (37, 2), (35, 41), (25, 41)], 2), GOLD, 3.5)
        if not contents:
            e.piece("M26 0Q27 -26 20 -36H30Q39 -28 37 0Z", GOLD, 3.5)
        for y in (16, 32):
            e.bead(30.7, y, 1.8, ORANGE, 1)
    e.piece(slab(92, 10, 4, 2), GOLD, 4, "s")
    e.piece("M-11 -5H11V12Q10 21 0 25Q-10 21 -11 12Z", GOLD, 4)
    e.fill(circle(0, 6, 3.8) + "M-1.5 6H1.5L2.8 16H-2.8Z", WALNUT.outline)


def sack(e, cloth=WOOD, contents=None):
    """Tied up, or open with `contents` heaped in its mouth, which is at y = -16."""
    e.piece(symmetric("M0 -18H20C36 -6 46 16 41 30Q36 44 0 44"), cloth)
    e.line("M-17 -6Q-26 4 -28 14M17 -6Q25 2 28 10", cloth.shade, 2)
    if contents:
        e.fill(ellipse(0, -19, 31, 9), cloth.tone(-1.5), edge=cloth.outline, width=5)
        with e.placed(0, -14):
            contents(e)
        e.piece("M-33 -21Q0 -7 33 -21Q39 -14 31 -9Q0 4 -31 -9Q-39 -14 -33 -21Z", cloth.shifted(0.35), 4, "s")
    else:
        e.piece("M-15 -16L-26 -38Q-16 -46 -9 -39Q0 -48 9 -39Q18 -46 26 -37L15 -16Z", cloth)
        e.tube("M-20 -17Q0 -10 20 -17M12 -14Q22 -8 22 2", GOLD, 5, 4)
    e.fill(circle(0, 20, 13), GOLD, edge=cloth.outline, width=3)
    e.fill(_COIN_MARK.at(0, 21, 0.45), GOLD.tone(-1.3))


def gift(e, paper=RED, ribbon=GOLD):
    e.piece(slab(68, 50, 6, 19), paper)
    e.fill(slab(68, 9, 0, 3), paper.outline, 0.3)
    e.piece(slab(16, 48, 1, 20), ribbon, 2.5)
    for _ in e.both_sides():
        e.piece("M0 -22C8 -50 38 -48 31 -30Q26 -19 0 -22Z", ribbon)
        e.fill("M7 -25Q16 -38 23 -34Q20 -26 7 -25Z", ribbon.tone(-1.2))
    e.piece(slab(82, 22, 6, -11), paper, size="s")
    e.piece(slab(18, 22, 1, -11), ribbon, 2.5)
    e.bead(0, -25, 7.5, ribbon, 4)
    e.glint(-28, -16, 7, 2.2, 0)


def trophy(e):
    for _ in e.both_sides():
        e.tube("M26 -30C52 -36 48 0 18 4", GOLD, 6, 5)
    e.piece(symmetric("M0 6H7Q4 24 18 31H0"), GOLD)
    e.piece(symmetric("M0 -38H30C32 -6 20 14 0 14"), GOLD)
    e.piece(slab(68, 9, 4, -39), GOLD, 4)
    e.piece(slab(52, 15, 4, 37), WALNUT)
    e.fill(slab(22, 6, 2, 37), GOLD.base)
    e.piece(star(0, -13, 14, rounding=2), RED, 2.5)
    e.glint(-20, -20, 9, 2.5, 80)


def spellbook(e, cover=VIOLET):
    e.piece(rect(-32, -34, 68, 77, 8), cover.shifted(-0.6))
    e.piece(rect(-28, 22, 61, 16, 5), CREAM, 2.5)
    e.line("M-20 32H31", CREAM.shade, 1.4)
    e.piece("M8 30H20V49L14 44L8 49Z", RED, 3)
    e.piece(rect(-35, -43, 72, 70, 8), cover)
    e.piece(rect(-37, -43, 14, 78, 6), cover.shifted(-0.4), 3.5)
    e.line("M-35 -28H-25M-35 16H-25", GOLD.base, 3.5)
    e.line(rect(-16, -35, 45, 54, 5), GOLD.base, 2)
    e.piece(star(6.5, -7, 18, rounding=2), GOLD, 3)
    e.bead(6.5, -7, 4.5, TEAL, 2)
