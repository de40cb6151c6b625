"""Tables, each laid with what it is for."""

from artkit import (BLUE, CREAM, GINGER, GOLD, GREEN, IRON, NAVY, NIGHT, ORANGE, PINK, RED, SNOW, STONE, TEAL, VIOLET,
                    WALNUT, WHITE, WOOD, circle, ellipse, iso, path, polyline, rect, ring_points, taper)
from artkit.ornaments import CRESCENT, SILVER, arc, band, candle, cloud, disc, flask, gold_star, halo, jewel, tassel
from artkit.iso import left_face, project, right_face

from _catalogue import family
from _joinery import boards, claw_leg, closed_book, curved_leg, legs, on, open_book, panel, spread, square_leg, studs


def barrel_table(d):
    d.shadow(56)
    with d.clipped(iso.turned(d, 0, 0, [(27, 0), (35, 26), (29, 54)], WALNUT.shifted(0.4))):
        d.line("".join(f"M{x} -50Q{x * 1.4} -14 {x} 16" for x in (-19, -7, 7, 19)), WALNUT.outline, 1.3, 0.6)
        d.piece(band(0, -15, 36, 7), IRON, 2.4, "flat")
    iso.box(d, (-26, 26), (-26, 26), (52, 59), WOOD, 3)
    with d.mapped(iso.floor(59)):
        boards(d, (-25, 25), (-26, 26), 3, WOOD)
    with on(d, 0, 0, 58):
        d.tube("M10 -22C28 -26 26 -4 10 -6", IRON, 3.6, 3.6)
        iso.cylinder(d, 0, 0, 13, (0, 25), IRON, outline=4)
        cloud(d, 0, -27, 0.42, CREAM)


def _fruit_bowl(d, material):
    for x, y, fruit in ((-9, -15, RED), (9, -15, GREEN), (0, -22, ORANGE)):
        d.bead(x, y, 8, fruit)
    d.piece("M-21 -14Q0 -6 21 -14C18 6 -18 6 -21 -14Z", material, 4)


def kitchen_table(d):
    d.shadow(84)
    legs(d, (-28, 28), (-28, 28), (0, 48), WOOD.shifted(-0.2), square_leg)
    iso.box(d, (-38, 38), (-38, 38), (46, 56), WOOD)
    with d.mapped(iso.floor(56)):
        boards(d, (-37, 37), (-38, 38), 4, WOOD)
    for plane, y, length in ((iso.floor(56), -38, 76), (left_face(38, z=56), 0, 20)):
        with d.mapped(plane):
            d.fill(rect(-18, y, 36, length), CREAM.light, stroke=RED.shade)
            d.fill(rect(-12, y, 8, length) + rect(4, y, 8, length), RED.base, 0.55)
            d.fill(sum(rect(-18, y + step, 36, 8) for step in range(4, length - 7, 16)), RED.base, 0.55)
    with on(d, 0, 0, 56):
        _fruit_bowl(d, BLUE)


def tea_table(d):
    d.shadow(70)
    for _ in d.both_sides():
        curved_leg(d, "M2 -26C24 -32 26 -4 42 -2", WALNUT)
    iso.turned(d, 0, 0, [(11, 16), (7, 28), (14, 42), (8, 62)], WALNUT)
    curved_leg(d, "M0 -20Q-4 0 0 20", WALNUT)
    iso.cylinder(d, 0, 0, 68, (62, 71), WALNUT.shifted(0.4))
    d.piece("M0 -99 58 -72 26 -43 0 -20 -26 -43 -58 -72Z", CREAM, 3, "s")
    d.line("M0 -94 49 -72 22 -46 0 -28 -22 -46 -49 -72Z", PINK.shade, 2, dash="1 5")
    with d.at(-4, -72):
        d.shadow(26, opacity=0.25)
        d.tube("M16 -26C36 -32 34 -6 16 -8", TEAL, 4, 4)
        d.piece(taper("M-16 -10Q-28 -12 -32 -30", 11, 5), TEAL, 4)
        d.piece(ellipse(0, -16, 22, 19), TEAL)
        d.piece(disc(0, -33, 11), GOLD, 3)
        d.bead(0, -40, 4, GOLD)
        d.glint(-10, -22, 6)
    with d.at(26, -58):
        d.piece(disc(0, 0, 12), SNOW, 3)
        iso.turned(d, 0, 0, [(4, 1), (8, 6), (9, 11)], TEAL, 3)
        d.fill(disc(0, -11, 7), WALNUT.base)


