"""Living things and stones that both the gardens and the islets use."""

import math

from artkit import GREEN, IRON, WALNUT, WHITE, polygon, taper
from artkit.masonry import DRESSED, crown_of_leaves


def tuft(d, x, y):
    d.line(f"M{x - 5} {y}l-5 -9M{x} {y}v-13M{x + 5} {y}l5 -9", GREEN.tone(-0.5), 2.2, 0.8)


def tree(d, foliage, rng):
    d.shadow(96, opacity=0.32)
    d.piece(taper("M2 -90Q30 -110 44 -150", 16, 8), WALNUT)
    d.piece("M-30 6Q-12 -8 -13 -60Q-14 -100 -22 -140H18Q12 -90 13 -56Q14 -10 32 4Q18 10 8 4Q0 14 -9 5Q-18 10 -30 6Z",
            WALNUT.shifted(0.3))
    d.line("M-3 -14Q-6 -40 -2 -62M5 -50v-26", WALNUT.shade, 2, 0.8)
    crown_of_leaves(d, 0, -188, 108, 96, foliage, rng)


def boulder(d):
    stone = IRON.blended(DRESSED, 0.45)
    d.shadow(50)
    d.piece(polygon([(-42, 6), (-36, -26), (-8, -44), (26, -36), (42, -4), (22, 14), (-16, 16)], 10), stone, 4)
    d.fill(polygon([(-30, -25), (-8, -39), (21, -33), (4, -18)], 6), stone.light, 0.8)
    d.line("M4 -16l6 14 -5 12", stone.shade, 2)
    d.piece(polygon([(26, 16), (30, 0), (46, -3), (55, 10), (42, 20)], 6), stone, 3.4)


def crystal_cluster(d, material):
    d.shadow(34)
    d.glow(0, -24, 46, colour=material.light, opacity=0.5)
    for x, height, turn in ((-12, 40, -28), (13, 46, 24), (0, 66, -3)):
        with d.at(x, 4, turn=turn):
            half = math.sqrt(height) * 1.4
            d.piece([(-half * 0.7, 0), (-half, -height * 0.72), (0, -height), (half, -height * 0.72), (half * 0.7, 0)],
                    material, 3.4, "flat")
            d.fill([(0, -height), (half, -height * 0.72), (half * 0.7, 0), (1, 0)], material.shade, 0.55)
            d.line(f"M{-half * 0.5} {-height * 0.66}v{height * 0.3}", WHITE, 2, 0.8)
    d.sparkle(14, -54, 8)
