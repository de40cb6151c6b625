"""The game's little dragon, and eggs."""

from artkit import CREAM, GOLD, ORANGE, TEAL, WHITE, WOOD, circle, ellipse, path, star, taper

from .outlines import EGG, lobes


def _eye(e, x, y, rx, ry, skin):
    white = path("M-1 .1C-1 -1.4 1 -1.4 1 .1C1 1.15 -1 1.15 -1 .1Z").at(x, y, (rx, ry))
    e.fill(white, e.linear("#d8dcf4", WHITE, WHITE), edge=skin.outline, width=2)
    with e.clipped(white):
        e.fill(ellipse(x - rx * 0.12, y, rx * 0.76, ry * 0.92), e.linear("#76290c", "#f08a1c", "#ffd062"))
        e.fill(ellipse(x - rx * 0.12, y - 1, rx * 0.44, ry * 0.54), "#1c0c24")
        e.fill(circle(x - rx * 0.42, y - ry * 0.4, rx * 0.28) + circle(x + rx * 0.22, y + ry * 0.38, rx * 0.12), WHITE)
    e.line(path("M-1.03 .1C-1 -1.4 1 -1.4 1.03 .1").at(x, y, (rx, ry)), skin.outline, 3)


def head(e, skin=TEAL, frill=ORANGE):
    """Looks to the left; its mouth is at (-10, 32)."""
    e.piece("M-21 -36C-22 -45 -19 -52 -12 -57C-14 -50 -12 -44 -10 -38Z", CREAM)
    e.piece("M-4 -42Q-2 -60 10 -62Q10 -52 16 -42Z", frill)
    e.piece("M42 -11Q55 -22 68 -21Q61 -14 61 -10Q68 -8 71 -2Q63 0 60 3Q63 8 63 14Q50 13 42 8Z", frill)
    e.piece("M-40 -18C-34 -52 28 -56 46 -20C58 6 46 38 10 42C-14 46 -38 46 -50 30C-59 16 -50 2 -43 1Q-43 -10 -40 -18Z",
            skin, size="m")
    e.piece("M20 -36C22 -45 28 -52 37 -55C33 -48 32 -41 32 -34Q26 -31 20 -36Z", CREAM)
    _eye(e, 13, -4, 15.4, 17, skin)
    _eye(e, -26, -9, 10, 14.4, skin)
    e.fill(ellipse(-43, 14, 1.8, 2.6) + ellipse(-28, 16, 2.4, 2.8), skin.outline)
    e.fill(ellipse(29, 20, 9, 5.5), "#ffa8a0", 0.9)
    e.glint(-36, 7, 6, 2, -8, 0.6)
    e.glint(-12, -35, 11, 4, -14, 0.6)
    e.fill(lobes([(36, -16, 3), (41, -6, 2.2), (4, -33, 2.4)]), skin.shade, 0.6)
    mouth = "M-24 29Q-6 30 8 22C6 42 -18 44 -24 29Z"
    e.fill(mouth, "#7a1c30", edge=skin.outline, width=3)
    with e.clipped(mouth):
        e.fill(ellipse(-7, 38, 11, 6), "#ff7f8a")
    e.fill("M-4 28L0 33L3 25Z", WHITE)
    e.line("M-32 27Q-14 35 9 21M6 18Q12 19 13 24", skin.outline, 2.2)


def wing(e, skin=TEAL, frill=ORANGE):
    """Grows up and to the right from its shoulder at the origin."""
    e.piece("M0 0C6 -30 18 -56 36 -68C66 -66 92 -44 102 -14Q86 -26 74 -8Q58 -20 44 4Q26 -8 8 14Z", frill, size="m")
    e.line("M36 -66Q66 -40 74 -9M36 -66Q48 -30 44 3", frill.shade, 2.4)
    e.tube("M0 0C6 -30 18 -56 36 -68C66 -66 92 -44 102 -14", skin, 7)


def hatchling(e, skin=TEAL, frill=ORANGE):
    with e.placed(scale=0.68), e.at(0, 69):
        for _ in e.both_sides():
            with e.at(26, -42, 0.42):
                wing(e, skin, frill)
        e.piece(ellipse(0, -48, 30, 32), skin)
        e.fill(ellipse(-8, -46, 17, 20), CREAM.base)
        e.piece("M-44 -48L-30 -36L-20 -48L-6 -33L8 -47L20 -35L32 -50L44 -42C48 -10 26 4 0 4C-28 4 -48 -12 -44 -48Z",
                CREAM)
        e.fill(lobes([(-20, -18, 6.5), (18, -12, 5.5), (30, -27, 4)]), skin.base, 0.75)
        e.piece(ellipse(-27, -43, 9, 7, 30) + ellipse(13, -42, 9, 7, -30), skin, size="s")
        with e.at(2, -94, 0.88, 6):
            head(e, skin, frill)


def flying(e):
    """About 250 across, heading right."""
    with e.at(flip=True):
        with e.at(-8, 4, 0.8, -48):
            wing(e, TEAL.shifted(-0.4), ORANGE.shifted(-0.4))
        e.piece("M106 22L112 -8L128 16Q120 26 106 22Z", ORANGE)
        e.piece(taper("M40 40C76 66 104 54 114 18", 34, 18, 7), TEAL)
        e.piece(taper("M-22 46Q-30 66 -46 68", 17, 14), TEAL.shifted(-0.4))
        body = e.piece(ellipse(10, 34, 54, 34, 12), TEAL)
        with e.clipped(body):
            e.fill(ellipse(-4, 58, 52, 22, 14), CREAM)
            e.line("M-30 36Q-34 48 -28 58M-12 38Q-16 54 -10 66M8 42Q4 56 10 70M26 50Q24 60 28 70", CREAM.shade, 2)
        e.piece(taper("M38 46Q44 74 64 80", 26, 15), TEAL)
        e.piece(taper("M-4 46Q-8 72 -26 78", 18, 14), TEAL)
        with e.at(20, 14, 0.95, -20):
            wing(e)
        with e.at(-58, -10, 1.05, 4):
            head(e)


def egg(e, shell=TEAL, spots=GOLD):
    e.piece(EGG, shell, 6)
    with e.clipped(EGG):
        for x, y, r in ((10, -22, 6), (-17, 2, 8), (20, 8, 9), (-4, 28, 7), (-30, 26, 5), (1, -3, 3.5)):
            e.fill(ellipse(x, y, r, r * 1.15), spots)
    e.glint(-14, -23, 9, 4, -60)


def jewelled_egg(e, shell):
    e.piece(EGG, shell, 6)
    with e.clipped(EGG):
        e.line("M-40 -20L30 46M-26 -42L44 24M-44 8L0 50M40 -20L-30 46M26 -42L-44 24M44 8L0 50", GOLD.base, 2)
        e.tube("M-38 6Q0 22 38 6", GOLD, 8, 3)
    e.piece(star(0, 13, 13, rounding=2), GOLD, 3)
    e.glint(-14, -23, 9, 4, -60)


def nest(e):
    """Goes in front of whatever sits in it, whose foot is at y = 10."""
    e.piece("M-48 -8Q0 8 48 -8C46 14 26 22 0 22C-26 22 -46 14 -48 -8Z", WOOD.shifted(-0.3))
    for twig in ("M-50 -8Q-20 8 14 2", "M-8 3Q26 4 50 -9", "M-44 4Q-14 16 20 10", "M4 15Q30 14 44 2",
                 "M-30 15Q-14 21 6 19"):
        e.tube(twig, GOLD.blended(WOOD, 0.5), 3.5, 2)
