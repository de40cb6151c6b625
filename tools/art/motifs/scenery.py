"""Far-off things for backdrops. They have no outlines: distance is told by tone alone."""

import math
import random

from artkit import WHITE, circle, ellipse, mix, path, polygon, rect, smooth, star, taper

from .easel import ACROSS
from .outlines import CRESCENT, LEAF, arch, lobes, ring_of_lobes

WIDTH, HEIGHT = 960, 1680
LEFT, RIGHT, TOP, BOTTOM = -WIDTH / 2, WIDTH / 2, -HEIGHT / 2, HEIGHT / 2
LAMPLIGHT = "#ffe08a"


def scatter(seed, count, top, bottom, left=LEFT, right=RIGHT):
    """Repeatable (x, y, share) triples, far to near; `share` is a spare random number from 0 to 1."""
    chance = random.Random(seed)
    spots = [(chance.uniform(left, right), chance.uniform(top, bottom), chance.random()) for _ in range(count)]
    return sorted(spots, key=lambda spot: spot[1])


def band(e, top, bottom, *colours):
    e.fill(rect(LEFT, top, WIDTH, bottom - top), e.linear(*colours))


def stars(e, bottom, count=70):
    for x, y, share in scatter(1, count, TOP, bottom):
        if share > 0.86:
            e.shine(x, y, share * 11)
        else:
            e.fill(circle(x, y, 1 + share * 1.8), WHITE, 0.4 + share * 0.6)


def moon(e, x, y, radius, full=True):
    e.light(x, y, radius * 3.4, "#cfe0ff", 0.6)
    if not full:
        e.fill(CRESCENT.at(x, y, radius / 40), "#fff8dc")
        return
    e.fill(circle(x, y, radius), e.linear("#fffdf0", "#ffeec0"))
    e.fill(lobes([(-0.35, -0.2, 0.2), (0.3, 0.35, 0.26), (0.36, -0.4, 0.12)]).at(x, y, radius), "#ead8b8", 0.6)


def cloud(e, x, y, scale, lit, shade, opacity=1):
    puffs = lobes([(-92, 8, 26), (-54, -8, 40), (0, -24, 52), (54, -6, 38), (94, 10, 24)]) + rect(-132, 8, 268, 32, 16)
    with e.placed(x, y, scale), e.clipped(rect(-140, -80, 280, 120)):
        e.fill(puffs, e.linear((0.2, lit), (0.95, shade)), opacity)


def mountain(e, x, foot, width, height, lit, shade, snow=None):
    with e.at(x, foot, (width / 200, height / 100)):
        body = polygon([(-100, 0), (-58, -44), (-44, -50), (0, -102), (26, -72), (38, -68), (100, 0), (100, 30),
                        (-100, 30)], 5)
        e.fill(body, e.linear(lit, mix(lit, shade, 0.35)))
        with e.clipped(body):
            if snow:
                e.fill("M-60 -110V-52L-34 -48L-26 -60L-12 -46L0 -60L14 -48L24 -58L44 -50L60 -110Z", snow)
            e.fill("M0 -104L-6 -74L8 -58L-2 -36L16 -12L10 30H110V-104Z", shade, 0.55)


def _skyline(heights):
    step = (WIDTH + 40) / (len(heights) - 1)
    return smooth([(LEFT - 20 + index * step, y) for index, y in enumerate(heights)], closed=False)


def land(heights):
    """All below a skyline that passes through evenly spaced `heights`."""
    return path(f"{_skyline(heights)}V{BOTTOM}H{LEFT - 20}Z")


def hill(e, heights, top_colour, bottom_colour, depth=None):
    """Its colour fades over `depth`, or to the foot."""
    share = depth / (BOTTOM - min(heights)) if depth else 1
    e.fill(land(heights), e.linear((0, top_colour), (share, bottom_colour)))
    e.line(_skyline(heights), mix(top_colour, WHITE, 0.3), 3, 0.5)