def scribes_desk(d):
    d.shadow(92)
    legs(d, (-34, 34), (-24, 24), (0, 34), WALNUT)
    iso.box(d, (-41, 41), (-30, 30), (30, 60), WALNUT.shifted(0.2))
    with d.mapped(left_face(30)):
        for x in (-36, 2):
            panel(d, rect(x, -53, 34, 18, 3), WALNUT.shifted(0.6))
            d.bead(x + 17, -44, 3.4, GOLD)
    iso.box(d, (-45, 45), (-34, 34), (58, 66), WALNUT.shifted(0.5))
    with d.mapped(iso.floor(66)):
        d.fill(rect(-38, -12, 76, 40, 3), GREEN.shifted(-0.7), stroke=GOLD.base)
    iso.box(d, (-43, 43), (-33, -16), (66, 96), WALNUT.shifted(0.3))
    with d.mapped(left_face(-16)):
        for x, seal in ((-38, RED), (-11, BLUE), (16, GOLD)):
            d.fill(rect(x, -90, 22, 19, 4), WALNUT.outline)
            d.piece(circle(x + 11, -78, 6), CREAM, 2, "flat")
            d.fill(circle(x + 11, -78, 2.4), seal.base)
    closed_book(d, (6, 38), (-33, -15), (96, 107), RED)
    candle(d, *project(-28, -24, 97), 20)
    open_book(d, *project(-4, 16, 66), 0.9, NAVY)
    with on(d, 32, 6, 66):
        d.piece("M0 -10C0 -30 10 -44 24 -48C24 -32 14 -20 0 -10Z", SNOW, 3)
        iso.turned(d, 0, 0, [(7, 0), (8, 6), (4, 12)], NIGHT, 3)


def alchemy_bench(d):
    u, v = (-138, 38), (-33, 33)
    iso.shadow(d, u, v)
    for end in (-124, 24):
        iso.board(d, "M-30 0V-10Q-14 -16 -14 -32T-28 -56H28Q14 -48 14 -32T30 -10V0Z", right_face(end + 6), 13, STONE)
        if end < 0:
            iso.box(d, (-118, 20), (-14, 18), (16, 23), WALNUT)
            closed_book(d, (-74, -40), (-6, 18), (23, 34), RED)
    iso.box(d, u, v, (54, 68), VIOLET.blended(NIGHT, 0.5))
    studs(d, u, v, 60, GOLD.base, 18)
    with d.mapped(iso.floor(68)):
        d.line(rect(-131, -26, 162, 52, 4), GOLD.base, 1.6)
    with on(d, -112, -4, 68):
        d.tube("M0 -56C0 -90 52 -84 40 -56C32 -44 62 -50 54 -32C48 -22 66 -24 66 -10", GINGER, 4, 4)
        flask(d, 0, 2, 22, GREEN)
    flask(d, *project(-52, -10, 68), 14, PINK)
    flask(d, *project(-72, 18, 68), 10, BLUE, 2.4)
    with on(d, 6, 0, 68):
        d.piece("M-22 -32C-42 8 42 8 22 -32Z", IRON.shifted(-0.7))
        d.piece(disc(0, -32, 26), IRON, 4)
        d.fill(disc(0, -32, 20), GREEN.shifted(0.4))
        for x, y, radius in ((-6, -36, 6), (8, -50, 5), (-2, -66, 4)):
            d.bead(x, y, radius, GREEN.shifted(0.4), 2.4)


def _goblet(d, u, v, z):
    iso.turned(d, u, v, [(7, z), (2.5, z + 4), (2.5, z + 10), (8, z + 17), (8, z + 25)], GOLD, 3.4)
    d.fill(disc(*project(u, v, z + 25), 6), RED.shade)


