"""What lies over a piece. Each leaves the middle clear enough to tell the crystal's colour."""

from _cell import cell, raised
from artkit import CREAM, GOLD, IRON, TEAL, WALNUT, WHITE, WOOD, circle, path, polygon
from artkit.ornaments import FOREST
from motifs.outlines import lobes, ring_of_lobes, slab


def ice(e):
    block = polygon([(-45, -36), (-36, -45), (38, -45), (46, -35), (45, 37), (36, 46), (-37, 45), (-46, 35)], 4)
    e.fill(block, e.radial((0.45, "#bff0ff", 0.1), (1, "#8fdcff", 0.85), radius=0.62), stroke="#2a6fb8", width=3)
    e.fill("M-44 -35L-35 -44H38L34 -35H-35V34L-44 35Z", WHITE, 0.75)
    e.fill("M45 -34L44 37L35 45L-37 44L-35 35H35V-35Z", "#6cc4f8", 0.9)
    e.line(slab(70, 70, 6), WHITE, 1.4, 0.8)
    e.fill("M-34 2L2 -34H16L-34 16ZM-34 22L22 -34H26L-34 26Z", WHITE, 0.3)
    e.line("M42 12L27 17L21 28L10 31M27 17L22 8M21 28L25 40", WHITE, 1.8)
    e.fill("M-45 -34Q-46 -47 -32 -46H34Q48 -47 45 -32Q40 -29 36 -34L32 -20L27 -34Q16 -30 8 -35Q-6 -30 -18 -35L-23 -23"
           "L-28 -34Q-38 -27 -45 -34Z", WHITE, edge="#8ac4ec", width=2.4)
    e.shine(-31, 29, 8)


def wax(e):
    e.fill(slab(86, 86, 22), e.radial((0.5, "#ffe6a8", 0.08), (1, "#ffe6a8", 0.7), radius=0.6), stroke="#d8a660",
           width=2)
    e.piece("M-45 -26Q-46 -46 -26 -46H26Q46 -46 45 -26V6C45 15 34 15 34 6V-14C33 -22 25 -22 24 -14C24 -3 12 -3 12 -14"
            "C12 -26 -2 -28 -4 -20C-6 -12 -16 -14 -17 -21C-19 -27 -28 -26 -29 -17V-2C-29 8 -38 8 -39 0Q-46 0 -45 -10Z",
            CREAM, 3.5, "s")
    e.piece("M-44 38Q-44 28 -32 30Q-22 38 -8 35Q8 30 20 35Q30 26 41 30Q50 44 34 46H-34Q-44 46 -44 38Z", CREAM, 3.5, "s")
    e.piece("M-34 12Q-29 19 -30 22A4.4 4.4 0 0 1 -38 22Q-39 19 -34 12Z", CREAM, 2.5)
    e.line("M-37 -28Q-36 -38 -24 -39H-8", WHITE, 3.5)


def _chain(e, turn):
    with e.at(turn=turn):
        for x in (-45, -15, 15, 45):
            e.tube(slab(23, 14, 7).at(x), IRON, 4.2, 4)
        for x in (-30, 0, 30):
            e.tube(f"M{x - 8} 0h16", IRON, 5, 4)


def chain_1(e):
    _chain(e, -45)


def chain_2(e):
    _chain(e, 45)
    _chain(e, -45)
    e.piece(slab(25, 23, 6, 1), GOLD, 4)
    e.fill(circle(0, -1, 3.4) + "M-1.5 0H1.5L2.4 8H-2.4Z", WALNUT.outline)


def fog(e):
    e.fill(ring_of_lobes(34, 34, 10, 15), e.radial((0.4, "#d4b8ff", 0.08), (0.85, "#9c6ce0", 0.85)), blur=2)
    banks = ([(-33, -33, 14), (-15, -37, 11), (-39, -16, 9)], [(33, -32, 14), (16, -39, 9), (40, -14, 8)],
             [(-33, 31, 15), (-12, 35, 13), (10, 37, 11), (31, 31, 16), (41, 13, 8), (-41, 14, 7)])
    for bank in banks:
        e.fill(lobes(bank), e.linear("#f2e4ff", "#b88cf0"), 0.95, edge="#8a5cd0", width=2)
    for x, y, scale in ((-31, 32, 1), (32, 32, -1), (33, -31, -0.85)):
        e.line(path("M12 7H0C-9 7 -9 -6 -1 -6C4 -6 5 1 0 1").at(x, y, (scale, abs(scale))), "#8a5cd0", 2)


def ivy(e):
    """Woody stems and blue-green leaves with pale edges, so that it stands off a green crystal too."""
    leaf = polygon([(0, -15), (6, -6), (14, -6), (10, 4), (11, 10), (0, 8), (-11, 10), (-10, 4), (-14, -6), (-6, -6)],
                   3)
    # Leaves keep to the corners, where they hide none of the tips that tell the crystals apart.
    e.tube("M-40 42C-54 14 -38 -4 -41 -38C-14 -54 10 -38 40 -42C52 -10 38 10 42 40C14 52 -10 38 -40 42", WOOD.shifted(0.4), 7.5, 4)
    for x, y, scale, turn in ((-19, -43, 0.7, 20), (43, -20, 0.7, 110), (20, 43, 0.7, 200), (-43, 20, 0.7, 280),
                              (-36, -36, 1.2, -40), (36, -36, 1.2, 50), (35, 35, 1.3, 140), (-35, 35, 1.3, 230)):
        with e.at(x, y, scale, turn):
            e.piece(leaf, FOREST, 3.5, "flat", "#f0f8c0")
            e.fill(leaf.at(scale=0.78), FOREST.blended(TEAL, 0.45))
            e.line("M0 6V-7M0 3L-5 -1M0 3L5 -1", FOREST.light, 1.1, 0.9)


def drawings():
    for motif in (ice, wax, fog):
        yield motif.__name__, cell(motif)
    for motif in (chain_1, chain_2, ivy):
        yield motif.__name__, raised(motif)