def pine(e, x, foot, height, colour, snow=None):
    with e.at(x, foot, height / 100):
        e.fill(rect(-3, -12, 6, 14), mix(colour, "#2a1245", 0.4))
        for top, hem, reach in ((-62, -8, 29), (-82, -34, 22), (-102, -58, 15)):
            tier = (f"M0 {top}Q{reach * 0.4} {hem - 14} {reach} {hem}Q0 {hem + 8} {-reach} {hem}"
                    f"Q{-reach * 0.4} {hem - 14} 0 {top}Z")
            e.fill(tier, e.linear(mix(colour, WHITE, 0.14), colour, mix(colour, "#2a1245", 0.18), **ACROSS))
            if snow:
                drifts = lobes((reach * step / 5, hem - 12 + step % 2 * 2, reach / 7) for step in range(-5, 6))
                with e.clipped(tier):
                    e.fill(rect(-reach, top, 2 * reach, hem - top - 11) + drifts,
                           e.linear((0.4, snow), (1, "#a8bcec"), **ACROSS))


def pines(e, foot, height, colour, clearing=0, snow=None):
    """A row of pines that leaves the middle `clearing` open and grows toward the sides."""
    for x, y, share in scatter(int(foot), 44, foot - 8, foot + 14):
        if abs(x) > clearing:
            pine(e, x, y, height * (0.55 + 0.3 * share + 0.4 * abs(x) / RIGHT), colour, snow)


def foliage(e, x, y, radius, tones):
    """A rounded mass of leaves in three `tones`, lightest first."""
    light, base, shade = tones
    mass = ring_of_lobes(radius * 0.82, radius * 0.6, 11, radius * 0.25, x, y)
    e.fill(mass, e.linear((0.1, base), (0.9, shade), start=(0.3, 0), end=(0.6, 1)))
    e.fill(ring_of_lobes(radius * 0.52, radius * 0.3, 9, radius * 0.19, x - radius * 0.14, y - radius * 0.26),
           e.linear((0, light, 0.9), (0.9, base, 0), start=(0.3, 0), end=(0.6, 1)))
    dabs = scatter(int(x + y), int(radius / 5), -0.55, 0.4, -0.75, 0.75)
    e.fill(sum(LEAF.at(x + u * radius, y + v * radius, 0.2 + share * 0.2, 50 + share * 80) for u, v, share in dabs),
           light, 0.4)


def tree(e, x, foot, height, tones, bark="#6a4048"):
    e.fill(ellipse(x + height * 0.05, foot, height * 0.34, height * 0.07), "#2a1245", 0.2)
    e.fill(taper(f"M{x} {foot}q{height * 0.04} {-height * 0.2} 0 {-height * 0.5}", height * 0.13, height * 0.07), bark)
    for dx, dy, radius in ((-0.19, -0.48, 0.27), (0.2, -0.5, 0.27), (0, -0.72, 0.33)):
        foliage(e, x + dx * height, foot + dy * height, radius * height, tones)


def great_trunks(e, lit, shade):
    """Two old trees that frame the picture and meet overhead."""
    for side in e.both_sides():
        trunk = ("M500 -840H250Q330 -720 200 -690L206 -664Q330 -676 400 -610C440 -380 424 100 416 380Q410 540 330 620"
                 "Q420 630 500 600Z")
        e.fill(trunk, e.linear((0.3, lit if side > 0 else mix(lit, shade, 0.4)), (1, shade), **ACROSS))
        e.line("M400 -610C440 -380 424 100 416 380Q410 540 330 620", mix(lit, LAMPLIGHT, 0.45), 4, 0.7)
        e.line("M446 -560Q462 -380 452 -220M456 -120Q462 80 448 300M440 400Q430 520 400 590", shade, 5, 0.7)


def canopy(e, tones, hem=-700):
    dark = tuple(mix(tone, "#1c1654", 0.3) for tone in tones)
    for layer, drop in ((dark, 40), (tones, -40)):
        for x in (-90, 110, -270, 290, -450, 460):
            foliage(e, x + drop * 0.5, hem - 130 + drop + (x / RIGHT) ** 2 * 130, 140, layer)


def undergrowth(e, tones):
    dark = tuple(mix(tone, "#1c1654", 0.28) for tone in tones)
    for x, y, radius, layer in ((-440, 600, 130, tones), (450, 610, 135, tones), (-330, 740, 120, tones),
                                (340, 750, 120, tones), (-460, 810, 150, dark), (460, 820, 150, dark)):
        foliage(e, x, y, radius, layer)


def lantern(e, x, y, chain=110):
    e.light(x, y, 110, "#ffc860", 0.75)
    with e.at(x, y):
        e.line(f"M0 -40v{-chain}", "#3a1c40", 3)
        e.fill("M-17 -20H17L12 24H-12Z", e.radial("#fffbe0", "#ffc040"), stroke="#3a1c40", width=4.5)
        e.fill("M-25 -19Q-8 -28 0 -44Q8 -28 25 -19ZM-15 24H15L0 37Z", "#3a1c40")