def banquet_table(d):
    u, v = (-142, 42), (-39, 39)
    iso.shadow(d, u, v)
    legs(d, (-130, 31), (-28, 29), (0, 44), GOLD, claw_leg)
    iso.box(d, u, v, (40, 70), SNOW, 6)
    for plane, edges in ((left_face(39), spread(-141, 41, 5)), (right_face(42), spread(-38, 38, 3))):
        with d.mapped(plane):
            for left, right in zip(edges, edges[1:]):
                swag = f"M{left} -68C{left + 6} -36 {right - 6} -36 {right} -68"
                d.piece(swag + "Z", RED, 3, "s")
                d.line(path(swag).at(0, -2), GOLD.base, 2)
            for x in edges:
                tassel(d, x, -66)
    with d.mapped(iso.floor(70)):
        d.fill(rect(-141, -13, 182, 26), RED, stroke=GOLD.base, width=2)
    _goblet(d, -86, -26, 70)
    with on(d, -116, 2, 72, 1.15):
        _fruit_bowl(d, GOLD)
    _goblet(d, -8, -26, 70)
    with on(d, -52, 0, 70):
        iso.turned(d, 0, 0, [(16, 0), (6, 5), (6, 12)], GOLD, 4)
        iso.cylinder(d, 0, 0, 36, (12, 15), GOLD, outline=4)
        for radius, z in ((30, 16), (21, 36), (12, 54)):
            iso.cylinder(d, 0, 0, radius, (z, z + 19), PINK, CREAM, 4)
            d.line(arc(0, -z - 16, radius - 1), CREAM.light, 7, dash="0 7")
        d.bead(0, -79, 6, RED)
    _goblet(d, -22, 27, 70)
    with on(d, 16, 0, 70):
        d.piece(disc(0, 0, 29), GOLD, 4)
        d.piece("M-21 -2C-24 -30 22 -30 21 -2Q0 10 -21 -2Z", GINGER.shifted(0.2), 4)
        d.line("M-10 -16l5 8M-1 -19l5 9M8 -17l4 7", CREAM.base, 2.4)


def table_of_stars(d):
    with on(d, -50, -50):
        halo(d, 0, -130, 168, 140, "#bfe6ff")
        d.shadow(150)
        iso.cylinder(d, 0, 0, 124, (0, 11), GOLD, NAVY)
        iso.turned(d, 0, 0, [(44, 11), (26, 26), (40, 66)], GOLD)
        for x, y in ((-88, 8), (88, 8), (0, 42)):
            with d.at(x, y):
                claw_leg(d, 0, 0, (10, 72), GOLD, 18)
        iso.cylinder(d, 0, 0, 138, (68, 86), GOLD)
        for (x, y), gem in zip(ring_points(0, -77, 138, 65, 20, 0)[1:10], (RED, BLUE) * 5):
            jewel(d, x, y, 6, gem)
        d.piece(disc(0, -86, 124), NAVY, 3, "flat", d.radial(BLUE.base, NAVY.base, NIGHT.base))
        d.line(disc(0, -86, 108), GOLD.base, 1.5, dash="2 8")
        for stars in (((-98, -92), (-76, -76), (-54, -84), (-44, -56)), ((30, -48), (56, -64), (84, -68), (92, -98))):
            d.line(polyline(stars), BLUE.light, 1.2)
            for spot in stars:
                d.sparkle(*spot, 7, GOLD.light)
        iso.turned(d, 0, 0, [(28, 86), (10, 96), (6, 108), (12, 118), (5, 130), (4, 150)], GOLD)
        for turn in (-24, 28):
            d.tube(path("M-76 0A76 24 0 0 1 76 0").at(0, -178, turn=turn), GOLD, 4, 4)
        d.glow(0, -178, 60, colour=WHITE)
        d.bead(0, -178, 31, ORANGE.shifted(0.5), 5)
        for turn in (-24, 28):
            d.tube(path("M-76 0A76 24 0 0 0 76 0").at(0, -178, turn=turn), GOLD, 4, 4)
        for x, y, radius, planet in ((-66, -146, 12, TEAL), (68, -208, 9, RED), (62, -140, 13, VIOLET)):
            d.bead(x, y, radius, planet, 4)
        d.piece(CRESCENT.at(-66, -216, 14), SILVER, 4)
        gold_star(d, 0, -232, 13)


def drawings():
    yield from family("Castle_Table", barrel_table, kitchen_table, tea_table, scribes_desk, alchemy_bench,
                      banquet_table, table_of_stars)
