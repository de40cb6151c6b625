"""Flowerpots: the plant grows with its pot."""

from artkit import (BLUE, CREAM, GOLD, GREEN, IRON, NAVY, PINK, RED, SNOW, TEAL, VIOLET, WALNUT, WOOD, circle, iso,
                    rect, ring_points, taper)
from artkit.ornaments import (CLAY, CRESCENT, FOREST, PETAL, SILVER, arc, band, blossom, bow, disc, dots, halo, jewel,
                              leaf)

from _catalogue import enlarged, family


def _soil(d, z, radius, rim):
    iso.cylinder(d, 0, 0, radius, (z - 9, z), rim)
    d.fill(disc(0, -z, radius - 5), WALNUT.shifted(-0.7), stroke=rim.outline)


def _stem(d, start, x, y, width=4):
    d.tube(f"M{x * 0.25} {-start}Q{x * 0.35} {(y - start) / 2} {x} {y}", GREEN, width, 3.6)


def _foliage(d, x, y, radius, material):
    d.piece(dots(ring_points(x, y, radius * 0.74, radius * 0.66, 9), radius * 0.33) + circle(x, y, radius * 0.7),
            material)
    for dx, dy in ((-0.42, -0.3), (0.08, -0.52), (-0.1, 0.1), (0.42, -0.06), (-0.52, 0.26)):
        d.line(f"M{x + dx * radius - 5} {y + dy * radius}q5 6 10 0", material.light, 2, 0.7)


def _rayed_flower(d, x, y, radius, petals, heart, count, heart_size):
    d.piece(sum(PETAL.at(x, y, (radius * 0.75, radius), 360 * i / count) for i in range(count)), petals, 3.5, "s")
    d.piece(circle(x, y, radius * heart_size), heart, 2.4)


@enlarged(1.2)
def sprout(d):
    d.shadow(42)
    iso.turned(d, 0, 0, [(19, 0), (27, 30)], CLAY)
    _soil(d, 38, 31, CLAY)
    _stem(d, 37, 2, -60)
    leaf(d, 2, -58, 32, -58)
    leaf(d, 2, -60, 38, 48)


@enlarged(1.15)
def daisy_pail(d):
    d.shadow(48)
    iso.turned(d, 0, 0, [(24, 0), (31, 38)], IRON)
    d.line(arc(0, -10, 26), IRON.shade, 1.8)
    _soil(d, 44, 33, IRON)
    d.tube("M-33 -36Q-4 14 33 -36", IRON.shifted(-0.8), 2.6, 3)
    for x, y in ((2, -98), (-25, -76), (26, -72)):
        _stem(d, 43, x, y, 3)
    for turn in (-62, 66):
        leaf(d, 0, -43, 32, turn)
    for x, y in ((2, -98), (-25, -76), (26, -72)):
        blossom(d, x, y, 16, SNOW, petals=8)


@enlarged(1.08)
def tulip_tub(d):
    d.shadow(60)
    with d.clipped(iso.turned(d, 0, 0, [(34, 0), (42, 22), (42, 40)], WOOD)):
        d.line("".join(f"M{x} -40L{x * 0.9} 20" for x in (-28, -10, 10, 28)), WOOD.outline, 1.3, 0.6)
        d.piece(band(0, -18, 43, 7), IRON, 2.4, "flat")
    _soil(d, 44, 44, WOOD)
    tulips = ((-14, -114, GOLD), (20, -110, PINK), (-38, -88, RED), (42, -84, VIOLET), (2, -84, RED))
    for x, y, _ in tulips:
        _stem(d, 42, x, y)
    for x, turn in ((-20, -48), (20, 50), (-6, -18), (8, 22)):
        leaf(d, x, -36, 42, turn)
    for x, y, colour in tulips:
        with d.at(x, y, turn=x * 0.4):
            d.piece("M0 6C-16 6 -15 -10 -13 -22L-5 -14 0 -24 5 -14 13 -22C15 -10 16 6 0 6Z", colour, 4)
            d.line("M-5 -13Q-6 -2 -1 4", colour.shade, 1.3)


def sunflower_pot(d):
    d.shadow(62)
    with d.clipped(iso.turned(d, 0, 0, [(26, 0), (44, 26), (36, 52)], BLUE)):
        d.line("M-46 -30l11 16 11 -7 12 14 12 -10 12 10 12 -14 11 7 11 -16", CREAM.light, 3.4)
    _soil(d, 58, 39, CREAM)
    flowers = ((38, -112, 27), (-38, -104, 24), (-4, -148, 38))
    for x, y, _ in flowers:
        _stem(d, 57, x, y, 5)
    for turn in (-72, 74, 20):
        leaf(d, 0, -60, 44, turn)
    for x, y, radius in flowers:
        _rayed_flower(d, x, y, radius, GOLD, WALNUT, 12, 0.42)
        d.fill(dots(ring_points(x, y, radius * 0.22, radius * 0.22, 6), 1.5), WOOD.light)


