"""What is enchanted: a room's crystal, the seer's ball, the gem tree, the reserve and the crest of a locked suite."""

from artkit import (BLUE, CREAM, GOLD, GREEN, NAVY, NIGHT, PINK, RED, SNOW, TEAL, VIOLET, WHITE, WOOD, Drawing,
                    Material, circle, ellipse, iso, polygon, polyline, ring_points, star, symmetric, taper)
from artkit.masonry import DRESSED, blossom, chance, crown_of_leaves, leaf, round_courses, round_point

CURSED = Material("#b070f0", "#6428b4", "#2c1060", "#1a0a38", cool=True)
AWAKE = Material("#f0ffff", "#7ce8ff", "#38a0f4", "#1c4ca8", cool=True)
FOLIAGE = TEAL.blended(GREEN, 0.55)
BARK = WOOD.blended(GOLD, 0.22)
# Each shard's foot, height, half width and lean, from the back forwards.
SHARDS = ((-26, -28, 132, 19, -17), (28, -28, 146, 20, 15), (0, -24, 222, 33, 0), (-34, -18, 84, 16, -40),
          (36, -18, 92, 16, 37), (-12, -10, 62, 14, -12), (17, -9, 48, 12, 20))


def crystal_base():
    d = Drawing()
    d.shadow(88)
    iso.prism(d, ring_points(0, 0, 52, 52, 8, 22.5), (0, 12), DRESSED.shifted(-0.25))
    iso.prism(d, ring_points(0, 0, 42, 42, 8, 22.5), (12, 24), DRESSED)
    with d.mapped(iso.floor(24)):
        d.fill(circle(0, 0, 33), NIGHT.light, stroke=GOLD.base, width=3.4)
    return d.svg()


def crystal(material):
    d = Drawing()
    d.glow(0, -120, 104, 140, material.tone(0.5), 0.75 if material is AWAKE else 0.5)
    for x, y, height, half, turn in SHARDS:
        with d.at(x, y, turn=turn):
            shoulder, tip = -height + half * 1.9, (0, -height)
            d.piece(polygon([(-half * 0.6, 0), (-half, shoulder), tip, (half, shoulder), (half * 0.6, 0), (0, 6)], 2),
                    material, 5, "flat", d.linear(material.shade, material.tone(-0.5)))
            d.fill([(-half * 0.6, 0), (-half, shoulder), (-half * 0.3, shoulder + 8), (-half * 0.15, 4)],
                   d.linear(material.tone(0.7), material.base))
            d.fill([(-half * 0.15, 4), (-half * 0.3, shoulder + 8), (half * 0.45, shoulder + 6), (half * 0.28, 3)],
                   d.linear(material.base, material.tone(-0.6), material.tone(0.5)))
            d.fill([(-half, shoulder), tip, (-half * 0.3, shoulder + 8)], material.light)
            d.fill([(-half * 0.3, shoulder + 8), tip, (half * 0.45, shoulder + 6)], material.tone(0.35))
            d.line(polyline([tip, (-half * 0.3, shoulder + 8), (-half * 0.22, shoulder * 0.5)]), WHITE, 1.8, 0.6)
    d.sparkle(-9, -186, 17)
    if material is AWAKE:
        for x, y, size in ((-72, -150, 9), (66, -190, 11), (78, -70, 7)):
            d.sparkle(x, y, size)
    return d.svg()


