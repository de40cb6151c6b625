"""What stands on lawns and terraces: trees, flowers, beds, a fountain, a well and odds and ends."""

from functools import partial

from artkit import (BLUE, CREAM, GOLD, GREEN, IRON, ORANGE, PINK, RED, SNOW, TEAL, VIOLET, WALNUT, WHITE, WOOD, Drawing,
                    Material, circle, ellipse, iso, rect, ring_points, star, symmetric)
from artkit.masonry import DRESSED, LIT, blossom, chance, crown_of_leaves, leaf

from _plants import boulder, crystal_cluster, tree, tuft
from _shingles import COVERINGS

NEEDLES = Material("#7ce08a", "#34a860", "#1c7058", "#0e4034", cool=True)
CLAY = COVERINGS[0].material
SOIL = Material("#a06a48", "#7c4c34", "#5a3028", "#38160f")
WATER = Material("#c8f4ff", "#6cd4fc", "#2c9ce8", "#1a5cb0", cool=True)


def pine(d, rng):
    d.shadow(80, opacity=0.32)
    d.piece("M-16 4Q-8 -20 -10 -60H10Q8 -20 17 4Q0 12 -16 4Z", WALNUT)
    for half, foot, height in ((88, -48, 130), (70, -118, 120), (50, -186, 124)):
        hem = "".join(f"Q{half * (0.83 - i / 3)} {foot + 24 + 8 * i} {half * (0.67 - i / 3)} {foot + 8 + 5 * i}"
                      for i in range(3))
        d.piece(symmetric(f"M0 {foot - height}Q{half * 0.4} {foot - height * 0.4} {half} {foot}{hem}"), NEEDLES)
        d.line(f"M{-half * 0.3} {foot - 34}l-9 22M{half * 0.1} {foot - 22}v20", NEEDLES.light, 2.6, 0.6)


def bush(d, rng, petals=None):
    d.shadow(58, opacity=0.32)
    crown_of_leaves(d, 0, -26, 54, 36, GREEN, rng)
    for x, y in ((-26, -30), (0, -46), (24, -30), (-6, -18), (30, -12)) if petals else ():
        blossom(d, x, y, 8.5, petals)


def flowers(d, rng, petals):
    for x, y in sorted(ring_points(0, 0, 42, 18, 5, 20) + [(0, 0)], key=lambda point: point[1]):
        x += rng.uniform(-8, 8)
        tuft(d, x, y)
        blossom(d, x, y - 14, rng.uniform(6.5, 9), rng.choice(petals))


def mushrooms(d, rng):
    d.shadow(34)
    for x, y, size in ((-10, -2, 1.2), (18, 6, 0.75)):
        with d.at(x, y, size):
            d.piece("M-7 0Q-4 -10 -5 -20H5Q4 -10 7 0Q0 4 -7 0Z", CREAM, 3.4)
            d.piece("M-20 -17C-20 -42 20 -42 20 -17Q0 -9 -20 -17Z", RED, 3.4)
            d.fill(circle(-9, -25, 3.4) + circle(4, -30, 2.8) + circle(10, -20, 2.6), WHITE)


def pot(d):
    d.shadow(42)
    iso.turned(d, 0, 0, [(19, 0), (25, 18), (27, 30), (27, 30), (30, 31), (30, 38)], CLAY, 4)
    d.fill(ellipse(0, -38, 24, 10), SOIL.base)


def topiary_ball(d, rng):
    pot(d)
    d.tube("M0 -38V-80", WALNUT, 7, 3.4)
    crown_of_leaves(d, 0, -108, 42, 42, GREEN, rng)


def topiary_cone(d, rng):
    pot(d)
    shape = d.piece(symmetric("M0 -166Q10 -164 16 -138Q40 -66 34 -54Q24 -38 0 -38"), GREEN.shifted(-0.25))
    with d.clipped(shape):
        for y in (-126, -98, -68):
            d.line(f"M-40 {y + 14}Q0 {y + 22} 40 {y - 10}", GREEN.tone(-1.2), 3, 0.7)
            d.line(f"M-40 {y + 19}Q0 {y + 27} 40 {y - 5}", GREEN.light, 2.4, 0.6)


def planter(d, rng):
    pot(d)
    crown_of_leaves(d, 0, -60, 42, 30, GREEN, rng)
    for x, y in ((-20, -62), (2, -76), (20, -58), (-2, -52)):
        blossom(d, x, y, 9, rng.choice((PINK, SNOW)))


def bed(d, edge):
    iso.shadow(d, (-44, 44), (-44, 44), 8)
    iso.box(d, (-42, 42), (-42, 42), (0, 13), edge, 7, outline=4)
    with d.mapped(iso.floor(13)):
        d.fill(rect(-35, -35, 70, 70, 4), SOIL.base, stroke=SOIL.shade, width=2)


