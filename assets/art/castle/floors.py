"""Floor tiles. Each style has a light and a dark tile for the checker, in three variants; the last shows some wear."""

from artkit import (GOLD, GREEN, PINK, SNOW, WHITE, Drawing, Matrix, circle, iso, mix, polygon, rect, ring_points,
                    smooth, star)
from artkit.masonry import blossom, chance

VARIANTS = 3
BED = rect(-50.7, -50.7, 101.4, 101.4)  # a little over size, so that no hairline shows between tiles


def slab(d, shape, colour):
    """A stone with a lit far edge and a shaded near one."""
    d.fill(shape, mix(colour, "#6a4070", 0.22))
    with d.clipped(shape):
        d.fill(shape.at(-1.8, -1.8), mix(colour, WHITE, 0.45))
        d.fill(shape.at(-1.8, -1.8).mapped(lambda x, y: (x + 2.2, y * 0.995)), d.linear(
            mix(colour, WHITE, 0.14), mix(colour, "#8a5a80", 0.07), start=(0.3, 0), end=(0.7, 1)))


def flagstone(d, dark, variant, rng):
    colour = mix("#d0bcd2", "#c4aec8", rng.random()) if dark else mix("#ffefcc", "#f8e2bc", rng.random())
    d.fill(BED, "#a88ca4")
    slab(d, rect(-48.6, -48.6, 97.2, 97.2, 8), colour)
    wear = mix(colour, "#6a4070", 0.3)
    for _ in range(5):
        d.fill(circle(rng.uniform(-36, 36), rng.uniform(-36, 36), rng.uniform(1, 2.4)), wear, 0.4)
    if variant == 3:
        d.line("M-46 14l14 -2 8 7 12 -3M-24 19l2 11" if dark else "M18 46l-3 -13 7 -8M15 33l-9 -3", wear, 1.4, 0.8)


def marble(d, dark, variant, rng):
    colour = "#a9c4e4" if dark else "#fbf6f2"
    d.fill(BED, "#d6b676")
    shape = polygon([(-39, -49), (39, -49), (49, -39), (49, 39), (39, 49), (-39, 49), (-49, 39), (-49, -39)])
    slab(d, shape, colour)
    with d.clipped(shape):
        for _ in range(variant + 1):
            start = rng.uniform(-50, 40)
            vein = smooth([(x, start + x * 0.5 + rng.uniform(-11, 11)) for x in range(-54, 60, 18)], closed=False)
            d.line(vein, WHITE if dark else "#c8bcdc", rng.uniform(0.8, 2), 0.45)


def terracotta(d, dark, variant, rng):
    d.fill(BED, "#c8a48c")
    for x in (-49, 1):
        for y in (-49, 1):
            tones = ("#f0b694", "#e8a888") if dark else ("#ffe6c4", "#fad8b4")
            slab(d, rect(x, y, 48, 48, 6), mix(*tones, rng.random()))
    if variant == 3:
        d.fill(star(0, 0, 17, 0.62, 8, 1), "#7cb8b4", stroke="#fbe8c4", width=2)


def mosaic(d, dark, variant, rng):
    colour, inlay = ("#94c8bc", "#c4e4d4") if dark else ("#fdf0d2", "#e6d0a0")
    d.fill(BED, "#7fa4a4")
    slab(d, rect(-48.8, -48.8, 97.6, 97.6, 4), colour)
    d.line(rect(-39, -39, 78, 78, 3), inlay, 2.4)
    if variant == 1:
        d.fill(star(0, 0, 27, 0.45, 4, 2), inlay)
    else:
        d.fill(star(0, 0, 26, 0.72 if variant == 2 else 0.5, 8, 2), inlay)
    d.fill(circle(0, 0, 7), colour)


def sandstone(d, dark, variant, rng):
    """Sun-warmed pavers of several sizes, with moss in the joints."""
    tones = ("#e8c49c", "#deb490") if dark else ("#fff0c8", "#fae0b0")
    d.fill(BED, "#b48a6c")
    split = (58, 42, 50)[variant - 1]
    for x, y, width, height in ((0, 0, split, 50), (split, 0, 100 - split, 50), (0, 50, 100 - split, 50),
                                (100 - split, 50, split, 50)):
        paver = rect(x - 48.7, y - 48.7, width - 2.6, height - 2.6, 9)
        slab(d, paver.at(turn=90 * dark), mix(*tones, rng.random()))
    for _ in range(6):
        d.fill(circle(rng.uniform(-40, 40), rng.uniform(-40, 40), rng.uniform(0.8, 2)), "#a8744e", 0.3)
    if variant == 3:
        d.line("M-9 0H12M0 -7V9", GREEN.tone(-0.45), 3.6, 0.85)


