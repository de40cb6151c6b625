"""Flat roofs: their paving and battlements, and the timbered storeys that stand on them."""

from artkit import SHADOW, WALNUT, WHITE, Drawing, iso, mix, rect
from artkit.masonry import DRESSED, FACES, INK, WALL_HALF, chance, courses, veil, window

TIMBER_HEIGHT = 150
TIMBER = WALNUT.shifted(0.3)
OUT = WALL_HALF + 6


def deck(variant):
    d, rng = Drawing(scale=0.9), chance("deck", variant)
    with d.mapped(iso.floor()):
        d.fill(rect(-51, -51, 102, 102), "#8e7ca8")
        for x in (-50, 0):
            for y in (-50, 0):
                colour = mix("#cbbcd8", "#b2a2c8", rng.random())
                d.fill(rect(x + 1, y + 1, 48, 48, 5), colour)
                d.line(f"M{x + 4} {y + 44}V{y + 4}H{x + 44}", WHITE, 1.4, 0.3)
        if variant == 3:
            d.line("M-30 2l4 12 -6 9M10 -22h8", "#8e7ca8", 1.4)
    return d.svg()


def parapet(face, is_near):
    """One tile of battlement. A near one also has the brackets that carry it out over the wall."""
    d = Drawing()
    if is_near:
        with d.mapped(face.plane(WALL_HALF)):
            veil(d, rect(-50, 8, 100, 34), 0.3, 0)
        for x in (-37.5, -12.5, 12.5, 37.5)[::face.sign]:
            face.block(d, (x - 5, x + 5), (WALL_HALF, OUT), (-25, -8), DRESSED, rounding=1, outline=2.6)
    else:
        with d.mapped(face.level()):
            for step in range(1, 5):
                d.fill(rect(-50, OUT, 100, 8 * step), SHADOW, 0.06)
    foot = 10 if is_near else 0
    with d.mapped(face.plane(OUT)):
        d.fill(rect(-50.8, -22, 101.6, 22 + foot), face.mortar)
        courses(d, -50, -22, 100, 22 + foot, face, course=16)
        d.line(f"M-50 {foot}H50", INK, 2.4)
    with d.mapped(face.level(22)):
        d.fill(rect(-50.8, -8, 101.6, OUT + 8), DRESSED.tone(0.2))
        d.line("M-50 -8H50", INK, 2.4)
    for x in (-25, 25)[::face.sign]:
        face.block(d, (x - 14, x + 14), (-8, OUT), (22, 48), DRESSED.shifted(-0.1), rounding=3, outline=3.4)
    return d.svg()


def parapet_post():
    d = Drawing()
    iso.box(d, (-15, 15), (-15, 15), (-28, -10), DRESSED.shifted(-0.2), outline=3.4)
    iso.box(d, (-20, 20), (-20, 20), (-12, 52), DRESSED, outline=3.6)
    iso.box(d, (-23, 23), (-23, 23), (52, 61), DRESSED, outline=3.6)
    return d.svg()


def timber_wall(face, has_window):
    d, timber = Drawing(), face.lighting(TIMBER)
    with d.mapped(face.level()):
        for step in range(1, 5):
            d.fill(rect(-50, WALL_HALF, 100, 7 * step), SHADOW, 0.06)
    with d.mapped(face.plane(WALL_HALF)):
        wall = rect(-50.8, -TIMBER_HEIGHT, 101.6, TIMBER_HEIGHT)
        d.fill(wall, face.stone.tone(0.9))
        beams = "M-60 -5H60M-60 -145H60M-50 0V-150M50 0V-150M-60 -40H60"
        beams += "M-17 -40V0M17 -40V0" if has_window else "M-50 -40L0 -145L50 -40M0 -40V0"
        with d.clipped(wall):
            d.line(beams, timber.outline, 11)
            d.line(beams, timber.base, 7.6)
        if has_window:
            with d.at(0, -50):
                window(d, 20, 62, pointed=False, frame=timber)
        veil(d, rect(-50, -TIMBER_HEIGHT, 100, 50), 0.3, 0)
    return d.svg()


def timber_post():
    d = Drawing()
    iso.box(d, (-4, 13), (-4, 13), (0, TIMBER_HEIGHT - 4), TIMBER, 2, outline=3.4)
    return d.svg()


def drawings():
    for variant in (1, 2, 3):
        yield f"deck_{variant}", deck(variant)
    for face in FACES:
        yield f"parapet_{face.name}", parapet(face, True)
        yield f"parapet_far_{face.name}", parapet(face, False)
        yield f"timber_{face.name}_1", timber_wall(face, False)
        yield f"timber_{face.name}_2", timber_wall(face, True)
    yield "parapet_post", parapet_post()
    yield "timber_post", timber_post()