def flowerbed(d, rng, petals):
    bed(d, DRESSED)
    for u, v in sorted(((u, v) for u in (-23, 0, 23) for v in (-23, 0, 23)), key=sum):
        x, y = iso.project(u, v, 20)
        for side in (-1, 1):
            leaf(d, x + 9 * side, y + 2, 10, 50 * side)
        blossom(d, x, y - rng.uniform(6, 13), 11, rng.choice(petals))


def pumpkin(d):
    for x, rx in ((-12, 11), (12, 11), (0, 11)):
        d.piece(ellipse(x, -12, rx, 15), ORANGE, 3)
    d.tube("M0 -25q0 -7 6 -9", GREEN, 3.4, 2.4)


def cabbage(d):
    for turn in (-70, 70, 180):
        with d.at(0, -9, turn=turn):
            d.piece(ellipse(0, -10, 13, 11), GREEN.shifted(-0.4), 3)
    d.piece(circle(0, -13, 13), GREEN.blended(TEAL, 0.3).shifted(0.4), 3)
    d.line("M-7 -22Q4 -14 0 -2", GREEN.shade, 1.6)


def vegetable_bed(d, rng, crop):
    bed(d, WOOD)
    for u, v in ((-18, -18), (-18, 18), (18, -18), (18, 18)):
        with d.at(*iso.project(u, v, 11), rng.uniform(0.75, 1)):
            crop(d)


def barrels(d, rng):
    d.shadow(64)
    for u, v, size in ((-18, -22, 1), (24, -16, 0.8)):
        with d.at(*iso.project(u, v), size):
            iso.turned(d, 0, 0, [(23, 0), (29, 32), (23, 64)], WOOD, 4)
            d.line("M-26 -14Q0 8 26 -14M-27 -48Q0 -26 27 -48", IRON.shade, 4)
            d.fill(ellipse(0, -64, 20, 9), WOOD.light, stroke=WOOD.shade, width=2)
    iso.box(d, (-22, 14), (8, 44), (0, 34), WOOD.shifted(0.3), outline=4)
    with d.mapped(iso.left_face(44)):
        d.line("M-18 -4L10 -30M-18 -30L10 -4", WOOD.shade, 3)


def brazier(d, rng):
    d.shadow(38)
    iso.turned(d, 0, 0, [(22, 0), (20, 8), (8, 16), (7, 42), (24, 56), (30, 70)], IRON.shifted(-0.9), 4)
    d.fill(ellipse(0, -70, 26, 11), ORANGE.shade, stroke=GOLD.base, width=3)


def telescope(d, rng):
    d.shadow(50)
    for x, y in ((4, -14), (-32, 8), (30, 12)):
        d.tube(f"M0 -72L{x} {y}", WALNUT, 6, 3.4)
    with d.at(0, -80, turn=-62):
        d.piece(rect(-6, 10, 12, 32, 3), GOLD, 3.4)
        d.piece("M-10 18L-14 -52H14L10 18Z", BLUE.shifted(-0.5), 3.4)
        d.piece(rect(-17, -62, 34, 13, 4), GOLD, 3.4)
    d.bead(0, -76, 7, GOLD)


def bench(d, rng):
    iso.shadow(d, (-50, 50), (-18, 20))
    for u in (-36, 36):
        iso.box(d, (u - 7, u + 7), (-16, 16), (0, 26), DRESSED, outline=4)
    iso.board(d, "M-48 0V-34Q0 -56 48 -34V0Z", iso.left_face(-12, z=30), 6, WOOD, 4)
    iso.box(d, (-50, 50), (-14, 20), (26, 34), WOOD, outline=4)


def basin(d, radius, z):
    iso.cylinder(d, 0, 0, radius, z, DRESSED)
    inner = radius * 0.86
    d.fill(ellipse(0, -z[1], inner, inner * iso.SLOPE), d.linear(WATER.shade, WATER.base, WATER.light),
           stroke=DRESSED.outline,
           width=2.4)


