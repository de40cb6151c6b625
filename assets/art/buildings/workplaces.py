"""Where creatures work and sleep, the treasury that their gold fills, and the balloons that bring new boxes."""

import math

from artkit import (BLUE, CREAM, GOLD, GREEN, IRON, NAVY, NIGHT, PINK, RED, SHADOW, SNOW, TEAL, VIOLET, WALNUT,
                    WHITE, WOOD, Drawing, Matrix, circle, ellipse, iso, polygon, polyline, rect, ring_points, star,
                    symmetric)
from artkit.masonry import (DRESSED, FACES, LIT, SHADE, arch, blossom, chance, courses, crown_of_leaves, glass, ivy,
                            round_band, round_courses, round_point, window)

ROCK = IRON.blended(VIOLET, 0.3).shifted(-0.1)
HOUSE_RADIUS = 106


def generator_pad():
    d = Drawing()
    d.shadow(82)
    iso.cylinder(d, 0, 0, 70, (0, 10), GOLD, top=TEAL)
    with d.mapped(iso.floor(10)):
        d.line(circle(0, 0, 47), GOLD.base, 4)
        d.line(circle(0, 0, 37), CREAM.light, 3, dash="9 8")
        d.fill(star(0, 0, 28, 0.42, 4, 1), CREAM.light)
    return d.svg()


def generator_box():
    d = Drawing()
    iso.box(d, (-27, 27), (-27, 27), (10, 66), WOOD)
    for face in FACES:
        with d.mapped(face.plane(27, 10)):
            d.line("M-25 -19H25M-25 -37H25", WOOD.outline, 1.4, 0.55)
            for x in (-26, 19):
                d.piece(rect(x, -55, 7, 55, 1), face.lighting(WOOD.shifted(0.45)), 2, "flat")
    iso.box(d, (-31, 31), (-31, 31), (62, 74), WOOD.shifted(0.3), outline=4)
    for face in FACES:
        for out, low, high in ((27, 10, 61), (31, 61, 74)):
            with d.mapped(face.plane(out)):
                d.piece(rect(-6, -high, 12, high - low), face.lighting(RED), 2, "flat")
        with d.mapped(face.level(74)):
            d.fill(rect(-6, -31, 12, 62), RED.tone(0.2))
    for _ in d.both_sides():
        d.piece("M0 -77C6 -104 34 -106 30 -88Q26 -74 0 -77Z", RED, 3.4)
        d.fill("M5 -80Q16 -94 22 -89Q20 -81 5 -80Z", RED.shade)
    d.bead(0, -78, 7, GOLD)
    return d.svg()


def nugget(d, x, y, size, rng):
    d.piece(polygon([(px + rng.uniform(-2, 2), py + rng.uniform(-2, 2))
                     for px, py in ring_points(x, y, size, size * 0.85, 6, rng.uniform(0, 60))], 2), GOLD, 3)
    d.glint(x - size * 0.3, y - size * 0.3, size * 0.3)


def goldmine():
    d, rng = Drawing(), chance("mine")
    d.shadow(92)
    d.piece(polygon([(-58, -14), (-48, -88), (-8, -136), (42, -126), (76, -70), (88, -4), (40, 22)], 16), ROCK)
    d.fill(polygon([(-40, -88), (-6, -128), (38, -119), (14, -94)], 8), ROCK.light, 0.7)
    d.line("M14 -94L40 -60L36 -18M40 -60L70 -52", ROCK.shade, 2.6)
    d.piece(polygon([(44, 20), (50, -18), (80, -28), (98, 0), (76, 24)], 9), ROCK.shifted(0.2), 4)
    for x, y, size in ((52, -86, 12), (64, -68, 8), (72, -8, 11), (6, -114, 10), (-12, -108, 7)):
        nugget(d, x, y, size, rng)
    with d.mapped(LIT.plane(14)):
        d.fill(rect(-24, -72, 52, 76), d.linear(NIGHT.outline, NIGHT.base))
    for u in (-26, 30):
        iso.box(d, (u - 5, u + 5), (10, 20), (0, 74), WOOD, 1, outline=4)
    iso.box(d, (-38, 42), (9, 22), (72, 85), WOOD, 1, outline=4)
    with d.mapped(iso.floor(2)):
        d.tube("M-10 14V58M16 14V58", IRON, 3.4, 2.4)
    iso.box(d, (-17, 23), (18, 54), (10, 38), IRON.shifted(-0.7), outline=4)
    with d.mapped(iso.floor(38)):
        d.fill(rect(-13, 22, 32, 28, 3), NIGHT.base)
    with d.mapped(SHADE.plane(24)):
        for x in (-46, -26):
            d.piece(circle(x, -9, 8), WALNUT, 3)
    return d.svg()


def goldmine_gold():
    d, rng = Drawing(), chance("gold")
    d.glow(-33, -32, 54, opacity=0.7)
    for x, y in ((-34, -44), (-46, -31), (-20, -31), (-56, -21), (-10, -21), (-33, -28), (-42, -15), (-24, -15)):
        nugget(d, x, y, 11, rng)
    d.sparkle(-46, -50, 11)
    return d.svg()


