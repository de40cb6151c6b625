"""Walls and columns. A wall piece spans one tile edge and has no ends: its neighbour or a column covers them."""

from artkit import GOLD, IRON, PINK, SHADOW, SNOW, Drawing, Material, iso, rect
from artkit.masonry import (DRESSED, FACES, INK, LIT, SHADE, WALL_HALF, WALL_HEIGHT, blossom, chance, courses, ivy,
                            leaf, veil)

LOW_HEIGHT = 30
PLINTH = 34
COPING = Material("#aeb6f2", "#828ad6", "#5a58a8", "#322a62", cool=True)
FOOTING = {LIT: Material("#e6c6a4", "#d4ac8c", "#b88e7c", INK), SHADE: Material("#b498ac", "#a0849e", "#886c8e", INK)}


def ground_shadow(d, face, reach):
    with d.mapped(face.level()):
        for step in range(1, 6):
            d.fill(rect(-50, WALL_HALF, 100, reach * step / 5), SHADOW, 0.055)


def high_wall(face, variant):
    d = Drawing()
    ground_shadow(d, face, 20 if face is LIT else 40)
    with d.mapped(face.level(WALL_HEIGHT)):
        d.fill(rect(-50.8, -WALL_HALF, 101.6, 2 * WALL_HALF + 1), DRESSED.base)
        d.line(f"M-50 {-WALL_HALF}H50", INK, 2.4)
    with d.mapped(face.plane(WALL_HALF)):
        d.fill(rect(-50.8, -WALL_HEIGHT, 101.6, WALL_HEIGHT), face.mortar)
        courses(d, -50, -WALL_HEIGHT, 100, WALL_HEIGHT, face, variant)
        courses(d, -50, -PLINTH - 15, 100, PLINTH + 15, face, variant, stone=FOOTING[face])
        d.fill(rect(-50.8, -PLINTH - 20, 101.6, 7), face.stone.light)
        d.line(f"M-50 {-PLINTH - 12.5}H50M-50 0H50", INK, 2, 0.8)
        veil(d, rect(-50, -WALL_HEIGHT, 100, 56), 0.34, 0)
        if variant == 3:
            d.line("M14 -120l5 8 -4 7 6 9M19 -112l8 1M-32 -82h9M-20 -86h3", face.mortar, 1.6)
        if variant == 4:
            ivy(d, "M-8 -4C-22 -30 8 -44 -6 -74", face.name, 18)
    return d.svg()


def low_wall(face, variant):
    d, rng = Drawing(), chance(face.name, variant)
    ground_shadow(d, face, 14 if face is LIT else 24)
    with d.mapped(face.plane(WALL_HALF)):
        d.line("M-50 0H50", INK, 4)
        d.fill(rect(-50.8, -LOW_HEIGHT, 101.6, LOW_HEIGHT), face.mortar)
        courses(d, -50, -LOW_HEIGHT, 100, LOW_HEIGHT, face, variant, 15, stone=face.stone.shifted(-0.4))
        veil(d, rect(-50, -LOW_HEIGHT, 100, 12), 0.4, 0)
    for start in (-49, 1)[::face.sign]:
        face.block(d, (start, start + 48), (-12, 12), (LOW_HEIGHT, 39), COPING.shifted(rng.uniform(-0.15, 0.2)),
                   outline=3.6)
    if variant == 4:
        with d.mapped(face.plane(WALL_HALF + 2)):
            for x, y, size in ((-14, -12, 7), (10, -16, 7), (-16, -26, 9), (-2, -22, 10), (8, -34, 10), (-8, -38, 10)):
                leaf(d, x, y, size, rng.uniform(-30, 30))
            blossom(d, 0, -30, 6, PINK if face is LIT else SNOW)
    return d.svg()


def pier(d, half, height, course):
    """A square shaft of dressed stone on a wider foot."""
    iso.shadow(d, (-half - 6, half + 6), (-half - 6, half + 6), 6, 0.3)
    iso.box(d, (-half - 3, half + 3), (-half - 3, half + 3), (0, 12), DRESSED.shifted(-0.3), outline=4)
    for i, z in enumerate(range(12, height, course)):
        tone = chance(height, i).uniform(-0.25, 0.15)
        iso.box(d, (-half, half), (-half, half), (z, min(z + course, height)), DRESSED.shifted(tone), 3, outline=3)


def high_column():
    d = Drawing()
    pier(d, 15, WALL_HEIGHT - 12, 32)
    iso.box(d, (-17, 17), (-17, 17), (WALL_HEIGHT - 14, WALL_HEIGHT - 4), DRESSED, outline=3.6)
    return d.svg()


def low_column(variant):
    d = Drawing()
    pier(d, 16, 56, 22)
    iso.box(d, (-20, 20), (-20, 20), (56, 66), COPING, outline=4)
    if variant == 1:
        iso.cylinder(d, 0, 0, 9, (66, 71), DRESSED, outline=3)
        d.bead(0, -81, 12, DRESSED)
    elif variant == 2:
        iso.turned(d, 0, 0, [(9, 66), (4, 71), (13, 78), (16, 85)], GOLD, 3.4)
        iso.cylinder(d, 0, 0, 12, (85, 86), IRON.shifted(-1), outline=0)
    else:
        iso.turned(d, 0, 0, [(10, 66), (7, 70), (15, 78), (15, 86)], DRESSED, 3.4)
        for x, y in ((-14, -90), (14, -90), (0, -100), (-8, -84), (9, -82)):
            leaf(d, x, y, 10, 3 * x)
        for x, y in ((-9, -96), (9, -97), (0, -88)):
            blossom(d, x, y, 7, PINK)
    return d.svg()


def drawings():
    for face in FACES:
        for variant in range(1, 5):
            yield f"wall_high_{face.name}_{variant}", high_wall(face, variant)
            yield f"wall_low_{face.name}_{variant}", low_wall(face, variant)
    yield "column_high", high_column()
    for variant in range(1, 4):
        yield f"column_low_{variant}", low_column(variant)