def rose_tree(d):
    d.shadow(70)
    iso.box(d, (-27, 27), (-27, 27), (0, 46), SNOW)
    for plane in (iso.left_face(27), iso.right_face(27)):
        with d.mapped(plane):
            d.line(rect(-19, -36, 38, 28, 3) + "M-19 -22 0 -36 19 -22 0 -8Z", GOLD.shade, 2)
    iso.box(d, (-31, 31), (-31, 31), (43, 51), SNOW)
    with d.mapped(iso.floor(51)):
        d.fill(rect(-23, -23, 46, 46, 3), WALNUT.shifted(-0.7))
    for x, y in ((-56, -57), (56, -57), (0, -30)):
        d.bead(x, y, 6, GOLD)
    d.tube("M0 -52Q-6 -80 0 -110", WALNUT, 9)
    _foliage(d, 0, -148, 58, FOREST)
    bow(d, -2, -82, 0.8, PINK)
    for x, y, radius in ((-30, -166, 13), (12, -180, 12), (36, -148, 13), (-2, -140, 14), (-36, -126, 11),
                         (20, -114, 10)):
        with d.at(x, y, radius):
            d.piece(dots(ring_points(0, 0, 0.5, 0.5, 5), 0.55), RED, 3.5, "s")
            d.line("M0 0a.14 .14 0 1 1 .22 .1a.36 .36 0 1 1 -.1 -.56q.5 .1 .5 .6", RED.outline, 1.4, 0.7)


def moon_lilies(d):
    d.shadow(76)
    iso.turned(d, 0, 0, [(42, 0), (40, 8), (15, 20), (16, 34)], SILVER)
    iso.turned(d, 0, 0, [(16, 28), (46, 46), (52, 76)], NAVY)
    d.piece(CRESCENT.at(0, -33, 10), GOLD, 2.4)
    for x in (-28, 28):
        d.sparkle(x, -40, 6, GOLD.light)
    _soil(d, 82, 56, SILVER)
    lilies = ((0, -200, 36), (-52, -164, 31), (52, -160, 31), (-2, -136, 27))
    for x, y, _ in lilies:
        _stem(d, 80, x, y, 5)
    for _ in d.both_sides():
        for x, length, turn in ((14, 66, 36), (22, 62, 74)):
            leaf(d, x, -78, length, turn, TEAL)
        d.tube("M40 -72Q68 -76 70 -52", TEAL, 3, 3)
        d.piece("M70 -56C58 -56 62 -42 57 -36H83C78 -42 82 -56 70 -56Z", VIOLET.shifted(0.5), 4)
    for x, y, radius in lilies:
        d.piece(sum(PETAL.at(x, y, radius, 60 * i + x) for i in range(6)), SNOW, 4,
                paint=d.radial(VIOLET.base, VIOLET.light, SNOW.light, SNOW.light))
        d.fill(dots(ring_points(x, y, 7, 7, 5), 2.2) + circle(x, y, 3), GOLD.light)


def golden_apple_tree(d):
    halo(d, 0, -156, 128, 138)
    d.shadow(88)
    iso.cylinder(d, 0, 0, 62, (0, 10), RED)
    iso.turned(d, 0, 0, [(36, 10), (58, 34), (58, 58)], GOLD)
    for x, y, gem in ((-40, -22, BLUE), (0, -13, RED), (40, -22, BLUE)):
        jewel(d, x, y, 9, gem)
    _soil(d, 64, 64, GOLD)
    d.fill(disc(0, -64, 57), GREEN)
    for branch in ("M0 -104Q-30 -112 -46 -146", "M0 -110Q30 -116 44 -150"):
        d.piece(taper(branch, 15, 8), WALNUT, size="s")
    d.piece("M-24 -58Q-4 -74 -12 -104Q-16 -130 -6 -170H8Q4 -130 12 -102Q10 -74 26 -58Q0 -48 -24 -58Z",
            WALNUT.shifted(0.3))
    d.line("M-4 -64Q4 -84 -3 -112", WALNUT.outline, 1.5, 0.6)
    for x, y, radius, shade in ((0, -214, 54, 0.2), (-52, -168, 44, 0), (52, -168, 44, -0.3), (0, -170, 40, 0.1)):
        _foliage(d, x, y, radius, GREEN.shifted(shade))
    for x, y in ((-66, -160), (-38, -196), (-6, -234), (30, -206), (68, -164), (-12, -160), (32, -142)):
        d.line(f"M{x} {y - 8}l2 -8", WALNUT.outline, 2.2)
        d.bead(x, y, 11, GOLD, 4)
    for x, y in ((-38, -64), (40, -62)):
        blossom(d, x, y, 8, PINK)


def drawings():
    yield from family("Castle_Flowerpot", sprout, daisy_pail, tulip_tub, sunflower_pot, rose_tree, moon_lilies,
                      golden_apple_tree)