def treasury():
    d = Drawing()
    iso.shadow(d, (-92, 92), (-92, 92))
    iso.box(d, (-88, 88), (-88, 88), (0, 12), DRESSED.shifted(-0.25))
    iso.box(d, (-44, 44), (40, 72), (12, 22), DRESSED)
    with d.at(*iso.project(0, -16, 12)):
        for face in FACES:
            with d.mapped(face.plane(60)):
                d.line(rect(-60, -124, 120, 124), DRESSED.outline, 5)
        for face in FACES:
            with d.mapped(face.plane(60)):
                courses(d, -60, -124, 120, 124, face, course=20.7, length=40)
        with d.mapped(SHADE.plane(61, 62)):
            d.piece(circle(0, 0, 24), GOLD.shifted(-0.3), 4)
            d.piece("M-13 9L-15 -9L-7 -2L0 -13L7 -2L15 -9L13 9Z", GOLD, 2, "flat")
        iso.board(d, circle(0, 0, 46), LIT.plane(68, 58), 8, GOLD)
        with d.mapped(LIT.plane(68, 58)):
            d.piece(circle(0, 0, 33), NAVY, 2.4)
            for x, y in ring_points(0, 0, 40, 40, 10):
                d.bead(x, y, 2.6, CREAM, 1)
            for x, y in ring_points(0, 0, 22, 22, 6):
                d.tube(f"M0 0L{x} {y}", GOLD, 4.5, 2.4)
                d.bead(x, y, 4.5, GOLD, 2)
            d.bead(0, 0, 8, RED)
        for u, v in ((-58, 58), (58, -58), (58, 58)):
            iso.turned(d, u, v, [(15, 0), (15, 9), (10, 14), (10, 108), (15, 114), (15, 122)], DRESSED, 4)
        iso.box(d, (-72, 72), (-72, 72), (120, 134), DRESSED)
        iso.box(d, (-62, 62), (-62, 62), (134, 142), GOLD, top=RED.shifted(-0.4), outline=3.4)
        for u, v in ((-60, 60), (60, -60), (60, 60)):
            d.bead(*iso.project(u, v, 150), 9, GOLD)
        with d.at(0, -146, 0.94):
            dome = d.piece(symmetric("M0 -98C10 -76 84 -70 74 -4Q60 32 0 33"), GOLD)
            with d.clipped(dome):
                d.line("M0 -98C-4 -70 -56 -50 -44 26M0 -98C4 -70 56 -50 44 26M0 -98V33", GOLD.shade, 2.4)
            d.glint(-42, -42, 17, 6, -50)
            d.bead(0, -104, 10, RED)
    return d.svg()


def coin(d, x, y):
    d.piece(ellipse(x, y + 3, 13, 7), GOLD.shifted(-0.7), 3, "flat")
    d.fill(ellipse(x, y, 13, 6.5), GOLD.tone(0.5), stroke=GOLD.shade, width=1)
    d.line(ellipse(x, y, 8, 3.6), GOLD.base, 1.4)


def treasury_coins():
    d, rng = Drawing(), chance("coins")
    for x, y, size in ((-122, -2, 0.9), (-4, 52, 1.15)):
        d.glow(x, y - 20, 70 * size, opacity=0.7)
        with d.at(x, y, size):
            d.piece("M-46 2Q-26 -22 -12 -40Q0 -48 12 -40Q28 -20 46 2Q0 26 -46 2Z", GOLD)
            for cx, cy in ((0, -38), (-14, -24), (14, -23), (-28, -8), (0, -12), (28, -7), (-16, 4), (14, 5), (-44, 8),
                           (42, 11)):
                coin(d, cx + rng.uniform(-3, 3), cy)
            d.sparkle(-18, -44, 11)
    for height in range(5):
        coin(d, 62, 40 - 7 * height)
    return d.svg()


def _on_house_wall(angle, z):
    turn = math.radians(angle)
    return Matrix(math.cos(turn), -iso.SLOPE * math.sin(turn), 0, 1, *round_point(HOUSE_RADIUS, angle, z))


def _house_panes(d, paint):
    for angle in (22, 62, -72):
        with d.mapped(_on_house_wall(angle, 58)):
            window(d, 19, 56, pointed=False, frame=WOOD, paint=paint)
    d.piece(circle(-24, -236, 27), WOOD, 4)
    d.fill(circle(-24, -236, 19), paint, stroke=WOOD.outline, width=2.4)
    d.line("M-43 -236H-5M-24 -255V-217", WOOD.shade, 3)


