"""The floating island: turf that joins without seams, cliffs and crags beneath it, the pond, and the sky around."""

import math

from artkit import (BLUE, GOLD, GREEN, PINK, SNOW, WHITE, Drawing, Material, circle, ellipse, iso, mix, polygon,
                    rect, ring_points, smooth)
from artkit.masonry import DRESSED, blossom, chance, crown_of_leaves, leaf

from _plants import boulder, crystal_cluster, tree, tuft

TURF = "#8ad444"  # every piece of lawn has this colour at its border
LIP = Material("#6cc43a", "#45a832", "#2c8a34", "#17552a", cool=True)
RIM_RADIUS = 205
EARTH = Material("#eab484", "#c8845a", "#8e5450", "#4a2430")
ROCK = Material("#c89c9c", "#a07488", "#70507e", "#3c2850", cool=True)
DEEP_ROCK = Material("#a898d8", "#8878c0", "#6a5aa8", "#54468e", cool=True)


def lawn(variant):
    d, rng = Drawing(view=(-204, -104, 408, 208), scale=0.8, trim=False), chance("lawn", variant)
    d.fill(rect(-204, -104, 408, 208), TURF)
    for _ in range(3):
        d.glow(rng.uniform(-100, 100), rng.uniform(-50, 50), 95, 45, rng.choice(("#a8e45a", "#74c43c")), 0.6)
    for _ in range(7):
        tuft(d, rng.uniform(-180, 180), rng.uniform(-80, 90))
    for _ in range(2):
        x, y = rng.uniform(-150, 150), rng.uniform(-70, 70)
        for dx, dy in ((0, 0), (19, 6), (-9, 11)):
            blossom(d, x + dx, y + dy, 5, (SNOW, GOLD, SNOW)[variant - 1])
    return d.svg()


def patch(colour):
    d, rng = Drawing(scale=0.4), chance(colour)
    for _ in range(5):
        d.glow(rng.uniform(-80, 80), rng.uniform(-30, 30), 130, 60, colour, 0.4)
    return d.svg()


def turf(d, radius):
    d.fill(ellipse(0, 0, radius, radius * iso.SLOPE), TURF)


def lip(d, radius):
    """The sod that hangs over the edge, in scallops."""
    scallops = sum(ellipse(x, y + 12 + 4 * math.sin(x), 25, 22)
                   for x, y in ring_points(0, 0, radius - 17, radius * iso.SLOPE - 2, round(radius / 6)) if y > -20)
    d.piece(scallops + ellipse(0, 1, radius + 4, radius * iso.SLOPE + 4), LIP, 5, "flat", d.linear(LIP.light, LIP.base))


def rim(draw):
    d = Drawing(scale=0.8)
    draw(d, RIM_RADIUS)
    return d.svg()


def rock(d, x, y, width, height, material, rng):
    """A blunt tooth of rock that hangs from x,y."""
    half, lean = width / 2, rng.uniform(-0.12, 0.12) * width
    knee = rng.uniform(0.5, 0.7) * height
    tip = [(lean + half * rng.uniform(0.3, 0.55), height * rng.uniform(0.9, 0.97)), (lean, height),
           (lean - half * rng.uniform(0.35, 0.6), height * rng.uniform(0.86, 0.95))]
    with d.at(x, y):
        shape = polygon([(-half, 0), (half, 0), (half * 0.92, knee), *tip, (-half * 0.9, knee * 0.9)], width * 0.1)
        d.piece(shape, material, 5, "flat", d.linear(material.tone(0.5), material.base, material.tone(-0.55)))
        with d.clipped(shape):
            d.fill([(half * 0.25, 0), (half, 0), (half, height), (lean + 3, height), (half * 0.36, knee)],
                   material.shade, 0.6)
            d.line(f"M{-half + 6} 0L{-half * 0.9 + 6} {knee * 0.88}", material.light, 4, 0.6)
            for depth in range(round(height * 0.3), round(height * 0.85), 38):
                crack = (f"M{rng.uniform(-half, -half * 0.4)} {depth}"
                         f"l{half * 0.5} {rng.uniform(3, 9)}l{half * 0.5} {rng.uniform(-6, 2)}")
                d.line(crack, material.outline, 2.2, 0.5)
                with d.at(0, 3):
                    d.line(crack, material.light, 2, 0.5)


