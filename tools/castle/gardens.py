"""What decorates a room from the inside: a rug, or all of a walled garden."""

from lattice import Piece, position, standing

RUG_ORDER = -99  # just above the floors


def lying(picture, column, row):
    return Piece(f"world/{picture}", *position(column, row), RUG_ORDER)


def fountain_court(box):
    column, row = box.centre
    yield from (lying("paving", column, r) for r in range(box.row, box.last_row + 1))
    yield from (lying("paving", c, row) for c in range(box.column, box.last_column + 1))
    yield standing("fountain", column, row)
    for dc in (-1, 1):
        for dr in (-1, 1):
            yield standing("topiary_cone", column + dc, row + 2.4 * dr)
            yield standing("flowerbed_pink" if dc == dr else "flowerbed_gold", column + 2.2 * dc, row + 1.8 * dr)
            yield standing("flowerbed_blue", column + 2.2 * dc, row + 3.1 * dr)
            yield standing("topiary_ball", column + dc, row + 4.6 * dr)
            yield standing("tree_blossom" if dc > 0 > dr else "bush_2", column + 2.4 * dc, row + 4.5 * dr, 0.85)
    yield standing("bench", column + 2.8, row)


def rose_walk(box):
    _, row = box.centre
    for column in range(box.column, box.last_column + 1):
        yield lying("paving", column, row)
        beside = ("flowerbed_pink", "topiary_cone", "flowerbed_blue")[column % 3]
        yield from (standing(beside, column, row + side) for side in (-1.4, 1.4))
    yield standing("statue", *box.centre)


def kitchen_garden(box):
    for column in range(box.column, box.last_column - 1):
        for row in (box.row + 0.4, box.row + 1.6, box.row + 2.7):
            yield standing(("bed_pumpkins", "bed_cabbages", "flowerbed_gold")[(column // 2 + round(row)) % 3],
                           column + 0.3, row)
    yield standing("well", box.last_column - 0.5, box.row + 0.4, 0.8)
    yield standing("barrels", box.last_column - 0.4, box.row + 2.4)


DESIGNS = {design.__name__: design for design in (fountain_court, rose_walk, kitchen_garden)}


def compose_decoration(room):
    if room.garden:
        return sorted(DESIGNS[room.garden](room.box), key=lambda piece: piece.order)
    rugs = [(f"rug_{room.rug}", *room.box.centre)] if room.rug else []
    return [lying(*flat) for flat in (*rugs, *room.inlays)]