def glazed(d, dark, variant, rng):
    """The blue and gold tiles of the way from door to door."""
    field, petal = ("#6f92dc", "#a8c8f6") if dark else ("#8ab4ee", "#d2e6fc")
    d.fill(BED, "#c89a54")
    slab(d, rect(-48.6, -48.6, 97.2, 97.2, 5), mix(field, petal, 0.12 * rng.random()))
    d.line(rect(-41, -41, 82, 82, 3), "#f8dc94", 2.6)
    for quarter in range(4):
        with d.at(turn=90 * quarter):
            d.fill("M0 0C-17 -12 -10 -27 0 -34C10 -27 17 -12 0 0Z", petal)
            d.fill("M-40 -40h17A17 17 0 0 1 -40 -23Z", "#f8dc94", 0.9)
    d.fill(star(0, 0, 10 + 2 * variant, 0.55, 4, 1), "#f8dc94", stroke=field, width=1.6)


def garden(d, dark, variant, rng):
    colour = "#6cbe48" if dark else "#88d256"
    d.fill(BED, colour)
    d.glow(rng.uniform(-12, 12), rng.uniform(-12, 12), 38, colour=mix(colour, GREEN.light, 0.5), opacity=0.55)
    for index, (x, y) in enumerate(ring_points(0, 0, 28, 28, 7, rng.uniform(0, 360))):
        with d.upright(x + rng.uniform(-9, 9), y + rng.uniform(-9, 9)):
            d.line("M-3 0l-3 -6M0 0v-8M3 0l3 -6", GREEN.tone(0.9 if index % 3 == 0 else -0.7), 1.7, 0.7)
    if variant > 1:
        petals = (GOLD, SNOW) if variant == 2 else (PINK, SNOW)
        x, y = rng.uniform(-20, 20), rng.uniform(-20, 20)
        for dx, dy, size in ((-13, -2, 5), (4, -13, 5.5), (8, 9, 7))[3 - variant:]:
            blossom(d, x + dx, y + dy, size, petals[dark])


def board(d, x, y, length, width, colour, rng):
    slab(d, rect(x + 0.6, y + 0.6, length - 1.2, width - 1.2, 2), colour)
    grain = mix(colour, "#5a2a14", 0.3)
    for _ in range(2):
        d.line(f"M{x + rng.uniform(4, length * 0.4)} {y + rng.uniform(0.25, 0.75) * width}"
               f"q{length * 0.2} {rng.uniform(-3, 3)} {length * rng.uniform(0.3, 0.5)} 0", grain, 1, 0.5)


def planks(d, dark, variant, rng):
    tones = ("#dcab78", "#d09c6a") if dark else ("#f6d49e", "#eec48c")
    d.fill(BED, "#a8744e")
    with d.mapped(Matrix(0, 1, 1, 0) if dark else Matrix()):
        for y in (-50, -25, 0, 25):
            board(d, -50, y, 100, 25, mix(*tones, rng.random()), rng)
            for x in (-43, 43):
                d.fill(circle(x, y + 12.5, 1.4), "#8a5a3c", 0.7)
        if variant == 3:
            d.line(circle(14, -12, 3.6), "#a8744e", 1.4, 0.7)


def parquet(d, dark, variant, rng):
    tones = ("#e0b08c", "#d4a07c") if dark else ("#fbe2b8", "#f4d2a4")
    d.fill(BED, "#b08462")
    for quarter in range(4):
        with d.at(turn=90 * quarter):
            for strip in range(3):
                board(d, 0, strip * 50 / 3, 50, 50 / 3, mix(*tones, rng.random()), rng)
    if variant == 3:
        d.fill(circle(0, 0, 3), "#b08462", 0.7)


def walnut(d, dark, variant, rng):
    frame, panel = ("#cc9c80", "#d8ac90") if dark else ("#e4bc94", "#f6d8b0")
    d.fill(BED, "#9c6c54")
    for quarter in range(4):
        with d.at(turn=90 * quarter):
            board(d, -50, -50, 82, 18, mix(frame, panel, 0.4 * rng.random()), rng)
    slab(d, rect(-31.4, -31.4, 62.8, 62.8, 2), panel)
    if variant > 1 or not dark:
        d.line(polygon([(0, -27), (27, 0), (0, 27), (-27, 0)]), mix(frame, "#86583f", 0.4), 1.5, 0.7)


def drawings():
    for style in (flagstone, sandstone, glazed, marble, terracotta, mosaic, garden, planks, parquet, walnut):
        for shade in ("light", "dark"):
            for variant in range(1, VARIANTS + 1):
                name = f"floor_{style.__name__}_{shade}_{variant}"
                d = Drawing()
                with d.mapped(iso.floor()):
                    style(d, shade == "dark", variant, chance(name))
                yield name, d.svg()