def road(e, top, far, near, cobble):
    """Winds from a far gate at (0, top) to the foot of the picture."""

    def across(share):
        """The middle, the half width and the y of the road, `share` of the way toward us."""
        sway = 95 * math.sin(share ** 0.6 * 3 * math.pi) * share ** 0.35 * (1 - share ** 3)
        return sway, 12 + 50 * share ** 0.6 + 150 * share ** 2.2, top + (BOTTOM + 10 - top) * share

    sections = [across((step / 70) ** 1.6) for step in range(71)]
    way = polygon([(x + half, y) for x, half, y in sections] + [(x - half, y) for x, half, y in reversed(sections)])
    e.line(way, mix(near, "#2a1245", 0.3), 7, 0.25)
    e.fill(way, e.linear(far, near))
    with e.clipped(way):
        share, row = 0.08, 0
        while share < 1:
            x, _, y = across(share)
            size = 6 + 30 * share
            for step in range(-4, 5):
                wobble = math.sin(step * 5.3 + y)
                e.fill(rect(x + (step - row % 2 / 2) * size * 2.1, y + wobble * size / 14, size * 1.85, size * 0.8,
                            size * 0.4),
                       cobble, (0.34 + 0.2 * wobble) * min(1, share * 4))
            share, row = share + size / (BOTTOM - top), row + 1


def downs(e, lit, shade, leaves):
    """Rolling ground with bushes between the skyline and the foreground, for boards that leave it in sight."""
    for index, heights in enumerate(((-190, -150, -110, -130, -170), (120, 60, 50, 110, 90),
                                     (330, 380, 400, 350, 300))):
        for x, radius in ((-330 + index * 40, 62), (-255 + index * 30, 40), (310 - index * 50, 56)):
            foliage(e, x, heights[1 if x < 0 else 3] - 22, radius * (1 + index * 0.2), leaves)
        hill(e, heights, mix(lit, shade, 0.1 + index * 0.2), mix(lit, shade, 0.5 + index * 0.25), 330)


def tufts(e, top, colour, count=70, bottom=BOTTOM):
    blades = path("M-9 0Q-9 -9 -15 -16Q-6 -13 -4 -6Q-4 -16 0 -23Q5 -15 4 -6Q7 -13 15 -16Q9 -8 9 0Z")
    spots = scatter(count, count, top, bottom)
    e.fill(sum(blades.at(x, y, 0.4 + (y - top) / (bottom - top), share * 20 - 10) for x, y, share in spots), colour,
           0.5)


def flowers(e, top, colours, count=50, verge=170):
    for index, (x, y, share) in enumerate(scatter(9, count, top, BOTTOM)):
        if abs(x) > verge:
            radius = 3 + 6 * (y - top) / (BOTTOM - top) + share * 2
            e.fill(ring_of_lobes(radius * 0.7, radius * 0.6, 5, radius * 0.52, x, y), colours[index % len(colours)])
            e.fill(circle(x, y, radius * 0.4), "#ffc52e")


def toadstool(e, x, foot, scale, cap, glows=True):
    with e.placed(x, foot, scale):
        if glows:
            e.light(0, -26, 70, cap, 0.55)
        e.fill("M-5 -26Q-5 -10 -9 0Q0 5 9 0Q5 -10 5 -26Z", mix(cap, WHITE, 0.75))
        e.fill("M-26 -24C-24 -54 24 -54 26 -24Q0 -16 -26 -24Z", e.linear(mix(cap, WHITE, 0.35), cap))
        e.fill(lobes([(-11, -31, 3.6), (3, -39, 3.4), (13, -29, 3)]), WHITE, 0.9)


def fireflies(e, colour, count=36, top=-640):
    for x, y, share in scatter(3, count, top, BOTTOM):
        e.light(x, y, 9 + share * 14, colour, 0.7)
        e.fill(circle(x, y, 1.4 + share * 2), "#fffde8")


