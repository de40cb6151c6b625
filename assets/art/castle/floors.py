"""Floor tiles. Each style has a light and a dark tile for the checker, in three variants; the last shows some wear."""

from artkit import GREEN, PINK, SNOW, WHITE, Drawing, Matrix, circle, iso, mix, polygon, rect, smooth, star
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
            tones = ("#e2a07c", "#d8906e") if dark else ("#f8d2a8", "#f2c298")
            slab(d, rect(x, y, 48, 48, 6), mix(*tones, rng.random()))
    if variant == 3:
        d.fill(polygon([(0, -13), (13, 0), (0, 13), (-13, 0)], 2), "#7cb8b4", stroke="#fbe8c4", width=2)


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


def garden(d, dark, variant, rng):
    colour = "#7ccc44" if dark else "#8ed84e"
    d.fill(BED, colour)
    for _ in range(4):
        with d.upright(rng.uniform(-32, 32), rng.uniform(-32, 32)):
            d.line("M-3 0l-3 -6M0 0v-8M3 0l3 -6", GREEN.tone(-0.55), 1.6, 0.7)
    if variant == 3:
        for _ in range(2):
            blossom(d, rng.uniform(-28, 28), rng.uniform(-28, 28), 5, PINK if dark else SNOW)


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
    frame, panel = ("#b48468", "#be9074") if dark else ("#d0a27c", "#e2bc94")
    d.fill(BED, "#86583f")
    for quarter in range(4):
        with d.at(turn=90 * quarter):
            board(d, -50, -50, 82, 18, mix(frame, panel, 0.4 * rng.random()), rng)
    slab(d, rect(-31.4, -31.4, 62.8, 62.8, 2), panel)
    if variant > 1 or not dark:
        d.line(polygon([(0, -27), (27, 0), (0, 27), (-27, 0)]), mix(frame, "#86583f", 0.4), 1.5, 0.7)


def drawings():
    for style in (flagstone, marble, terracotta, mosaic, garden, planks, parquet, walnut):
        for shade in ("light", "dark"):
            for variant in range(1, VARIANTS + 1):
                name = f"floor_{style.__name__}_{shade}_{variant}"
                d = Drawing()
                with d.mapped(iso.floor()):
                    style(d, shade == "dark", variant, chance(name))
                yield name, d.svg()
