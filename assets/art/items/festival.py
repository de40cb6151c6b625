"""What events hand out: gifts for merging and trophies for winning."""

from artkit import BLUE, CREAM, GOLD, NAVY, RED, TEAL, VIOLET, WALNUT, ellipse, iso, rect, star
from artkit.ornaments import SILVER, bow, disc, dots, gold_star, jewel, leaf
from artkit.iso import left_face, right_face

from _catalogue import family


def festival_sweet(d):
    d.shadow(54)
    with d.at(0, -28, turn=-16):
        for _ in d.both_sides():
            d.piece("M24 -4 52 -22Q48 -10 56 -6Q50 2 55 10Q48 12 50 22L24 6Z", TEAL, 4)
            d.line("M32 -3 44 -9M32 4 44 9", TEAL.shade, 1.6)
        with d.clipped(d.piece(ellipse(0, 0, 32, 26), RED)):
            d.line("M-30 22Q-26 -6 -10 -28M-8 30Q-4 0 12 -28M14 30Q18 4 32 -18", CREAM.light, 7)
        d.glint(-12, -14, 9, 3.4, -20)


def _gift(d, half, z, paper, ribbon):
    lid = half + 2.5
    iso.box(d, (-half, half), (-half, half), z, paper, 3)
    for plane in (left_face(half), right_face(half)):
        with d.mapped(plane):
            spots = [(x * half * 0.6, -z[0] - (z[1] - z[0]) * y) for x,
                     y in ((-1, 0.2), (1, 0.2), (-1, 0.55), (1, 0.55))]
            d.fill(dots(spots, 2.8), CREAM.light, 0.85)
    iso.box(d, (-lid, lid), (-lid, lid), (z[1] - 10, z[1]), paper, 3, outline=4)
    for plane, tone in ((left_face(lid), 0), (right_face(lid), -0.7)):
        with d.mapped(plane):
            d.fill(rect(-5, -z[1], 10, z[1] - z[0] - 2), ribbon.tone(tone), stroke=ribbon.outline, width=1.2)
    with d.mapped(iso.floor(z[1])):
        d.fill(rect(-5, -lid, 10, 2 * lid) + rect(-lid, -5, 2 * lid, 10), ribbon.tone(0.4))


def festival_gift(d):
    d.shadow(70)
    _gift(d, 27, (0, 50), RED, GOLD)
    bow(d, 0, -52, 1.35, GOLD)


def tower_of_gifts(d):
    d.shadow(88)
    _gift(d, 35, (0, 42), TEAL, RED)
    _gift(d, 25, (42, 80), VIOLET, GOLD)
    _gift(d, 16, (80, 112), RED, GOLD)
    bow(d, 0, -114, 1.15, GOLD)
    gold_star(d, 0, -144, 14)
    d.sparkle(-52, -112, 9)
    d.sparkle(56, -96, 7)


def rosette(d):
    d.shadow(46)
    for _ in d.both_sides():
        d.piece("M2 -44 12 8 22 -4 36 0 22 -50Z", RED)
    d.piece(star(0, -58, 38, 0.8, 12, 3), BLUE)
    d.piece(ellipse(0, -58, 23, 23), GOLD, 3)
    d.fill(star(0, -58, 15, rounding=2), CREAM.light, stroke=GOLD.shade)


def _cup(d, metal, plinth):
    iso.box(d, (-20, 20), (-20, 20), (0, 18), plinth, 3)
    for _ in d.both_sides():
        d.tube("M28 -90C60 -100 56 -58 20 -58", metal, 6)
    iso.turned(d, 0, 0, [(20, 18), (7, 27), (6, 42), (24, 58), (32, 80), (33, 98)], metal)
    d.piece(disc(0, -98, 34), metal, 4, "flat")
    d.fill(disc(0, -98, 28), d.linear(metal.tone(-1.5), metal.shade))
    d.glint(-20, -70, 8, 2.6, 70)


def silver_cup(d):
    d.shadow(56)
    _cup(d, SILVER, WALNUT)
    gold_star(d, 0, -66, 11, BLUE)


def champions_cup(d):
    d.shadow(78)
    with d.at(scale=1.35):
        _cup(d, GOLD, NAVY)
        gold_star(d, 0, -112, 23, BLUE)
        for _ in d.both_sides():
            for x, y, turn in ((8, -30, 78), (18, -36, 44), (22, -34, 88), (30, -42, 50)):
                leaf(d, x, y, 17, turn)
        jewel(d, 0, -66, 10, RED)
    d.sparkle(-56, -166, 10)
    d.sparkle(52, -176, 8)


def drawings():
    yield from family("Castle_EventMerge", festival_sweet, festival_gift, tower_of_gifts)
    yield from family("Castle_EventWin", rosette, silver_cup, champions_cup)
