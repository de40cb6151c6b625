"""Candelabras: more flames with every level."""

from artkit import (BLUE, CREAM, GOLD, IRON, NAVY, NIGHT, ORANGE, PINK, RED, SNOW, TEAL, VIOLET, WOOD, circle, ellipse, iso,
                    ring_points, symmetric, taper)

from _catalogue import family
from _ornaments import AQUA, CLAY, SILVER, arc, candle, crystal, disc, flame, halo, jewel


def _sconce(d, x, y, metal, wax=CREAM, height=26):
    with d.at(x, y):
        d.piece("M-13 -5Q-10 7 0 7T13 -5Z", metal, 4, "flat")
        d.piece(disc(0, -5, 13), metal, 3, "flat")
        candle(d, 0, -5, height, 7, wax)


def candle_stub(d):
    d.shadow(46)
    d.tube(circle(35, -14, 9), CLAY, 5, 4)
    iso.cylinder(d, 0, 0, 35, (0, 6), CLAY)
    d.fill(disc(0, -6, 26), CLAY.shade, 0.6)
    d.piece("M-22 -4Q-20 -12 0 -12T20 -3Q14 5 4 3Q-8 8 -14 1Q-22 1 -22 -4Z", CREAM, 3, "flat")
    candle(d, 0, -6, 30, 15)


def candlestick(d):
    d.shadow(46)
    iso.turned(d, 0, 0, [(29, 0), (27, 7), (9, 16), (14, 30), (7, 42), (9, 50)], WOOD)
    iso.cylinder(d, 0, 0, 21, (50, 56), WOOD)
    candle(d, 0, -56, 32, 10, RED)


def iron_twins(d):
    iron = IRON.shifted(-0.6)
    d.shadow(54)
    for _ in d.both_sides():
        d.tube("M0 -26C16 -26 16 0 32 0C42 0 42 -13 33 -12", iron, 6)
        d.tube("M0 -60C10 -44 34 -48 32 -80", iron, 6)
        _sconce(d, 32, -82, iron, height=30)
    d.tube("M0 14V-88", iron, 7)
    d.piece(symmetric("M0 -110L8 -94 0 -84"), iron, 4)
    d.bead(0, -36, 7, iron)


def brass_trio(d):
    d.shadow(58)
    for _ in d.both_sides():
        d.tube("M0 -76C16 -52 46 -60 44 -96", GOLD, 7)
        d.tube("M6 -84C14 -102 30 -92 23 -82", GOLD, 3.6, 3.6)
        _sconce(d, 44, -98, GOLD, TEAL)
    iso.turned(d, 0, 0, [(36, 0), (34, 8), (12, 20), (7, 32), (15, 48), (6, 62), (11, 76), (5, 90), (6, 114)], GOLD)
    _sconce(d, 0, -118, GOLD, TEAL, 30)
    d.glint(-16, -6, 8, 2.6, 10)


def silver_branches(d):
    d.shadow(68)
    iso.cylinder(d, 0, 0, 46, (0, 10), NAVY)
    for _ in d.both_sides():
        d.tube("M0 -74C24 -52 70 -66 66 -106", SILVER, 7)
        d.tube("M0 -104C14 -90 36 -98 34 -128", SILVER, 7)
        _sconce(d, 66, -108, SILVER, BLUE)
        _sconce(d, 34, -130, SILVER, BLUE)
        d.line("M46 -68v10", SILVER.outline)
        jewel(d, 46, -52, 7, BLUE)
    iso.turned(d, 0, 0, [(34, 10), (28, 18), (9, 30), (17, 48), (7, 62), (12, 76), (6, 90), (11, 104), (5, 118), (6, 148)],
               SILVER)
    jewel(d, 0, -46, 8, BLUE)
    _sconce(d, 0, -152, SILVER, BLUE, 30)


def crystal_lights(d):
    def lights(spots):
        for x, y in spots:
            _sconce(d, x, y, GOLD, PINK, 22)
            crystal(d, x, y + 8, 30, AQUA, 180)

    d.shadow(76)
    iso.cylinder(d, 0, 0, 54, (0, 10), GOLD, VIOLET)
    for x, height, turn in ((-26, 36, -34), (26, 36, 34), (-14, 52, -16), (14, 52, 16)):
        crystal(d, x, -10, height, VIOLET.shifted(0.4), turn)
    d.tube(disc(0, -112, 68), GOLD, 6)
    lights([(-68, -116), (68, -116)])
    for _ in d.both_sides():
        d.tube("M0 -150C12 -134 34 -140 32 -166", GOLD, 6)
        _sconce(d, 32, -168, GOLD, PINK, 22)
    iso.turned(d, 0, 0, [(20, 8), (8, 24), (6, 60), (12, 74), (6, 88), (6, 140), (11, 150), (5, 162), (6, 186)], GOLD)
    jewel(d, 0, -122, 15, AQUA)
    _sconce(d, 0, -190, GOLD, PINK, 26)
    d.tube(arc(0, -112, 68), GOLD, 6)
    lights([(-36, -88), (36, -88)])
    d.line("M-26 -78Q0 -54 26 -78", AQUA.outline, 7.5, dash="0 7")
    d.line("M-26 -78Q0 -54 26 -78", AQUA.light, 5, dash="0 7")


def phoenix_flame(d):
    halo(d, 0, -140, 126, 146, "#ffd070")
    d.shadow(86)
    iso.cylinder(d, 0, 0, 70, (0, 13), GOLD, RED)
    iso.turned(d, 0, 0, [(38, 13), (30, 22), (10, 36), (9, 100)], GOLD)
    for _ in d.both_sides():
        d.piece(taper("M4 -104C10 -60 30 -34 52 -46C66 -56 54 -72 44 -64", 10, 15, 5), ORANGE, size="s")
        for x, y, material in ((86, -124, RED), (68, -164, ORANGE), (38, -192, GOLD)):
            d.piece(f"M6 -112Q{x + 14} {y + 62} {x} {y}Q{x - 14} {y + 34} 6 -146Z", material, size="s")
            _sconce(d, x, y, GOLD, height=20)
    d.piece(symmetric("M0 -108Q20 -70 0 -36"), RED)
    d.piece(symmetric("M0 -186C18 -186 18 -164 12 -156C32 -136 22 -104 0 -94"), GOLD)
    for _ in d.both_sides():
        d.line("M4 -173q4 3 8 -1", GOLD.outline, 2)
    d.piece("M-5 -167H5L0 -156Z", ORANGE, 2.4)
    jewel(d, 0, -128, 11, RED)
    flame(d, 0, -184, 36)


def drawings():
    yield from family("Castle_Candelabra", candle_stub, candlestick, iron_twins, brass_trio, silver_branches,
                      crystal_lights, phoenix_flame)
