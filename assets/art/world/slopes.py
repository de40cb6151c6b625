"""Sloping roofs, a tile at a time. They are steep enough to hide their far sides, so only the near ones exist."""

from artkit import CREAM, GOLD, SHADOW, WALNUT, Drawing, Matrix, circle, iso, polygon, polyline, rect
from artkit.masonry import DRESSED, FACES, INK, LIT, SHADE, WALL_HALF, courses, window

from _shingles import COVERINGS, lay_flat

RISE = 116  # across one tile
OVERHANG = 25
SCALE = 0.9
BLEED = 1.2
BRIGHTNESS = {LIT: 0.2, SHADE: -0.7}
TIMBER = WALNUT.shifted(0.3)


def slope_plane(face):
    """x runs along the eave to the right and y down the slope; 0,50 is on the wall."""
    return Matrix(1, face.sign * iso.SLOPE, -face.sign, iso.SLOPE + RISE / 100, 0, -RISE / 2)


def lay_slope(d, covering, face, seed, overhang, hip=0):
    """One tile of slope. `hip` is -1 or 1 when a hip cuts its left or right end."""
    top, foot = -50 - BLEED, 50 + (overhang + 8 if overhang else BLEED)
    left, right = -50 - BLEED, 50 + BLEED
    corners = {0: [(left, top), (right, top), (right, foot), (left, foot)],
               1: [(left, top), (top, top), (foot, foot), (left, foot)],
               -1: [(-top, top), (right, top), (right, foot), (-foot, foot)]}[hip]
    with d.mapped(slope_plane(face)):
        d.fill(corners, "none")
        with d.clipped(corners):
            lay_flat(d, covering, BRIGHTNESS[face], seed, overhang)


def hip_roll(d, face, hip, overhang):
    with d.mapped(slope_plane(face)):
        end = 50 + overhang
        d.tube(f"M{-50 * hip} -50L{end * hip} {end}", GOLD, 5.5, 3.6)
        if overhang:
            d.bead(end * hip, end, 6.5, GOLD)


def roof_piece(covering, part, seed=0, overhang=0):
    cuts = {"lit": ((LIT, 0),), "shade": ((SHADE, 0),), "left": ((LIT, -1),), "right": ((SHADE, 1),),
            "front": ((LIT, 1), (SHADE, -1))}[part]
    d = Drawing(scale=SCALE)
    for face, hip in cuts:
        lay_slope(d, covering, face, seed, overhang, hip)
    if hip:
        hip_roll(d, face, hip, overhang)
    return d.svg()


def dormer(covering, face):
    d, material = Drawing(), covering.material
    front, depth = 34, 92

    def at(x, back, z):
        return face.plane(front - back)(x, -z)

    near = face.sign
    d.fill([at(30 * near, 0, -38), at(30 * near, 58, 30), at(30 * near, 0, 30)],
           (SHADE if face is LIT else LIT).stone.base,
           stroke=INK, width=3)
    with d.mapped(face.plane(front)):
        d.piece([(-30, 38), (30, 38), (30, -30), (0, -68), (-30, -30)], face.lighting(CREAM), 4, "flat")
        with d.at(0, 24):
            window(d, 13, 54, pointed=False, frame=face.lighting(TIMBER))
    sheet = [at(0, -8, 74), at(0, depth, 74), at(41 * near, 48, 22), at(41 * near, -8, 22)]
    d.piece(polygon(sheet, 2), material, 4, "flat", material.tone(BRIGHTNESS[SHADE if face is LIT else LIT] + 0.15))
    with d.clipped(sheet):
        for step in (1, 2):
            d.line(polyline([at(14 * step * near, back, 74 - 17.5 * step) for back in (-8, depth)]), material.outline,
                   1.6, 0.6)
    d.tube(polyline([at(-41, -8, 22), at(0, -8, 74), at(41, -8, 22)]), TIMBER, 7, 4)
    d.bead(*at(0, -8, 79), 6, GOLD)
    return d.svg()


def ridge(face):
    d = Drawing()
    with d.mapped(face.plane()):
        d.tube("M-50 0H50", GOLD, 8, 3.6)
        for x in (-25, 25):
            d.piece(f"M{x - 7} -3Q{x - 8} -11 {x} -19Q{x + 8} -11 {x + 7} -3Z", GOLD, 3, "flat")
    return d.svg()


def finial():
    d = Drawing()
    d.piece("M-4 -16L0 -46L4 -16Z", GOLD, 3, "flat")
    d.bead(0, -9, 12, GOLD, 3.6)
    return d.svg()


