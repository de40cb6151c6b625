"""Round towers: drums that stack, the spires, domes and battlements that cap them, and their flags."""

import math

from artkit import (BLUE, GOLD, NIGHT, RED, SHADOW, TEAL, WHITE, Drawing, Matrix, ellipse, iso, path, polyline, rect,
                    star, symmetric)
from artkit.masonry import (DRESSED, FACES, INK, WALL_HALF, ivy, round_arc, round_band, round_courses, round_point,
                            round_tone, window)

from _shingles import COVERINGS, lay_round

DRUM_HEIGHT = 122.5
RADII = {"small": 56, "large": 118}
SPIRES = {"small": (78, 185, 7), "large": (152, 342, 12)}  # radius, height, rows of shingles
COLLAR = 30
CLOTHS = {"red": (RED, GOLD), "blue": (BLUE.shifted(-0.4), GOLD), "gold": (GOLD, RED)}


def drum(size, variant):
    d, radius = Drawing(), RADII[size]
    round_courses(d, radius, 0, DRUM_HEIGHT, variant)
    if variant == 2:
        for angle in (-8,) if size == "small" else (-52, -6, 42):
            x, y = round_point(radius, angle, 22)
            squeeze = math.cos(math.radians(angle))
            with d.mapped(Matrix(squeeze, -iso.SLOPE * math.sin(math.radians(angle)), 0, 1, x, y)):
                window(d, 14 if size == "small" else 17, 60 if size == "small" else 66)
    if variant == 3:
        with d.at(*round_point(radius, 14, 40)):
            d.piece(rect(-5, -44, 10, 44, 5), NIGHT, 3, "flat")
        if size == "large":
            with d.at(*round_point(radius, -38, 4)):
                ivy(d, "M0 0C-18 -30 16 -50 -4 -92", size, 20)
    return d.svg()


def corbels(d, radius, out):
    """A ring of brackets that carries a wider course, which ends COLLAR above the drum."""
    d.fill(round_band(radius, -30, 4), SHADOW, 0.16)
    d.fill(round_band(radius, -16, 4), SHADOW, 0.2)
    count = round(radius / 9)
    for angle in sorted((-84 + 168 * i / count for i in range(count + 1)), key=abs, reverse=True):
        half = 380 / radius
        d.fill(round_band(radius, -14, 8, angle - half, angle + half, out, 2), round_tone(angle, 0.3), stroke=INK,
               width=2)
    round_courses(d, out, 6, COLLAR, course=24)


def cone(covering, size):
    d, (radius, height, rows) = Drawing(), SPIRES[size]

    def radius_at(z):
        left = min(1.05, max(0, 1 - z / height))
        return radius * (0.62 * left + 0.38 * left ** 2.6) + 2

    corbels(d, RADII[size], RADII[size] + 10)
    with d.at(0, -COLLAR):
        side = [(radius_at(height * step / 16), -height * step / 16) for step in range(17)]
        d.piece(round_arc(radius_at(0), 0) + side + [(-x, y) for x, y in reversed(side)], covering.material, 6, "flat",
                covering.material.outline)
        lay_round(d, covering, radius_at, height, rows)
        d.piece(f"M-12 {22 - height}Q0 {30 - height} 12 {22 - height}L3 {-height}H-3Z", GOLD, 3.4, "flat")
        d.bead(0, -height, 9, GOLD)
    return d.svg()


def merlon(d, radius, angle, half, outside):
    low, high, inner = COLLAR, COLLAR + 36, radius - 17
    start, end = angle - half, angle + half
    faces = [(round_band(r, low, high, start, end, steps=3), round_tone(facing, 0.2))
             for r, facing in ((inner, 180 - angle if not outside else angle), (radius, angle))]
    ends = [[round_point(r, edge, z) for r, z in ((inner, low), (radius, low), (radius, high), (inner, high))]
            for edge in (start, end)]
    for corners in ends:
        d.fill(corners, round_tone(20), stroke=INK, width=2.4)
    shape, colour = faces[outside]
    d.fill(shape, colour if outside else round_tone(angle - 180), stroke=INK, width=2.4)
    d.fill(round_arc(radius, high, start, end, 3) + round_arc(inner, high, end, start, 3), DRESSED.light, stroke=INK,
           width=2.4)


def crown(size):
    d, radius = Drawing(), RADII[size] + 14
    corbels(d, RADII[size], radius)
    d.fill(ellipse(0, -COLLAR, radius, radius * iso.SLOPE), DRESSED.base, stroke=INK, width=3)
    d.fill(ellipse(0, -COLLAR, radius - 17, (radius - 17) * iso.SLOPE), d.linear("#8a7098", "#c0aac4"), stroke=INK,
           width=2)
    count = 8 if size == "small" else 14
    for angle in sorted((360 * (i + 0.5) / count for i in range(count)),
                        key=lambda angle: math.cos(math.radians(angle))):
        outside = math.cos(math.radians(angle)) > -0.05
        merlon(d, radius, angle - 360 if angle > 265 else angle, 104 / count, outside)
    return d.svg()


