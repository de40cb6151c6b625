"""Vases: empty vessels, so that none is taken for a flowerpot."""

from artkit import BLUE, CREAM, GOLD, NAVY, NIGHT, ORANGE, RED, SNOW, TEAL, VIOLET, WALNUT, WHITE, iso, taper
from artkit.ornaments import AQUA, CLAY, PETAL, SILVER, arc, band, blossom, disc, dots, halo, jewel

from _catalogue import enlarged, family


def _mouth(d, z, radius, material, inside=None):
    d.piece(disc(0, -z, radius), material, 4, "flat")
    d.fill(disc(0, -z, radius - 4.5), inside or d.linear(material.outline, material.shade))


def _round_the_belly(z, radius, count):
    """Spots spread along the near side of a level circle."""
    xs = [radius * 0.84 * (2 * i / (count - 1) - 1) for i in range(count)]
    return [(x, iso.SLOPE * (radius * radius - x * x) ** 0.5 - z) for x in xs]


@enlarged(1.3)
def clay_cup(d):
    d.shadow(44)
    with d.clipped(iso.turned(d, 0, 0, [(19, 0), (31, 20), (27, 44)], CLAY)):
        d.piece("M-34 -60V-18q4 8 9 2t9 5 9 -1 9 5 9 -5 9 0 14 -12V-60Z", TEAL, 2)
    _mouth(d, 45, 29, TEAL)
    d.glint(-19, -24, 5, 2, 70)


@enlarged(1.25)
def milk_jug(d):
    d.shadow(50)
    d.tube("M18 -62C58 -70 54 -24 28 -22", CREAM, 8)
    with d.clipped(iso.turned(d, 0, 0, [(22, 0), (35, 24), (20, 56), (22, 70)], CREAM)):
        d.fill(band(0, -42, 36, 17), BLUE)
        d.fill(dots(_round_the_belly(33, 35, 5), 3.4), CREAM.light)
    d.piece("M-14 -78 -36 -78Q-30 -64 -18 -60Z", CREAM, 4)
    _mouth(d, 71, 23, CREAM, SNOW.light)


@enlarged(1.15)
def amphora(d):
    d.shadow(54)
    for _ in d.both_sides():
        d.tube("M14 -94C48 -104 50 -80 34 -62", NIGHT, 7)
    with d.clipped(iso.turned(d, 0, 0, [(22, 0), (14, 10), (32, 34), (40, 60), (16, 86), (20, 104)], ORANGE)):
        d.fill(band(0, -68, 42, 24), NIGHT)
        for x, y in _round_the_belly(56, 40, 5):
            d.line(f"M{x - 6} {y + 5}h3v-10h9v7h-4", GOLD.base, 2.2)
        d.line(arc(0, -34, 34) + arc(0, -90, 18), NIGHT.base, 3)
    _mouth(d, 105, 24, NIGHT.shifted(0.5))
    d.glint(-22, -70, 8, 3, -40, 0.6)


@enlarged(1.05)
def porcelain_vase(d):
    d.shadow(60)
    iso.cylinder(d, 0, 0, 38, (0, 10), WALNUT)
    body = iso.turned(d, 0, 0, [(25, 10), (28, 26), (45, 68), (38, 94), (17, 112), (17, 126), (27, 140)], SNOW)
    with d.clipped(body):
        d.fill(band(0, -26, 32, 12) + band(0, -124, 20, 9), NAVY)
        d.line(arc(0, -104, 32), NAVY.base, 6, dash="0 8")
        d.line("M-44 -52Q-28 -80 -6 -56T44 -66M-6 -56Q-2 -34 16 -32", NAVY.base, 2.2)
        for x, y, turn in ((-28, -64, -10), (14, -48, 30), (-22, -62, 200), (6, -36, 230)):
            d.fill(PETAL.at(x, y, 15, turn), BLUE.shade)
        for x, y, radius in ((-6, -60, 14), (30, -62, 9), (22, -32, 7)):
            blossom(d, x, y, radius, BLUE)
    _mouth(d, 141, 29, GOLD)


