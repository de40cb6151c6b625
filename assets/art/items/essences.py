"""Essences, and the three boosters that the pure ones grow into."""

from artkit import (BLUE, CREAM, GOLD, NIGHT, ORANGE, PINK, RED, VIOLET, WALNUT, WHITE, circle, ellipse, iso, path,
                    polygon, rect, star, symmetric)
from artkit.ornaments import AQUA, HEART, halo, jewel

from _catalogue import family, pictures

GLOOM = VIOLET.blended(NIGHT, 0.55)
ROSE = PINK.shifted(-0.4)
_WISP = path("M0 0C-34 0 -38 -34 -22 -50Q-20 -42 -15 -42C-16 -60 -4 -72 10 -76C4 -62 14 -56 18 -48Q24 -50 25 -57"
             "C40 -34 34 0 0 0Z")
_DOUBLE_ARROW = polygon([(-32, 0), (-14, -16), (-14, -6), (14, -6), (14, -16), (32, 0), (14, 16), (14, 6), (-14, 6),
                         (-14, 16)], 2)


def _sulky_eyes(d, y):
    for _ in d.both_sides():
        d.fill(f"M4 {y}l14 -5q1 12 -7 12q-6 0 -7 -7Z", GOLD.light)


def gloomy_wisp(d):
    d.shadow(38)
    d.glow(0, -40, 52, colour=VIOLET.base, opacity=0.6)
    with d.at(0, -8):
        d.piece(_WISP, GLOOM)
        _sulky_eyes(d, -28)


def sulky_shadow(d):
    d.shadow(58)
    d.glow(0, -54, 70, colour=VIOLET.base, opacity=0.6)
    for _ in d.both_sides():
        d.piece("M14 -86Q34 -92 34 -112Q50 -88 32 -70Z", VIOLET, 4)
        d.piece("M34 -58Q56 -74 68 -52Q58 -52 56 -40Q46 -44 38 -32Z", GLOOM.shifted(0.4), 4)
    d.piece("M-42 -50C-42 -108 42 -108 42 -50Q42 -22 48 -6Q32 -2 26 -14Q18 4 2 -10Q-12 4 -24 -14Q-32 -2 -48 -6"
            "Q-42 -22 -42 -50Z", GLOOM)
    with d.at(0, -58, 1.35):
        _sulky_eyes(d, 0)
        d.line("M-5 17Q0 12 5 17", VIOLET.light, 2.2)


def bottled_curse(d):
    d.shadow(64)
    d.glow(0, -60, 80, colour=VIOLET.base, opacity=0.6)
    iso.cylinder(d, 0, 0, 50, (0, 12), NIGHT.shifted(0.6))
    d.piece("M-42 -14V-84C-42 -130 42 -130 42 -84V-14A42 19 0 0 1 -42 -14Z", VIOLET.shifted(0.7), size="m")
    with d.at(0, -10, 1.1):
        d.piece(_WISP, GLOOM.shifted(-0.3), 3)
        _sulky_eyes(d, -28)
    d.line("M-33 -40V-84Q-32 -98 -22 -104", WHITE, 4, 0.7)
    d.piece("M-24 -112Q0 -134 24 -112Q0 -100 -24 -112Z", NIGHT.shifted(0.6))
    jewel(d, 0, -134, 12, RED)


def _mote(d, shape, material):
    d.shadow(34)
    d.glow(0, -44, 54, colour=material.light)
    d.piece(shape, material, paint=d.radial(WHITE, material.light, material.base, material.shade, centre=(0.42, 0.5),
                                            radius=0.7))
    for x, y, radius in ((-34, -64, 7), (36, -28, 6)):
        d.sparkle(x, y, radius)


def blue_droplet(d):
    _mote(d, symmetric("M0 -84C8 -64 28 -52 28 -34C28 -18 14 -9 0 -9"), BLUE)