def ball():
    d = Drawing()
    d.shadow(150)
    iso.cylinder(d, 0, 0, 132, (0, 14), DRESSED.shifted(-0.2))
    iso.cylinder(d, 0, 0, 110, (14, 30), NAVY)
    with d.mapped(iso.floor(30)):
        d.line(circle(0, 0, 70), GOLD.base, 3)
        for x, y in ring_points(0, 0, 58, 58, 10):
            d.fill(star(x, y, 7, 0.45, 4), GOLD.light)
    iso.turned(d, 0, 0, [(58, 30), (52, 42), (26, 54), (20, 74), (30, 84), (24, 92), (56, 112), (62, 122)], GOLD)
    d.bead(0, -72, 10, RED)
    globe = d.piece(circle(0, -196, 88), VIOLET,
                    paint=d.radial("#ffd8fc", "#c078f8", "#5c38c8", centre=(0.45, 0.58), radius=0.6))
    with d.clipped(globe):
        d.line("M-84 -160C-30 -110 70 -150 58 -206C48 -252 -30 -250 -38 -204", "#9be8ff", 13, 0.5, blur=4)
        for x, y, size in ((44, -240, 8), (-52, -170, 7), (52, -164, 6)):
            d.sparkle(x, y, size)
    d.piece(star(0, -192, 38, 0.52, rounding=5), CREAM.blended(GOLD, 0.45), 3.4)
    d.line("M-68 -218A72 72 0 0 1 -26 -264", WHITE, 9, 0.75)
    for _ in d.both_sides():
        d.piece(taper("M34 -104C76 -112 98 -146 88 -182", 24, 18, 5), GOLD, 4)
        d.bead(87, -186, 8, TEAL)
    d.piece(symmetric("M0 -140Q10 -122 24 -116Q20 -96 0 -90"), GOLD, 4)
    return d.svg()


def ball_glow():
    d = Drawing(scale=0.7)
    d.glow(0, -196, 150, colour="#ffe8ff", opacity=0.55)
    for i, (x, y) in enumerate(ring_points(0, -196, 122, 116, 7, 10)):
        d.sparkle(x, y, 10 + 6 * (i % 2), GOLD.light if i % 2 else WHITE)
    return d.svg()


def gem(d, x, y, size):
    with d.at(x, y, size / 20):
        d.piece(polygon([(-12, -14), (12, -14), (21, -3), (0, 21), (-21, -3)], 2), PINK.blended(RED, 0.2), 4, "flat")
        d.fill([(-12, -14), (12, -14), (8, -3), (-8, -3)], PINK.light)
        d.fill([(8, -3), (21, -3), (0, 21)], PINK.shade)
        d.sparkle(-8, -9, 8)


def tree_bare():
    d, rng = Drawing(), chance("tree")
    d.shadow(150)
    round_courses(d, 124, 0, 26, course=26)
    iso.cylinder(d, 0, 0, 131, (26, 38), DRESSED)
    d.fill(ellipse(0, -38, 112, 52), d.linear(GREEN.shade, GREEN.base), stroke=DRESSED.outline, width=2.4)
    branches = (("M-6 -150C-50 -170 -92 -190 -104 -250", 24), ("M6 -168C56 -180 92 -214 100 -268", 22),
                ("M0 -190C-22 -240 12 -270 -6 -328", 24), ("M-66 -186C-92 -184 -112 -176 -128 -192", 11),
                ("M62 -196C96 -192 112 -186 128 -206", 11), ("M-4 -240C-36 -252 -52 -274 -54 -302", 13),
                ("M0 -256C30 -266 48 -286 50 -312", 12))
    wood = [taper(spine, width, width * 0.65, 4) for spine, width in branches]
    wood.append("M-54 -30C-18 -48 -14 -80 -22 -116C-26 -150 -20 -180 -12 -204H12C26 -170 22 -146 20 -116"
                "C18 -80 26 -50 56 -34Q34 -24 18 -34Q4 -14 -12 -32Q-30 -20 -54 -30Z")
    for limb in wood:
        d.line(limb, BARK.outline, 5)
    with d.group(filter=d.form(BARK, "m")):
        for limb in wood:
            d.fill(limb, BARK.tone(0.15))
    d.line("M-8 -48C0 -70 -4 -84 -8 -98M8 -130q4 -20 -2 -40", BARK.shade, 2.4)
    d.piece(ellipse(2, -108, 8, 12), BARK.shifted(-1), 2.4)
    for x, y, size in ((-56, -300, 44), (52, -308, 46), (-4, -330, 42), (-96, -252, 50), (94, -262, 50),
                       (-122, -200, 36), (122, -212, 36)):
        crown_of_leaves(d, x, y, size, size * 0.74, FOLIAGE, rng)
        for dx, dy in ((-0.42, 0), (0.1, -0.3), (0.4, 0.2)):
            blossom(d, x + dx * size, y + dy * size, rng.uniform(7, 10), PINK)
    gem(d, -86, -166, 13)
    gem(d, 88, -176, 13)
    for x, y in ((-84, -44), (-66, -18), (-24, -4), (30, -4), (70, -20), (88, -46)):
        leaf(d, x + 9, y + 2, 9, 60)
        blossom(d, x, y - 4, 10, rng.choice((PINK, SNOW, GOLD)), RED)
    return d.svg()