def verge(face):
    """The board that closes the far end of a saddle roof."""
    d = Drawing()
    with d.mapped(slope_plane(face)):
        d.tube(f"M{-50 * face.sign} -50V{50 + OVERHANG * 0.8}", TIMBER, 7, 4)
    return d.svg()


def gable(face, span, strip):
    """One tile-wide strip of a timbered gable, counted from its near end, so that each sorts with its own tile."""
    half, height = 50 * span, RISE * span / 2
    left = face.sign * (half - 100 * strip) - (0 if face is LIT else 100)
    extra_left, extra_right = (40 if left == -half else 0.8), (40 if left + 100 == half else 0.8)
    top = -height + RISE * min(abs(left), abs(left + 100)) / 100 - 40
    area = rect(left - extra_left, top, 100 + extra_left + extra_right, 45 - top)
    d, timber = Drawing(), face.lighting(TIMBER)
    with d.mapped(face.plane(WALL_HALF)):
        d.fill(area, "none")
        with d.clipped(area):
            wall = polygon([(-half - 6, 4), (0, -height - 3), (half + 6, 4)])
            d.fill(wall, face.stone.tone(0.9))
            with d.clipped(wall):
                beams = f"M{-half} -3H{half}M-40 0V{-height}M40 0V{-height}"
                if span == 4:
                    beams += "M-200 -128H200M0 -128V-240M-120 0V-100M120 0V-100M-120 0L-40 -128M120 0L40 -128"
                d.line(beams, timber.outline, 12)
                d.line(beams, timber.base, 8.5)
                d.line(f"M{-half} 14L0 {14 - height}L{half} 14", SHADOW, 24, 0.22)
            if span == 4:
                with d.at(0, -26):
                    window(d, 19, 80, frame=face.lighting(DRESSED))
            else:
                d.piece(circle(0, -44, 21), face.lighting(DRESSED), 3.6, "flat")
                d.fill(circle(0, -44, 14), d.linear("#ff9a2a", "#fff6c0"), stroke="#7a3a2c", width=2.4)
                d.line("M-14 -44H14M0 -58V-30", "#8a4a2c", 2.4)
            reach = half + OVERHANG * 0.85
            barge = f"M{-reach} {RISE * (reach - half) / 100}L0 {-height}L{reach} {RISE * (reach - half) / 100}"
            for back in (WALL_HALF + 2, 5):
                with d.unmapped(), d.mapped(face.plane(WALL_HALF - back)):
                    d.line(barge, TIMBER.outline, 14)
            with d.unmapped(), d.mapped(face.plane(2)):
                d.line(barge, TIMBER.light, 13)
            d.tube(barge, timber, 11, 3)
    return d.svg()


def chimney():
    d = Drawing()
    for face in FACES:
        with d.mapped(face.plane(19)):
            d.piece(rect(-19, -104, 38, 112), face.stone, 4, "flat")
    for face in FACES:
        with d.mapped(face.plane(19)):
            courses(d, -19, -104, 38, 112, face, course=16, length=26)
    iso.box(d, (-24, 24), (-24, 24), (100, 113), DRESSED, outline=4)
    iso.cylinder(d, 0, 0, 16, (113, 134), COVERINGS[0].material, outline=4)
    iso.cylinder(d, 0, 0, 11, (134, 134.2), WALNUT.shifted(-1.6), outline=0)
    return d.svg()


def drawings():
    for covering in COVERINGS:
        for face in FACES:
            for variant in (1, 2):
                yield f"roof_{covering.name}_{face.name}_{variant}", roof_piece(covering, face.name, variant)
            yield f"eave_{covering.name}_{face.name}", roof_piece(covering, face.name, 3, OVERHANG)
            yield f"dormer_{covering.name}_{face.name}", dormer(covering, face)
        for corner in ("front", "left", "right"):
            yield f"roof_{covering.name}_{corner}", roof_piece(covering, corner)
            yield f"eave_{covering.name}_{corner}", roof_piece(covering, corner, 0, OVERHANG)
    for face in FACES:
        yield f"ridge_{face.name}", ridge(face)
        yield f"verge_{face.name}", verge(face)
        for span in (2, 4):
            for strip in range(1, span + 1):
                yield f"gable_{face.name}_{span}_{strip}", gable(face, span, strip)
    yield "finial", finial()
    yield "chimney", chimney()