def turquoise_ewer(d):
    d.shadow(62)
    d.tube("M12 -132C64 -156 70 -96 42 -68", GOLD, 7)
    d.piece(taper("M-30 -54C-70 -62 -40 -112 -70 -126", 20, 11, 7), GOLD, size="s")
    iso.turned(d, 0, 0, [(34, 0), (32, 6), (13, 16), (14, 30)], GOLD)
    with d.clipped(iso.turned(d, 0, 0, [(14, 26), (40, 44), (44, 68), (16, 100), (10, 124), (16, 142)], TEAL)):
        for x, y in _round_the_belly(60, 44, 4):
            d.piece(PETAL.at(x, y + 14, (36, 36)), GOLD, 2, "flat")
            d.fill(PETAL.at(x, y + 9, (20, 24)), RED if abs(x) < 20 else NAVY)
    d.piece(band(0, -106, 16, 7), GOLD, 3, "flat")
    d.piece("M-19 -142C-22 -160 -4 -162 0 -174C4 -162 22 -160 19 -142Q0 -132 -19 -142Z", GOLD)
    d.bead(0, -177, 5, RED)
    d.glint(-20, -82, 10, 3.4, -48)


def amethyst_urn(d):
    d.shadow(76)
    iso.box(d, (-30, 30), (-30, 30), (0, 18), SNOW)
    iso.turned(d, 0, 0, [(32, 18), (28, 25), (11, 36), (17, 46), (12, 56)], SILVER)
    for _ in d.both_sides():
        d.tube("M40 -84C76 -92 88 -150 60 -152C44 -152 46 -132 58 -134", SILVER, 8)
    with d.clipped(iso.turned(d, 0, 0, [(14, 54), (42, 76), (51, 108), (42, 134), (46, 146)], VIOLET)):
        for x in (-32, -12, 12, 32):
            d.line(f"M{x * 1.1} -92Q{x} -66 {x * 0.3} -48", VIOLET.light, 2.4, 0.7)
        d.piece(band(0, -124, 53, 17), SILVER, 3, "flat")
    for x, y in _round_the_belly(115, 50, 5):
        jewel(d, x, y, 7, RED if x == 0 else BLUE)
    d.piece(disc(0, -146, 49), SILVER)
    d.piece("M-38 -148C-34 -176 -8 -172 -5 -186H5C8 -172 34 -176 38 -148Q0 -122 -38 -148Z", VIOLET)
    jewel(d, 0, -196, 13, VIOLET.shifted(0.5))
    d.glint(-18, -160, 9, 3)


def everflowing_vase(d):
    halo(d, 0, -130, 118, 140)
    d.shadow(96)
    iso.cylinder(d, 0, 0, 86, (0, 18), GOLD)
    d.fill(disc(0, -18, 76), d.radial(AQUA.light, AQUA.base, BLUE.base), stroke=GOLD.outline, width=2)
    d.line(disc(0, -18, 46), WHITE, 2, 0.8, dash="26 12")
    for _ in d.both_sides():
        d.tube("M40 -120C66 -130 60 -172 40 -168C30 -166 32 -154 40 -156", GOLD, 8)
    iso.turned(d, 0, 0, [(30, 18), (14, 32), (20, 42), (14, 52)], GOLD)
    with d.clipped(iso.turned(d, 0, 0, [(15, 50), (44, 80), (52, 118), (24, 152), (22, 168), (36, 186)], GOLD)):
        d.piece(band(0, -132, 54, 38), RED, 3, "m")
        d.line(arc(0, -131, 53) + arc(0, -94, 53), SNOW.light, 5, dash="0 8")
        d.piece(band(0, -166, 25, 8), RED, 3, "flat")
    jewel(d, 0, -88, 15, BLUE)
    _mouth(d, 187, 39, GOLD, AQUA.base)
    for _ in d.both_sides():
        d.piece(taper("M2 -188C6 -262 88 -262 66 -26", 13, 17, 13, 8), AQUA, 3.4, "s")
        d.line("M14 -216C32 -246 60 -222 68 -160", WHITE, 2.6, 0.9, dash="26 10")
        d.piece(dots(((55, -22), (64, -25), (73, -23), (63, -18)), 6), AQUA.shifted(0.9), 3, "flat")
    d.piece("M-9 -184C-4 -216 -18 -240 0 -250C18 -240 4 -216 9 -184Q0 -180 -9 -184Z", AQUA, 3.4)
    for x, y, radius in ((0, -266, 6), (-22, -254, 4), (22, -256, 4)):
        d.bead(x, y, radius, AQUA)
    d.glint(-26, -132, 10, 3.4, -45)


def drawings():
    yield from family("Castle_Vase", clay_cup, milk_jug, amphora, porcelain_vase, turquoise_ewer, amethyst_urn,
                      everflowing_vase)