def fountain(d, rng):
    d.shadow(215)
    iso.cylinder(d, 0, 0, 198, (0, 10), DRESSED.shifted(-0.3))
    basin(d, 178, (10, 46))
    d.line(ellipse(0, -42, 70, 70 * iso.SLOPE), WHITE, 2.4, 0.6, dash="34 22")
    iso.turned(d, 0, 0, [(34, 44), (22, 62), (17, 96), (44, 122), (82, 138)], DRESSED)
    basin(d, 88, (138, 148))
    iso.turned(d, 0, 0, [(18, 148), (10, 166), (9, 192), (36, 214)], DRESSED)
    basin(d, 42, (214, 221))
    for x, top, drop in ((-80, -134, 98), (80, -134, 98), (-34, -108, 96), (38, -108, 96), (-36, -214, 66),
                         (36, -214, 66)):
        stream = f"M{x} {top}q{x * 0.3} 2 {x * 0.34} {drop}"
        d.line(stream, WATER.base, 9, 0.85)
        d.line(stream, WHITE, 3, 0.85, dash="22 10")
        d.fill(ellipse(x * 1.34, top + drop, 14, 6), WHITE, 0.85)
    d.tube("M0 -222V-246", GOLD, 7, 3.4)
    d.piece(star(0, -266, 26, rounding=3), GOLD, 4)
    d.sparkle(-18, -284, 10)


def statue(d, rng):
    """An armillary sphere on a plinth."""
    d.shadow(72)
    iso.box(d, (-38, 38), (-38, 38), (0, 16), DRESSED.shifted(-0.2))
    iso.box(d, (-26, 26), (-26, 26), (16, 84), DRESSED)
    iso.box(d, (-32, 32), (-32, 32), (84, 96), DRESSED)
    iso.turned(d, 0, 0, [(20, 96), (7, 106), (7, 122)], GOLD, 4)
    d.tube("M-30 -112L32 -232", GOLD, 4, 3)
    d.bead(0, -170, 18, BLUE)
    for rx, ry, turn in ((50, 50, 0), (50, 17, 26), (20, 50, 26)):
        d.tube(ellipse(0, -170, rx, ry, turn), GOLD, 5.5, 3.4)


def well(d, rng):
    d.shadow(84)
    basin(d, 60, (0, 46))
    d.line("M-58 -16Q0 30 58 -16M-26 -20v22M22 -19v21M-2 6v22M-44 -6v22M42 -5v22", DRESSED.outline, 1.6, 0.5)
    for u in (-38, 38):
        iso.box(d, (u - 5, u + 5), (-5, 5), (44, 140), WALNUT, 1, outline=4)
    with d.mapped(LIT.plane()):
        d.tube("M-38 -104H50", WOOD, 8, 3.4)
    d.line("M0 -104V-82", CREAM.shade, 3)
    iso.turned(d, 0, 0, [(9, 62), (13, 82)], WOOD, 3.4)
    d.piece([iso.project(*corner) for corner in ((54, 0, 184), (54, -38, 132), (54, 38, 132))], WOOD.shifted(-0.4), 4)
    sheet = d.piece([iso.project(*corner) for corner in ((-56, 0, 186), (56, 0, 186), (56, 44, 128), (-56, 44, 128))],
                    CLAY, 4)
    with d.clipped(sheet):
        for step in (1, 2, 3):
            with d.mapped(LIT.plane(11 * step, 186 - 14.5 * step)):
                d.line("M-60 0" + "q10 12 20 0" * 6, CLAY.outline, 1.6, 0.6)


def paving(d, rng):
    with d.mapped(iso.floor()):
        d.fill(rect(-51, -51, 102, 102), "#d8bc94")
        for x in (-50, 0):
            for y in (-50, 0):
                d.fill(rect(x + 2, y + 2, 46, 46, 10), DRESSED.tone(rng.uniform(-0.1, 0.6)))


PICTURES = {
    "tree_oak": lambda d, rng: tree(d, GREEN, rng),
    "tree_blossom": lambda d, rng: tree(d, PINK, rng),
    "tree_amber": lambda d, rng: tree(d, ORANGE.blended(GOLD, 0.35), rng),
    "tree_pine": pine,
    "bush_1": bush, "bush_2": partial(bush, petals=PINK), "bush_3": partial(bush, petals=SNOW),
    "flowers_1": partial(flowers, petals=(SNOW, GOLD)), "flowers_2": partial(flowers, petals=(PINK, VIOLET, SNOW)),
    "flowerbed_pink": partial(flowerbed, petals=(PINK, RED)),
    "flowerbed_gold": partial(flowerbed, petals=(GOLD, ORANGE)),
    "flowerbed_blue": partial(flowerbed, petals=(BLUE, VIOLET)),
    "bed_pumpkins": partial(vegetable_bed, crop=pumpkin), "bed_cabbages": partial(vegetable_bed, crop=cabbage),
    "boulder": lambda d, rng: boulder(d),
    "gems": lambda d, rng: crystal_cluster(d, BLUE),
    **{draw.__name__: draw for draw in (mushrooms, topiary_ball, topiary_cone, planter, barrels, brazier, telescope,
                                        bench, fountain, statue, well, paving)},
}


def drawings():
    for name, draw in PICTURES.items():
        d = Drawing()
        draw(d, chance(name))
        yield name, d.svg()