def cliff_face(d, radius, rng, count=4):
    for place in sorted((-1 + 2 * i / (count - 1) for i in range(count)), key=abs, reverse=True):
        x = place * radius * 0.7
        rock(d, x, iso.SLOPE * math.sqrt(radius ** 2 - x ** 2) - 55, radius * rng.uniform(0.56, 0.66),
             rng.uniform(180, 290) - 35 * abs(place), EARTH.shifted(rng.uniform(-0.2, 0.1) - 0.2 * place), rng)


def cliff(variant):
    d = Drawing(scale=0.8)
    cliff_face(d, RIM_RADIUS - 6, chance("cliff", variant))
    return d.svg()


def crag(material, variant, height, scale):
    d, rng = Drawing(scale=scale), chance(material.base, variant)
    for x, share in ((-140, 0.72), (145, 0.8), (0, 1)):
        rock(d, x + rng.uniform(-15, 15), -60, rng.uniform(210, 270), height * share * rng.uniform(0.88, 1.05),
             material.shifted(rng.uniform(-0.2, 0.15)), rng)
    return d.svg()


def vine(variant):
    d, rng = Drawing(), chance("vine", variant)
    for x, length in ((0, 130 + 50 * variant), (34, 90)):
        stem = [(x + 9 * math.sin(y / 26 + variant), y) for y in range(0, length, 19)]
        d.tube(smooth(stem, closed=False), GREEN.shifted(-0.6), 3, 2.4)
        for i, (lx, ly) in enumerate(stem):
            leaf(d, lx + (9 if i % 2 else -9), ly + 4, 12 - ly / 45, rng.uniform(-40, 40))
        if variant == 2:
            blossom(d, *stem[len(stem) // 2], 8, PINK)
    return d.svg()


def islet(variant):
    d, rng = Drawing(scale=0.8), chance("islet", variant)
    rock(d, 8, 20, 170, 340, ROCK, rng)
    cliff_face(d, 125, rng, 3)
    lip(d, 130)
    turf(d, 130)
    if variant == 1:
        with d.at(-8, 0, 0.8):
            tree(d, PINK, rng)
        tuft(d, 70, 20)
    else:
        with d.at(-14, 6, 1.5):
            crystal_cluster(d, BLUE)
        crown_of_leaves(d, 66, 4, 36, 24, GREEN, rng)
    return d.svg()


def pond():
    d, rng = Drawing(scale=0.8), chance("pond")
    shore = [(x * rng.uniform(0.85, 1.05), y * rng.uniform(0.85, 1.05)) for x, y in ring_points(0, 0, 310, 146, 10)]
    d.fill(smooth(shore).at(scale=1.08), "#f0dca0", stroke="#6cb43c", width=4)
    water = smooth(shore)
    d.fill(water, d.linear("#2a9ce8", "#58ccf8", "#9be8ff"), stroke="#2a78b8", width=3)
    with d.clipped(water):
        d.line(water.at(0, 10), BLUE.shade, 20, 0.3)
        for _ in range(9):
            d.line(f"M{rng.uniform(-220, 160)} {rng.uniform(-80, 100)}q14 6 28 0t28 0", WHITE, 2.6, 0.6)
    # The brook's first stretch, which opens the bank.
    d.line("M195 80C250 84 270 104 290 124", d.linear((0, "#58ccf8", 0), (0.45, "#58ccf8", 1), end=(1, 0)), 54)
    for x, y, size in ((-150, 20, 30), (-100, 52, 22), (120, -40, 26), (170, 0, 20)):
        with d.at(x, y, (size, size * iso.SLOPE)):
            d.piece("M0 0L1 .1A1 1 0 1 1 .9 -.4Z", GREEN, 3, "flat")
        if size > 25:
            blossom(d, x - 6, y - 6, 13, PINK)
    for i in (1, 2, 7, 8):
        with d.at(*shore[i], 0.6 + 0.3 * (i % 2)):
            boulder(d)
    return d.svg()


def stepping_stone(variant):
    d, rng = Drawing(), chance("stone", variant)
    plan = [(x * rng.uniform(0.85, 1.1), y * rng.uniform(0.85, 1.1))
            for x, y in ring_points(0, 0, 31, 31, 6, 20 * variant)]
    iso.prism(d, polygon(plan, 9), (0, 5), DRESSED.shifted(-0.15), outline=3)
    return d.svg()


def cloud(variant):
    d, rng = Drawing(scale=0.5), chance("cloud", variant)
    count, width = 4 + 2 * variant, 150 + 75 * variant
    puffs = []
    for i in range(count):
        place = -1 + 2 * i / (count - 1)
        radius = (42 + (46 + 12 * variant) * math.cos(place * 1.5)) * rng.uniform(0.75, 1.1)
        puffs.append((place * width * 0.85, 22 - radius * rng.uniform(0.75, 0.95), radius))
    body = sum(circle(*puff) for puff in puffs) + ellipse(0, 10, width, 36)
    d.fill(body, d.linear("#e8f0ff", "#c4d4f8"))
    with d.clipped(body):
        for x, y, radius in puffs:
            d.fill(circle(x - 5, y - 12, radius * 0.95), d.linear((0, WHITE, 1), (0.55, WHITE, 1), (0.95, WHITE, 0)))
        for x, y, radius in puffs[1:-1:2]:
            d.fill(circle(x + 30, 6, radius * 0.55), d.linear((0, WHITE, 0.9), (0.7, WHITE, 0)))
    return d.svg()


def far_cloud(variant):
    """A long bank, pale with distance."""
    d, rng = Drawing(scale=0.3), chance("bank", variant)
    lumps = sum(circle(x, -rng.uniform(0.3, 0.8) * radius, radius) for x in range(-420, 421, 84)
                for radius in [(50 + 80 * math.cos(x / 290)) * rng.uniform(0.7, 1.1)])
    d.fill(lumps, d.linear((0, WHITE, 0.7), (0.5, "#e8f4ff", 0.45), (0.9, "#e8f4ff", 0)))
    return d.svg()


def waterfall():
    """A brook that runs down-right over the island's edge; the pivot is on the brink."""
    d = Drawing(scale=0.8)
    brook = "M-300 -150C-220 -140 -210 -70 -130 -62S-40 -30 -6 -6"
    for colour, width in (("#6cb43c", 84), ("#f0dca0", 78), ("#2a78b8", 60), ("#58ccf8", 55)):
        d.line(brook, colour, width)
    d.line(brook, WHITE, 3, 0.7, dash="26 44")
    d.fill("M-44 8L18 -30C60 -14 70 60 72 150L84 560H-26L-14 150C-14 70 -16 30 -44 8Z",
           d.linear((0, "#58ccf8", 1), (0.35, "#4cbcf4", 1), (0.75, "#a8e4ff", 0.9), (1, WHITE, 0)))
    for x, dash in ((-18, "70 40"), (0, "40 60 110 30"), (18, "90 50 30 30")):
        d.line(f"M{x - 6} {-8 - x * 0.6}C{x + 26} {10 - x * 0.6} {x + 28} 70 {x * 1.1 + 29} 150L{x * 1.6 + 29} 480",
               WHITE, 4, 0.45, dash=dash)
    for x, y, size in ((-58, 20, 0.7), (34, -34, 0.6)):
        with d.at(x, y, size):
            boulder(d)
    return d.svg()


def sky():
    """Stretched over the whole screen."""
    d = Drawing(view=(-180, -320, 360, 640), scale=0.5, trim=False)
    d.fill(rect(-180, -320, 360, 640), d.linear("#3a9cf4", "#6cc4ff", "#a8dcff", "#c8d8fc"))
    d.glow(-170, -270, 300, colour=mix(WHITE, "#fff3c0", 0.5), opacity=0.45)
    return d.svg()


def drawings():
    for variant in (1, 2, 3):
        yield f"lawn_{variant}", lawn(variant)
        yield f"cliff_{variant}", cliff(variant)
        yield f"crag_{variant}", crag(ROCK, variant, 370, 0.55)
        yield f"crag_deep_{variant}", crag(DEEP_ROCK, variant, 440, 0.4)
        yield f"cloud_{variant}", cloud(variant)
    for variant in (1, 2):
        yield f"cloud_far_{variant}", far_cloud(variant)
        yield f"vine_{variant}", vine(variant)
        yield f"islet_{variant}", islet(variant)
        yield f"stepping_stone_{variant}", stepping_stone(variant)
    yield "patch_light", patch("#b4ea62")
    yield "patch_dark", patch("#5cb83c")
    yield "rim_turf", rim(turf)
    yield "rim_lip", rim(lip)
    yield "waterfall", waterfall()
    yield "pond", pond()
    yield "sky", sky()
