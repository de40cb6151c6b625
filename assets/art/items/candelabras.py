"""Candelabras: more flames with every level."""

from artkit import (BLUE, CREAM, GOLD, IRON, NAVY, NIGHT, ORANGE, PINK, RED, SNOW, TEAL, VIOLET, WOOD, circle, iso,
                    symmetric, taper)
from artkit.ornaments import AQUA, CLAY, SILVER, arc, candle, crystal, disc, flame, halo, jewel

from _catalogue import enlarged, family


def _sconce(d, x, y, metal, wax=CREAM, height=26):
    with d.at(x, y):
        d.piece("M-13 -5Q-10 7 0 7T13 -5Z", metal, 4, "flat")
        d.piece(disc(0, -5, 13), metal, 3, "flat")
        candle(d, 0, -5, height, 7, wax)


@enlarged(1.3)
def candle_stub(d):
    d.shadow(46)
    d.tube(circle(35, -14, 9), CLAY, 5, 4)
    iso.cylinder(d, 0, 0, 35, (0, 6), CLAY)
    d.fill(disc(0, -6, 26), CLAY.shade, 0.6)
    d.piece("M-22 -4Q-20 -12 0 -12T20 -3Q14 5 4 3Q-8 8 -14 1Q-22 1 -22 -4Z", CREAM, 3, "flat")
    candle(d, 0, -6, 30, 15)


@enlarged(1.2)
def candlestick(d):
    d.shadow(46)
    iso.turned(d, 0, 0, [(29, 0), (27, 7), (9, 16), (14, 30), (7, 42), (9, 50)], WOOD)
    iso.cylinder(d, 0, 0, 21, (50, 56), WOOD)
    candle(d, 0, -56, 32, 10, RED)


@enlarged(1.1)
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
    iso.turned(d, 0, 0,
               [(34, 10), (28, 18), (9, 30), (17, 48), (7, 62), (12, 76), (6, 90), (11, 104), (5, 118), (6, 148)],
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
        d.piece(taper("M4 -104C8 -60 26 -32 50 -42C66 -52 54 -70 44 -62", 10, 15, 5), ORANGE, size="s")
        d.piece("M8 -108Q30 -84 44 -102Q66 -84 72 -110Q98 -100 96 -138Q60 -150 8 -140Z", RED)
        d.piece("M8 -116Q26 -102 36 -120Q54 -106 60 -128Q82 -122 84 -148L8 -146Z", ORANGE, 3, "s")
        d.piece(taper("M8 -134C30 -160 60 -126 92 -146", 24, 16, 9), GOLD, size="s")
        d.tube("M40 -146V-172M68 -142V-160", GOLD, 5, 4)
        for x, y in ((40, -176), (68, -162), (95, -148)):
            _sconce(d, x, y, GOLD, height=24)
    d.piece(symmetric("M0 -108Q22 -66 0 -30"), RED)
    d.piece("M0 -92C-26 -104 -28 -134 -12 -152Q-6 -162 -14 -174C-18 -200 16 -204 16 -180Q12 -164 16 -152"
            "C28 -132 24 -104 0 -92Z", GOLD)
    d.piece("M-12 -188Q-26 -188 -29 -174Q-20 -179 -12 -175Z", RED, 3.4)
    d.fill(circle(-3, -184, 3.4), NIGHT.outline)
    d.fill(circle(-4, -185, 1.2), SNOW.light)
    jewel(d, 0, -126, 11, RED)
    flame(d, 3, -195, 34)


def drawings():
    yield from family("Castle_Candelabra", candle_stub, candlestick, iron_twins, brass_trio, silver_branches,
                      crystal_lights, phoenix_flame)
