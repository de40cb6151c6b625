"""What lies flat on a floor: rugs and inlaid stone, in quiet colours so that the furniture on them stands out."""

from artkit import (CREAM, GREEN, PINK, SHADOW, SNOW, Drawing, circle, ellipse, iso, mix, polygon, rect, ring_points,
                    star)
from artkit.masonry import DRESSED, FACES, blossom, chance, leaf

THREAD = "#f4d48c"
HALF_U, HALF_V = 140, 190


def diamond(x, y, half):
    return polygon([(x, y - half), (x + half, y), (x, y + half), (x - half, y)], 2)


def medallion(d, field, border):
    for size, colour in ((84, border), (72, THREAD), (66, field), (36, THREAD), (26, border)):
        d.fill(star(0, 0, size, 0.74, 8, 5), colour)
    for y in (-112, 112):
        d.fill(diamond(0, y, 20), THREAD)


def trellis(d, field, border):
    for x in (-64, 0, 64):
        for y in (-112, -56, 0, 56, 112):
            d.line(diamond(x, y, 27), mix(field, THREAD, 0.5), 2.4)
            d.fill(diamond(x, y, 10), border if (x + y) % 16 else THREAD)


def stars(d, field, border):
    d.line(circle(0, 0, 62), THREAD, 3)
    d.fill(star(0, 0, 54, 0.36, 8, 1), THREAD)
    for x, y in ((-66, -108), (0, -112), (66, -108), (-66, 108), (0, 112), (66, 108)):
        d.fill(star(x, y, 16, 0.45), mix(field, CREAM.light, 0.6))


def roses(d, field, border):
    for x, y, size in ((0, 0, 56), (-54, -100, 26), (54, -100, 26), (-54, 100, 26), (54, 100, 26)):
        for reach, colour in ((1, border), (0.62, CREAM.base)):
            d.fill(sum(circle(*petal, size * reach * 0.42)
                       for petal in ring_points(x, y, size * reach * 0.62, size * reach * 0.62, 7)), colour)
        d.fill(circle(x, y, size * 0.24), THREAD)


def oblong_rug(field, border, pattern):
    def inset(by):
        return rect(by - HALF_U, by - HALF_V, 2 * (HALF_U - by), 2 * (HALF_V - by), 6)

    d = Drawing(scale=0.8)
    with d.mapped(iso.floor()):
        d.fill(inset(-2).at(3, 3), SHADOW, 0.18)
        for x in range(-HALF_U + 6, HALF_U, 9):
            d.line(f"M{x} {-HALF_V - 11}V{HALF_V + 11}", CREAM.shade, 3)
        d.fill(inset(0), border, stroke=mix(border, SHADOW, 0.4), width=2.4)
        d.fill(inset(32), field, stroke=THREAD, width=3)
        d.line(inset(7), THREAD, 2)
        d.line(inset(19), THREAD, 6, 0.8, dash="1 15")
        pattern(d, field, border)
    return d.svg()


def round_rug():
    d, field, border = Drawing(scale=0.8), "#a88cd0", "#8068b4"
    with d.mapped(iso.floor()):
        d.fill(circle(3, 3, 182), SHADOW, 0.18)
        d.fill(sum(circle(x, y, 17) for x, y in ring_points(0, 0, 168, 168, 36)), THREAD)
        d.fill(circle(0, 0, 170), border, stroke=mix(border, SHADOW, 0.4), width=2.4)
        d.fill(circle(0, 0, 140), field, stroke=THREAD, width=3)
        d.line(circle(0, 0, 155), THREAD, 6, 0.8, dash="1 15")
        d.fill(star(0, 0, 130, 0.5, 12, 2), border)
        d.fill(star(0, 0, 84, 0.42, 8, 2), THREAD)
        d.fill(circle(0, 0, 20), field)
    return d.svg()


def star_inlay():
    """A ring of polished stone in the courtyard, where new creatures appear."""
    d = Drawing(scale=0.8)
    with d.mapped(iso.floor()):
        d.fill(circle(0, 0, 158), "#f8e8c8", stroke="#a88ca4", width=3)
        for x, y in ring_points(0, 0, 158, 158, 24):
            d.line(f"M0 0L{x} {y}", "#a88ca4", 2)
        d.fill(circle(0, 0, 128), "#a8b4e4", stroke="#e8c070", width=5)
        d.fill(star(0, 0, 116, 0.46, 8, 1), "#8890cc")
        d.fill(star(0, 0, 116, 0.24, 4, 1), "#fdf2d8", stroke="#e8c070", width=2.4)
        d.fill(circle(0, 0, 20), THREAD, stroke="#e8c070", width=3)
    return d.svg()


def kerb(face):
    """The edging of a lawn along one side of a tile, sunk so low that furniture can stand beside it."""
    d, rng = Drawing(), chance("kerb", face.name)
    for start in (-50, -25, 0, 25)[::face.sign]:
        face.block(d, (start + 1, start + 24), (-5, 5), (0, 4), DRESSED.shifted(rng.uniform(-0.25, 0.1)), outline=2.6)
    return d.svg()


def petals():
    d, rng = Drawing(), chance("petals")
    for _ in range(9):
        petal = ellipse(rng.uniform(-70, 70), rng.uniform(-30, 30), 6, 3, rng.uniform(-40, 40))
        d.fill(petal, rng.choice((PINK.base, PINK.light, GREEN.tone(0.2))), stroke=PINK.shade, width=0.6)
    return d.svg()


def weeds():
    """Clover in the joint of four flagstones."""
    d = Drawing()
    for x, y, size in ((-24, -10, 6), (22, -10, 5), (-11, -4, 8), (10, -3, 8), (16, 8, 6), (-2, 3, 8)):
        leaf(d, x, y, size, 4 * x)
    blossom(d, 0, -6, 6, SNOW)
    return d.svg()


def drawings():
    yield "inlay_star", star_inlay()
    for face in FACES:
        yield f"kerb_{face.name}", kerb(face)
    yield "petals", petals()
    yield "weeds", weeds()
    yield "rug_red", oblong_rug("#cc6470", "#a44860", medallion)
    yield "rug_green", oblong_rug("#7cb48c", "#4e8c78", trellis)
    yield "rug_blue", oblong_rug("#7c94d0", "#5868ac", stars)
    yield "rug_rose", oblong_rug("#eeb0b8", "#d0809c", roses)
    yield "rug_round", round_rug()
