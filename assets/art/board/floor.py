"""The tiles, the frame round them and what lies on them under the pieces."""

import random
from functools import partial

from _cell import cell, raised
from artkit import BOARD, CREAM, GOLD, GREEN, RED, VIOLET, WHITE, circle, mix, path, polygon, rect, ring_points
from motifs.crystals import CUTS
from motifs.easel import paint
from motifs.outlines import lobes, rhombus, slab

# The rail's section is the same on both sides of its middle, so it can be turned without turning the light.
RAIL = ((16, GOLD.outline), (11.5, GOLD.shade), (8, GOLD.base), (3, GOLD.light))
STEPS = range(-48, 49, 16)
WAVE = path("M-48 0" + "q6 -8 12 0t12 0" * 4 + "v6" + "q-6 8 -12 0t-12 0" * 4 + "Z")
# The tone and the pattern of each coloured paper: spots, gingham, waves, rays and slanting stripes.
PRINTS = {
    "red": (-0.1, lobes((x + y % 32 / 2, y, 4) for x in STEPS for y in STEPS)),
    "green": (0.15, sum(rect(x, y, 16, 16) for x in STEPS for y in STEPS if (x + y) % 32)),
    "blue": (0.55, sum(WAVE.at(0, y) for y in STEPS)),
    "yellow": (1, sum(polygon([(0, 0), (70, -6), (70, 6)]).at(turn=turn) for turn in range(0, 360, 30))),
    "violet": (0.4, sum(rect(-70, 1.3 * y - 3, 140, 6).at(turn=-45) for y in STEPS)),
}


def tile(e, top, bottom):
    e.fill(slab(102, 102), "#2b2268")
    e.fill(slab(96, 96, 11), e.linear(top, bottom))
    e.line(slab(94, 94, 10), e.linear((0, WHITE, 0.1), (0.3, WHITE, 0)), 2)


def rail(e, course):
    for width, colour in RAIL:
        e.fill(course, "none", stroke=colour, width=width, stroke_linecap="butt")


def outer_corner(e):
    rail(e, "M0 10V4Q0 0 4 0H10")


def inner_corner(e):
    """Square, to hide the ends of the two edges that cross here."""
    e.fill(rect(-9, -9, 17, 17), GOLD.outline)
    outer_corner(e)


def stud(e):
    e.piece(rhombus(0, 0, 22, 22, 5), GOLD, size="s")
    e.bead(0, 0, 8.5, RED)


def selection(e):
    e.fill(slab(94, 94, 14), e.radial((0.3, "#9be8ff", 0.15), (1, "#9be8ff", 0.6), radius=0.7))
    for turn in range(0, 360, 90):
        with e.at(turn=turn):
            e.line("M-46 -24V-34Q-46 -46 -34 -46H-24", "#38c8ff", 11, blur=2)
            e.line("M-46 -24V-34Q-46 -46 -34 -46H-24", WHITE, 6)


def paper(e):
    torn = [(-46, -46), (-8, -46), (-4, -42), (0, -46), (46, -46), (46, -4), (42, 1), (46, 6), (46, 46), (10, 46),
            (6, 42), (2, 46), (-46, 46), (-46, 12), (-41, 8), (-46, 3)]
    e.piece(polygon(torn, 4), CREAM.shifted(-0.3), 3, "s")
    e.line("M-34 -30H8M16 -30H34M-34 -15H-6M2 -15H34M-34 0H20M-34 15H-14M-6 15H34M-34 30H12", "#c89858", 2.6, 0.6)
    e.fill("M48 26L26 48H48Z", "#b9804a")
    e.piece("M46 27L27 46Q25 34 28 28Q36 26 46 27Z", CREAM, 2.5)


def coloured_paper(e, colour):
    """Each colour has a lightness and a print of its own, and its crystal's shape where the piece leaves room."""
    ink, (tone, marks) = CUTS[colour].paint, PRINTS[colour]
    is_pale = tone > 0.5
    ground = mix(ink.tone(tone), WHITE, 0.25) if is_pale else ink.tone(tone)
    with e.clipped(e.piece(slab(92, 92, 5), ink, 3, "flat", ground)):
        e.fill(marks, ink.shade if is_pale else WHITE, 0.3)
        e.line(slab(88, 88, 4), WHITE, 2.4, 0.6)
    shape = polygon(CUTS[colour].corners)
    for x, y in ring_points(0, 0, 47, 47, 4, 45):
        e.fill(shape.at(x, y, 0.23), ink.shade if is_pale else WHITE, edge=WHITE if is_pale else ink.shade, width=2.5)


def grass(e, turf, blossom):
    chance = random.Random(4)
    fringe = [point for turn in range(0, 360, 90) for point in polygon(
        [(-46 + step * 9.2, -47 + step % 2 * 5) for step in range(10)]).at(turn=turn).points()]
    e.piece(polygon(fringe, 2), turf, 3, "s")
    for row in range(5):
        for column in range(4):
            with e.at(-33 + column * 20 + row % 2 * 8 + chance.uniform(-3, 3), -28 + row * 17,
                      turn=chance.uniform(-12, 12)):
                e.fill("M-7 0Q-7 -6 -10 -10Q-4 -8 -3 -4Q-3 -10 0 -14Q3 -9 3 -4Q5 -8 10 -10Q7 -5 7 0Z",
                       turf.tone(0.9 if (row + column) % 2 else -0.7), 0.75)
    for x, y in ((-35, -35), (36, -34), (-35, 35), (35, 36)):
        blossom(e, x, y)


def daisy(e, x, y):
    e.fill(lobes((u, v, 3.6) for u, v in ring_points(x, y, 4.8, 4.8, 5)), WHITE, edge=GREEN.outline, width=1.5)
    e.fill(circle(x, y, 3), GOLD.base)


def glowworm(e, x, y):
    e.shine(x, y, 10, "#ffe6ff")


def drawings():
    seamless = partial(paint, place=BOARD, scale=1.5, trim=False)
    # Tiles and rails reach a little past their cell, so that no seam shows at any zoom.
    yield "tile_light", seamless(partial(tile, top="#574ca4", bottom="#4c4294"), 102, 102, scale=1)
    yield "tile_dark", seamless(partial(tile, top="#403688", bottom="#372d7c"), 102, 102, scale=1)
    yield "frame_edge", seamless(partial(rail, course="M0 -52V52"), 20, 102)
    yield "frame_corner_out", seamless(outer_corner, 20, 20)
    yield "frame_corner_in", seamless(inner_corner, 20, 20)
    yield "frame_stud", raised(stud)
    yield "selection", cell(selection)
    yield "paper", cell(paper)
    for colour in CUTS:
        yield f"paper_{colour}", cell(coloured_paper, colour=colour)
    yield "grass_green", cell(grass, turf=GREEN.shifted(-0.8), blossom=daisy)
    yield "grass_violet", cell(grass, turf=VIOLET.blended(RED, 0.3).shifted(0.8), blossom=glowworm)