def _masonry(e, outline, paint, wall):
    """A wall of stones that each have a tone of their own."""
    e.fill(outline, paint, edge=mix(wall[2], "#2a1245", 0.3), width=2.4)
    left, top, right, bottom = (int(side) for side in outline.bounds())
    with e.clipped(outline):
        for row, y in enumerate(range(top, bottom, 9)):
            for x in range(left - row % 2 * 8, right, 16):
                tone = math.sin(x * 12.9 + y * 7.3)
                if abs(tone) > 0.5:
                    e.fill(rect(x, y, 14.5, 7.6, 2), wall[0] if tone > 0 else wall[2], abs(tone) * 0.3)


def _tower(e, x, width, height, wall, roof, spire=1.5):
    half, tip = width / 2, -height - width * spire
    round_wall = e.linear((0, wall[1]), (0.25, wall[0]), (0.55, wall[1]), (1, wall[2]), **ACROSS)
    _masonry(e, rect(x - half, -height, width, height), round_wall, wall)
    e.fill(rect(x - half, 10 - height, width, 7), wall[2], 0.6)
    e.fill(rect(x - half - 3, -height, width + 6, 11, 3), round_wall, edge=wall[2], width=2)
    e.line(f"M{x} {tip + 4}v-24", roof[2], 2)
    e.fill(f"M{x} {tip - 20}q7 -4 12 1q5 3 11 1q-5 7 -12 5q-6 -1 -11 3Z", "#ff4f6a")
    cone = (f"M{x} {tip}Q{x + half * 0.4} {-height - width * 0.5} {x + half + 8} {-height}Q{x} {8 - height} "
            f"{x - half - 8} {-height}Q{x - half * 0.4} {-height - width * 0.5} {x} {tip}Z")
    e.fill(cone, e.linear((0.1, roof[1]), (0.35, roof[0]), (0.85, roof[2]), **ACROSS), edge=roof[2], width=2.4)
    with e.clipped(cone):
        for row, y in enumerate(range(int(tip) + 14, -int(height), 9)):
            e.line(f"M{x - 40 + row % 2 * 5} {y}" + "q5 8 10 0" * 8, roof[2], 1, 0.55)
    e.fill(circle(x, tip + 1, 3), "#ffc52e")
    for y in range(int(height) - 44, 40, -58):
        e.light(x, -y - 9, 20, LAMPLIGHT, 0.7)
        e.fill(arch(x, -y, width * 0.28, 21), e.linear("#ffc040", "#fff0a0"), edge=mix(wall[2], "#2a1245", 0.3),
               width=3)
        e.line(f"M{x} {-y}v-21M{x - width * 0.14} {-y - 9}h{width * 0.28}", "#b86838", 1)


def castle(e, wall, roof):
    """About 270 wide and 310 high, standing on the origin. `wall` and `roof` are three tones each, lightest first."""
    hazy = tuple(mix(tone, wall[2], 0.35) for tone in wall)
    for x, width, height in ((-72, 26, 132), (76, 26, 146)):
        _tower(e, x, width, height, hazy, roof, 1.8)
    for x, width, height in ((-40, 36, 160), (42, 36, 172), (0, 50, 208)):
        _tower(e, x, width, height, wall, roof)
    battlements = rect(-110, -62, 220, 62) + sum(rect(x, -72, 11, 12, 2) for x in range(-96, 96, 18))
    _masonry(e, battlements, e.linear(wall[1], mix(wall[1], wall[2], 0.7), **ACROSS), wall)
    gatehouse = rect(-32, -84, 64, 84) + sum(rect(x, -95, 12, 13, 2) for x in (-32, -15, 3, 20))
    _masonry(e, gatehouse, e.linear(wall[0], wall[1], **ACROSS), wall)
    e.fill(rect(33, -62, 7, 62), wall[2], 0.6)
    for x in (-112, 112):
        _tower(e, x, 42, 96, wall, roof)
    for x in (-62, 64):
        e.fill(f"M{x - 8} -54h16v32l-8 -6l-8 6Z", "#ee3f5b", edge="#a01c48", width=1.6)
        e.fill(star(x, -43, 5), "#ffd45a")
    e.light(0, -20, 56, LAMPLIGHT, 0.8)
    e.fill(arch(0, 0, 32, 48), e.linear("#ffd060", "#fff6c0"), edge=mix(wall[2], "#2a1245", 0.3), width=6)
    for _ in e.both_sides():
        e.fill("M16 0V-32Q15 -42 8 -44V-4Z", "#b4693a", edge="#6a3420", width=1.4)
    e.fill(circle(0, -66, 7), "#78d8ff", edge="#e8a020", width=4)