def house():
    """A round cottage whose roof is a sleepy wizard's hat."""
    d, rng = Drawing(), chance("house")
    d.shadow(160)
    iso.cylinder(d, 0, 0, 134, (0, 10), DRESSED.shifted(-0.25))
    d.piece(round_band(HOUSE_RADIUS, 10, 170), CREAM,
            paint=d.linear(CREAM.base, CREAM.light, CREAM.base, "#d4b0ac", end=(1, 0)))
    round_courses(d, HOUSE_RADIUS + 2, 10, 50, course=20)
    for angle in (0, 43, -56):
        d.tube(polyline([round_point(HOUSE_RADIUS, angle, z) for z in (52, 160)]), WALNUT.shifted(0.3), 7, 3)
    with d.mapped(_on_house_wall(-27, 10)):
        d.piece(arch(38, 106), DRESSED, 4, "flat")
        d.piece(arch(29, 97), RED, 3)
        d.line("M-10 -92V0M10 -92V0", RED.shade, 2)
        d.piece(star(0, -66, 12, rounding=1), GOLD, 2, "flat")
        d.bead(19, -40, 4.5, GOLD)
    d.fill(round_band(HOUSE_RADIUS, 122, 170), SHADOW, 0.22)
    d.piece("M-164 -168C-150 -214 140 -222 164 -172C170 -128 80 -100 0 -102C-80 -98 -170 -126 -164 -168Z",
            NAVY.shifted(-0.8))
    d.piece("M-164 -174C-150 -222 140 -228 164 -178C166 -138 80 -110 0 -112C-80 -108 -166 -136 -164 -174Z",
            NAVY.shifted(0.3))
    hat = d.piece("M-108 -184C-84 -250 -60 -330 -14 -384C24 -424 92 -408 112 -352C86 -372 58 -366 50 -340"
                  "C52 -290 86 -240 108 -186C84 -134 -84 -134 -108 -184Z", NAVY.shifted(0.45))
    with d.clipped(hat):
        d.piece("M-120 -216C-70 -160 70 -160 120 -218V-120H-120Z", GOLD, 3.4)
        for x, y, size in ((-22, -318, 15), (38, -262, 13), (22, -368, 10), (52, -212, 9), (-72, -226, 8)):
            d.piece(star(x, y, size, rounding=1), GOLD, 2, "flat")
    d.line("M112 -352v14", GOLD.outline, 2.4)
    d.piece("M118 -340A21 21 0 1 0 132 -306A17 17 0 0 1 118 -340Z", GOLD, 3.4)
    _house_panes(d, d.linear(NIGHT.light, BLUE.tone(0.2)))
    with d.at(*round_point(HOUSE_RADIUS, 46, 8)):
        ivy(d, "M0 0C-8 -20 8 -34 0 -52", "house", 9)
    for x, y in ((-112, 14), (112, 28)):
        crown_of_leaves(d, x, y - 14, 34, 24, GREEN, rng)
        blossom(d, x - 10, y - 20, 8, PINK)
        blossom(d, x + 12, y - 12, 8, SNOW)
    return d.svg()


def house_windows():
    d = Drawing()
    for x, y in ((-24, -236), *(round_point(HOUSE_RADIUS, angle, 84) for angle in (22, 62, -72))):
        d.glow(x, y, 52, opacity=0.7)
    _house_panes(d, glass(d))
    return d.svg()


def balloon(cloth, stripe, trim):
    d = Drawing()
    d.tube("M0 -60V-14q-11 4 -8 13t14 0", IRON, 3.4, 2.6)
    d.line("M-24 -92L-40 -156M24 -92L40 -156M-8 -88L-14 -150M8 -88L14 -150", WALNUT.base, 2.4)
    basket = iso.turned(d, 0, 0, [(22, 62), (29, 78), (29, 94)], WOOD, 4)
    with d.clipped(basket):
        d.line("M-30 -80Q0 -58 30 -80M-30 -70Q0 -48 30 -70M-14 -84V-50M0 -82V-48M14 -84V-50", WOOD.shade, 1.6)
    d.piece(ellipse(0, -94, 30, 12), WALNUT, 3.4)
    envelope = symmetric("M0 -384C70 -384 108 -334 104 -284C100 -230 56 -196 40 -154Q20 -144 0 -144")
    d.piece(envelope, cloth)
    with d.clipped(envelope):
        for width, material in ((0.68, stripe), (0.26, cloth)):
            d.piece(envelope.at(scale=(width, 1)), material, 2)
        d.line("M-110 -262Q0 -214 110 -262", trim.outline, 15)
        d.line("M-110 -262Q0 -214 110 -262", trim.base, 11)
        for x in range(-80, 81, 32):
            d.bead(x, -238 - 24 * (x / 110) ** 2, 4, SNOW, 1.6)
    d.tube("M-41 -155Q0 -136 41 -155", trim, 8, 3.4)
    d.line("M-80 -312Q-70 -350 -38 -364", WHITE, 8, 0.6)
    d.bead(0, -386, 7, trim)
    return d.svg()


def drawings():
    for draw in (generator_pad, generator_box, goldmine, goldmine_gold, treasury, treasury_coins, house, house_windows):
        yield draw.__name__, draw()
    yield "balloon_1", balloon(RED, CREAM, GOLD)
    yield "balloon_2", balloon(TEAL, GOLD, VIOLET)