def golden_spark(d):
    _mote(d, star(0, -46, 42, 0.46, 4, 5), GOLD)


def pink_glimmer(d):
    _mote(d, HEART.at(0, -44, 37), ROSE)


def _elixir(d, bottle, liquid, neck):
    d.shadow(52)
    d.glow(0, -46, 70, colour=liquid.light)
    d.piece(rect(-9, -neck - 20, 18, 20, 4), WALNUT.shifted(0.7), 4)
    with d.clipped(d.piece(bottle + rect(-11, -neck, 22, 26), AQUA.shifted(0.7), size="flat")):
        d.fill(rect(-60, -54, 120, 64), d.linear(liquid.light, liquid.base, liquid.shade))
        d.fill(ellipse(0, -54, 50, 5), liquid.light)
    d.piece(rect(-16, -neck - 4, 32, 9, 4), GOLD, 4)
    d.sparkle(4, -30, 12)
    d.fill(circle(-10, -18, 2.6) + circle(16, -44, 2), WHITE, 0.8)
    d.glint(-20, -48, 10, 3.4, -62)


def blue_elixir(d):
    _elixir(d, symmetric("M0 -92C10 -72 39 -60 39 -30C39 -6 18 4 0 4"), BLUE, 96)


def golden_elixir(d):
    _elixir(d, polygon([(-10, -78), (10, -78), (44, -42), (22, 4), (-22, 4), (-44, -42)], 6), GOLD, 96)


def pink_elixir(d):
    _elixir(d, HEART.at(0, -42, 54), ROSE, 92)


def _scroll(d, material, turn):
    """An unrolled scroll whose arrow shows the way it clears."""
    d.shadow(62)
    halo(d, 0, -76, 96, 96, material.light)
    with d.at(0, -76, turn=turn):
        d.piece("M-48 -36Q0 -28 48 -36V36Q0 44 -48 36Z", CREAM)
        d.piece(_DOUBLE_ARROW.at(0, 3, 1.1), material, 4, "s")
        for _ in d.both_sides():
            for y in (-48, 48):
                d.bead(50, y, 8, material, 4)
            d.piece(rect(40, -43, 20, 86, 7), CREAM.shifted(-0.3))
            d.line("M41 -30H59M41 30H59", material.base, 4)


def book_of_blasts(d):
    d.shadow(66)
    halo(d, 0, -76, 98, 98, PINK.light)
    plane = iso.left_face(10, z=20)
    iso.board(d, rect(-40, -100, 80, 100, 6), iso.left_face(-10, z=20), 5, ROSE)
    iso.board(d, rect(-38, -96, 73, 92, 2), iso.left_face(6, z=20), 16, CREAM, 3)
    iso.board(d, rect(-40, -100, 80, 100, 6), plane, 5, ROSE)
    with d.mapped(plane):
        d.line(rect(-28, -92, 60, 84, 4), GOLD.base, 2.4)
        d.line("M-34 -98V-2", ROSE.shade, 5)
        d.piece(star(2, -50, 28, 0.58, 9, 1), GOLD, 3)
        d.bead(2, -50, 11, RED)
    with d.mapped(iso.right_face(41, z=20)):
        d.piece(rect(-12, -58, 26, 15, 4), GOLD, 3)


def drawings():
    yield from family("Castle_EssenceDark", gloomy_wisp, sulky_shadow, bottled_curse)
    yield from family("Castle_EssenceBlue", blue_droplet, blue_elixir)
    yield from family("Castle_EssenceGold", golden_spark, golden_elixir)
    yield from family("Castle_EssencePink", pink_glimmer, pink_elixir)
    yield from pictures("Castle_Match3_Scroll_H", _scroll, BLUE, -4)
    yield from pictures("Castle_Match3_Scroll_V", _scroll, ORANGE.blended(GOLD, 0.5), 86)
    yield from pictures("Castle_Match3_Book", book_of_blasts)
