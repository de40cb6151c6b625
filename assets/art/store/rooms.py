"""The three rooms for sale, as little cut-away models that show the best of what each holds."""

import base64
import csv
import math
import re
from functools import partial

from artkit import GOLD, GREEN, NAVY, RED, SNOW, STONE, TEAL, VIOLET, WOOD, Matrix, circle, rect, star
from motifs.easel import paint
from motifs.outlines import arch
from paint import ART, run_painter

SIDE, WALL, SLOPE = 190, 100, 0.472
BACK = -40  # y of the floor's far corner
ITEM_SCALE = 0.52
ITEM_PAINTERS = ("armchairs", "beds", "candelabras", "chests", "eggs", "flowerpots", "treasures", "vases")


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


def _stand(e, svg, x, y, scale):
    """Another painter's picture, with its pivot at x, y."""
    left, top, width, height = re.search(r'viewBox="([^"]+)"', svg)[1].split()
    with e.placed(x, y, scale):
        e.raw(f'<image x="{left}" y="{top}" width="{width}" height="{height}" '
              f'href="data:image/svg+xml;base64,{base64.b64encode(svg.encode()).decode()}"/>')


def _model(e, stone, cloth, things):
    _shell(e, stone, cloth)
    for svg, x, y in things:
        _stand(e, svg, x, y, ITEM_SCALE)


def _tags_in(room):
    with (ART.parent / "tables" / "dataLayoutMoveables.csv").open(encoding="utf-8") as table:
        return {row["tag"] for row in csv.DictReader(table) if int(row["roomID"]) == room}


# Each product's room, its stone and cloth, and where its things stand, far to near.
MODELS = {
    "iap_room01": (35, STONE, GREEN.shifted(-0.5), (
        ("Castle_Armchair_05", 0, 0), ("Castle_Flowerpot_05", -70, 28), ("Castle_Flowerpot_05", 70, 28),
        ("Castle_Chest_03", -126, 56), ("Castle_Treasure_04", 128, 56), ("Basket_Eggs", 0, 78),
        ("Random_Egg", -58, 88), ("Random_Egg", 58, 88))),
    "iap_room02": (34, SNOW.blended(TEAL, 0.25), NAVY, (
        ("Castle_Royale_01", 0, 4), ("Castle_Vase_05", -68, 24), ("Castle_Treasure_05", 72, 28),
        ("Castle_Chest_04", -126, 56), ("Basket_Eggs", 128, 56), ("Dragon01_Egg_01", -56, 84),
        ("Dragon01_Egg_01", 56, 84), ("Dragon01_Egg_01", 0, 108))),
    "iap_room03a": (33, STONE.blended(VIOLET, 0.45), RED, (
        ("Castle_Bed_06", 2, 26), ("Castle_Candelabra_06", -62, 16), ("Castle_Armchair_06", -124, 54),
        ("Castle_Chest_05", 132, 56), ("Castle_Royale_01", -62, 86), ("Basket_Eggs2", 66, 86), ("Super_Egg", 0, 112))),
}


def drawings():
    items = {name: svg for script in ITEM_PAINTERS for name, svg in run_painter(ART / "items" / f"{script}.py")}
    for name, (room, stone, cloth, layout) in MODELS.items():
        if missing := {tag for tag, _, _ in layout} - _tags_in(room):
            raise ValueError(f"{name} promises {', '.join(sorted(missing))}, which room {room} does not hold")
        things = [(items[tag], x, y) for tag, x, y in layout]
        yield name, paint(partial(_model, stone=stone, cloth=cloth, things=things), 420, 310, trim=False)
