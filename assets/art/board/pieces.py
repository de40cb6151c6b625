"""What the player moves and what falls."""

from _cell import cell, raised
from artkit import GOLD, GREEN, PINK, SNOW, WHITE, WOOD, polygon, symmetric
from motifs import crystals, magic, treasure
from motifs.outlines import HEART, lobes, slab


def potion(e):
    flask = symmetric("M0 -32H10V-14L35 27Q41 43 24 43H0")
    e.piece(flask, SNOW._replace(outline=PINK.outline), 6)
    with e.clipped(flask.at(0, 2, 0.88)):
        e.fill("M-40 -4Q-14 -10 0 -4T40 -6V50H-40Z", e.linear("#ff9ad0", "#f43c9c", "#b81c8c"))
        e.light(2, 32, 26, "#ffd8f0", 0.9)
    e.fill(lobes([(17, 29, 3.4), (-18, 32, 2.4), (4, -13, 2.4)]), WHITE, 0.8)
    e.fill(HEART.at(0, 19, 0.26), WHITE, 0.95)
    e.piece(slab(18, 14, 4, -39), WOOD, 4)
    e.piece(slab(31, 9, 4, -30), GOLD, 4)
    e.line("M-12 -2L-25 21", WHITE, 3.5, 0.8)


def potion_exit(e):
    e.piece(polygon([(-9, -16), (9, -16), (9, -4), (21, -4), (0, 18), (-21, -4), (-9, -4)], 3), GREEN, size="s")


def drawings():
    for colour in crystals.CUTS:
        yield f"crystal_{colour}", raised(crystals.crystal, colour=colour)
    yield "coin", raised(treasure.coin)
    yield "potion", raised(potion)
    yield "potion_exit", raised(potion_exit)
    yield "powerup_row", cell(magic.line_power)
    yield "powerup_column", cell(magic.line_power, upright=True)
    yield "powerup_cross", cell(magic.cross_power)
    yield "powerup_area", cell(magic.bomb)
    yield "powerup_colour", cell(magic.colour_bomb)
