"""What decorates a room from the inside: a rug, the edging of its lawns, or all of a walled garden."""

from lattice import Piece, chance, position, sorting_order, standing

RUG_ORDER = -99  # just above the floors
TILES_PER_BUTTERFLY = 16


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


def kerbs(room, lawn):
    """Wherever a room's lawn meets its paving, far to near."""
    paved = set(room.tiles) - lawn
    edges = [(f"kerb_{'lit' if dc else 'shade'}", column + dc / 2, row + dr / 2) for column, row in sorted(lawn)
             for dc, dr in ((-1, 0), (1, 0), (0, -1), (0, 1)) if (column + dc, row + dr) in paved]
    return sorted(edges, key=lambda edge: -edge[1] - edge[2])


def butterflies(room, lawn):
    rng = chance("butterflies", room.number)
    for index, tile in enumerate(rng.sample(sorted(lawn), len(lawn) // TILES_PER_BUTTERFLY)):
        colour = ("gold", "pink", "blue")[index % 3]
        yield Piece(f"world/butterfly_{colour}", *position(*tile, 90), sorting_order(*tile) + 2)


def compose_decoration(room):
    if room.garden:
        pieces = [*DESIGNS[room.garden](room.box), *butterflies(room, room.tiles)]
        return sorted(pieces, key=lambda piece: piece.order)
    rugs = [(f"rug_{room.rug}", *room.box.centre)] if room.rug else []
    lawn = {tile for style, box in room.patches if style == "garden" for tile in box.tiles()} & set(room.tiles)
    return [*(lying(*flat) for flat in (*rugs, *room.inlays, *kerbs(room, lawn))), *butterflies(room, lawn)]