def tree_leaves():
    d = Drawing()
    d.glow(0, -266, 190, 150, opacity=0.5)
    rng = chance("gem tree")
    for x, y, size, tone in ((0, -262, 150, -0.5), (-4, -318, 96, 0.2), (-96, -246, 80, 0.1), (96, -256, 80, -0.15),
                             (0, -240, 74, 0)):
        crown_of_leaves(d, x, y, size, size * 0.76, FOLIAGE.shifted(tone), rng)
    for x, y, size in ((-104, -250, 21), (-44, -318, 22), (36, -328, 19), (106, -266, 22), (-28, -232, 24),
                       (46, -252, 20), (-86, -190, 18), (78, -196, 19)):
        gem(d, x, y, size)
    return d.svg()


def reserve():
    d = Drawing()
    d.shadow(78)
    iso.turned(d, 0, 0, [(62, 0), (62, 10), (62, 10), (46, 16), (40, 30), (58, 42)], DRESSED)
    iso.cylinder(d, 0, 0, 62, (42, 50), GOLD, top=NAVY)
    with d.mapped(iso.floor(50)):
        d.line(circle(0, 0, 35), BLUE.light, 2.4)
        d.fill(star(0, 0, 29, 0.42, 8), BLUE.light)
    for angle in (-50, 0, 50):
        d.bead(*round_point(62, angle, 45), 4, BLUE, 2)
    return d.svg()


def reserve_cloud():
    d = Drawing()
    d.glow(0, -84, 66, 46, BLUE.light, 0.8)
    puffs = ((-56, -112, 21), (56, -112, 21), (-30, -124, 28), (28, -126, 29), (-26, -102, 22), (24, -102, 22),
             (0, -108, 28))
    d.piece(sum(circle(*puff) for puff in puffs), SNOW, 4)
    d.line("M-44 -104q8 -12 20 -8M6 -104q14 -12 28 0", SNOW.shade, 2.4)
    d.sparkle(-70, -140, 8)
    d.sparkle(68, -88, 6)
    return d.svg()


def sign():
    """A winged crest, which floats before the walls of a room that is for sale."""
    d = Drawing()
    d.glow(0, -110, 150, 130, opacity=0.8)
    for _ in d.both_sides():
        for tip, width in (("Q92 -76 112 -92", 22), ("Q100 -100 130 -130", 26), ("Q92 -126 132 -176", 30)):
            d.piece(taper(f"M40 -96{tip}", width * 0.6, width, 8), SNOW, 4)
    crest = symmetric("M0 -172Q30 -158 58 -166Q68 -62 0 -24")
    d.piece(crest, GOLD)
    d.piece(crest.at(0, -19, 0.81), VIOLET, 2.4)
    gem(d, 0, -104, 34)
    d.piece(symmetric("M0 -222L16 -194L40 -212L33 -170Q16 -164 0 -164"), GOLD)
    for x, y in ((-40, -214), (0, -225), (40, -214)):
        d.bead(x, y, 6.5, RED)
    return d.svg()


def drawings():
    yield "crystal_dark", crystal(CURSED)
    yield "crystal_lit", crystal(AWAKE)
    for draw in (crystal_base, ball, ball_glow, tree_bare, tree_leaves, reserve, reserve_cloud, sign):
        yield draw.__name__, draw()
