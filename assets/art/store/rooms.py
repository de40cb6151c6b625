"""The three rooms for sale, as little cut-away models."""

import math
from functools import partial

from artkit import (BLUE, CREAM, GOLD, GREEN, NAVY, ORANGE, PINK, RED, SNOW, STONE, TEAL, VIOLET, WOOD, Matrix, circle,
                    rect, star)
from motifs import dragon
from motifs.crystals import ROSE, cluster
from motifs.easel import paint
from motifs.outlines import arch
from motifs.treasure import chest, coin_stack, crown, gem_pile, gift, gold_mound, sack, spellbook, trophy

SIDE, WALL, SLOPE = 190, 100, 0.472
BACK = -40  # y of the floor's far corner


def _wall(e, side, stone, cloth):
    tone = 0.2 if side > 0 else -0.35
    with e.mapped(Matrix(side, SLOPE, 0, 1, 0, BACK)):
        face = rect(0, -WALL, SIDE, WALL)
        e.fill(face, stone.tone(tone - 0.7), edge=stone.outline, width=5)
        with e.clipped(face):
            for row in range(5):
                for column in range(6):
                    e.fill(rect(column * 38 - row % 2 * 19 + 1, row * 20 - WALL + 1, 36, 18, 3),
                           stone.tone(tone + 0.25 * math.sin(row * 3.1 + column * 5.7)))
        e.piece(rect(0, -WALL - 6, SIDE + 4, 11, 3), stone.shifted(0.4), 4, "flat")
        for x in (46, 150):
            e.fill(arch(x, -28, 30, 54), e.linear("#fff6c0", "#ffc050"), edge=stone.outline, width=5)
            e.line(f"M{x} -81V-29M{x - 14} -56h28", WOOD.shade, 2)
        e.piece("M82 -92H114V-26L98 -38L82 -26Z", cloth, 3.5, "s")
        e.fill(star(98, -66, 10), GOLD.base)


def _shell(e, stone, cloth):
    middle, front = BACK + SIDE * SLOPE, BACK + 2 * SIDE * SLOPE
    for side in (-1, 1):
        e.fill([(0, front), (side * SIDE, middle), (side * SIDE, middle + 13), (0, front + 13)],
               stone.tone(-0.7 - side * 0.35), edge=stone.outline, width=5)
    with e.mapped(Matrix(1, SLOPE, -1, SLOPE, 0, BACK)):
        for row in range(5):
            for column in range(5):
                e.fill(rect(column * 38, row * 38, 38, 38), "#c4aec8" if (row + column) % 2 else "#ffefcc",
                       stroke="#a88cb0", width=1)
        e.fill(circle(100, 100, 66), cloth, edge=cloth.outline, width=4)
        e.line(circle(100, 100, 57), GOLD.base, 2.5)
    for side in (-1, 1):
        _wall(e, side, stone, cloth)


def _stand(e, motif, x, foot, scale, **options):
    e.shadow(48 * scale, 16 * scale, x, foot - 2)
    e.put(motif, x, foot - 42 * scale, scale, **options)


def store_room(e):
    _shell(e, STONE, GREEN.shifted(-0.5))
    _stand(e, sack, 4, 12, 0.7)
    _stand(e, spellbook, -116, 58, 0.55)
    _stand(e, gift, 118, 60, 0.6, paper=BLUE)
    _stand(e, chest, -34, 80, 0.95, contents=partial(gold_mound, width=78, height=24))
    _stand(e, dragon.egg, 48, 88, 0.62)
    coin_stack(e, 4, 108, 3, 15)


def nursery(e):
    _shell(e, SNOW.blended(BLUE, 0.25), NAVY)
    _stand(e, cluster, 0, 6, 0.9, stone=BLUE)
    _stand(e, chest, -106, 62, 0.72, wood=TEAL, contents=partial(gem_pile, rows=2, size=0.36))
    _stand(e, chest, 108, 62, 0.72, wood=RED)
    _stand(e, dragon.hatchling, 0, 84, 1.05)
    _stand(e, dragon.egg, -54, 98, 0.5, shell=ORANGE, spots=CREAM)
    _stand(e, dragon.egg, 54, 100, 0.5, shell=VIOLET, spots=PINK)


def royal_hall(e):
    _shell(e, STONE.blended(VIOLET, 0.45), RED)
    e.put(gold_mound, 0, 52, width=210, height=84, jewels=(ROSE, BLUE, GREEN, ROSE))
    e.put(crown, 0, -50, 0.72)
    _stand(e, trophy, -128, 60, 0.66)
    _stand(e, dragon.jewelled_egg, 130, 60, 0.66, shell=TEAL)
    _stand(e, chest, -56, 96, 0.82, wood=NAVY, contents=partial(gem_pile, rows=3, size=0.3))
    _stand(e, dragon.hatchling, 48, 102, 0.9, skin=RED.blended(PINK, 0.4), frill=GOLD)


def drawings():
    for name, room in (("iap_room01", store_room), ("iap_room02", nursery), ("iap_room03a", royal_hall)):
        yield name, paint(room, 420, 310, trim=False)