def dome():
    """An observatory's ribbed dome, with its telescope."""
    d, radius = Drawing(), RADII["large"] + 10
    corbels(d, RADII["large"], radius)
    with d.at(0, -COLLAR):
        near = radius * iso.SLOPE
        half = f"M0 -176C70 -172 {radius + 12} -100 {radius} 0A{radius} {near} 0 0 1 0 {near}"
        shell = d.piece(symmetric(half), TEAL.blended(BLUE, 0.45))
        with d.clipped(shell):
            for angle in (-68, -38, -4, 30, 62):
                x, y = round_point(radius, angle, 0)
                d.tube(f"M0 -174C{x * 0.6} {-166 + y * 0.3} {x * 1.08} {y - 110} {x} {y}", GOLD, 5, 2.4)
            for x, y in ((-82, -36), (30, 4), (24, -84), (84, -30), (-40, 14)):
                d.fill(star(x, y, 9, 0.45, 4), GOLD.light)
        d.glint(-66, -104, 24, 8, -52, 0.55)
        d.tube(polyline(round_arc(radius, 0)), GOLD, 9, 3.6)
        d.piece(ellipse(-36, -84, 23, 26), NIGHT, 4)
        with d.at(-36, -84, turn=-52):
            d.piece("M-14 6L-17 -62H17L14 6Q0 14 -14 6Z", GOLD, 4)
            d.piece(rect(-22, -104, 44, 48, 5), RED, 4)
            d.piece(ellipse(0, -104, 24, 9), GOLD, 4)
            d.fill(ellipse(0, -105, 17, 5), BLUE.light)
        d.piece("M-5 -180L0 -226L5 -180Z", GOLD, 3, "flat")
        d.bead(0, -180, 13, GOLD)
    return d.svg()


def turret_foot():
    d, radius = Drawing(), RADII["small"]
    d.bead(0, 74, 9, DRESSED)
    for step in (3, 2, 1, 0):
        ring = radius * (1 - 0.22 * step) + 3
        d.fill(round_band(ring - 7, -19 * (step + 1), -19 * step + 2, top_radius=ring),
               d.linear(*(round_tone(angle, -0.15 * step) for angle in (-80, -30, 0, 30, 80)), end=(1, 0)), stroke=INK,
               width=2.6)
    return d.svg()


def tower_shadow():
    d = Drawing(scale=0.4)
    d.shadow(160, x=14, y=6, opacity=0.42)
    return d.svg()


def flagpole():
    d = Drawing()
    d.tube("M0 -6V-96", GOLD, 4, 3)
    d.bead(0, -98, 5, GOLD)
    return d.svg()


def flag(cloth, trim):
    """A pennant whose pivot is on the pole, so that it can flutter about it."""
    d = Drawing()
    shape = d.piece("M2 -16C24 -28 44 -6 88 -16L68 -1L86 12C46 24 26 4 2 18Z", cloth, 4)
    with d.clipped(shape):
        d.line("M0 1C24 -12 44 9 72 -1", trim.base, 5)
        d.line("M40 -30Q34 0 42 30", SHADOW, 14, 0.12)
    return d.svg()


def banner(face, cloth, trim):
    d, shape = Drawing(), path("M-25 0H25V104L0 128L-25 104Z")
    with d.mapped(face.plane(WALL_HALF + 3, 200)):
        d.fill(shape.at(5, 5), SHADOW, 0.25)
        d.piece(shape, face.lighting(cloth), 4)
        d.line("M-18 8V100L0 118L18 100V8", trim.base, 2.6)
        d.piece(star(0, 54, 15, rounding=1), trim, 2, "flat")
        d.line("M-10 14V34", WHITE, 3, 0.25)
        d.tube("M-31 0H31", GOLD, 5, 3)
        for x in (-33, 33):
            d.bead(x, 0, 4.5, GOLD, 2.4)
    return d.svg()


def drawings():
    for size in RADII:
        for variant in (1, 2, 3):
            yield f"drum_{size}_{variant}", drum(size, variant)
        for covering in COVERINGS:
            yield f"cone_{covering.name}_{size}", cone(covering, size)
        yield f"crown_{size}", crown(size)
    for colour, cloths in CLOTHS.items():
        yield f"flag_{colour}", flag(*cloths)
        for face in FACES:
            yield f"banner_{colour}_{face.name}", banner(face, *cloths)
    yield "dome_large", dome()
    yield "turret_foot", turret_foot()
    yield "tower_shadow", tower_shadow()
    yield "flagpole", flagpole()
