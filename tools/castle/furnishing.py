"""Finds a place for everything a room holds: tall things at the far walls, seats round the tables, rubble anywhere."""

import csv
from pathlib import Path
from typing import NamedTuple

from fittings import crystal_of, door_of
from lattice import Box, chance
from plan import CAMPAIGN, ROOMS

ITEM_TABLE = Path(__file__).resolve().parents[2] / "assets" / "tables" / "dataMoveables.csv"
LARGE_BUILDINGS = ("treasury", "creatureHouse", "ballVideos", "treeMoney")
AT_FAR_WALLS = ("BookCases", "Wardrobes", "Beds", "Sofas")
AT_ANY_WALL = ("Vases", "Candelabras", "Flowerpots", "Chests", "Royale", "Treasures")
SEATS = ("Chairs", "Armchairs")
FIRST_CURSED_ROOM = 8
CURSED_SHARE = 0.2

with ITEM_TABLE.open(encoding="utf-8") as table:
    ITEMS = {row["tag"]: row for row in csv.DictReader(table)}


class Placed(NamedTuple):
    tag: str
    column: int
    row: int
    grey_points: int = 0
    is_left: bool = True

    @property
    def box(self):
        size = int(ITEMS[self.tag]["sizeX"]), int(ITEMS[self.tag]["sizeY"])
        return Box(self.column, self.row, *(size if self.is_left else reversed(size)))


def full_tag(name):
    for tag in (name, f"Castle_{name}"):
        if tag in ITEMS:
            return tag
    raise ValueError(f"{name} is not in the item table")


def _reserved(room):
    """Tiles of buildings, those in and before doorways, and those that characters need around a crystal."""
    tiles = set(room.free)
    for kind, column, row in room.buildings:
        size = 2 if kind in LARGE_BUILDINGS else 1
        tiles.update(Box(column - 1, row - 1, size + 2, size + 2).tiles())
    if crystal := crystal_of(room):
        column, row = crystal
        tiles.update(Box(column - 1, row - 1, 3, 3).tiles(), [(column, row + 2)])
    for door in filter(None, map(door_of, ROOMS)):
        tiles.update((column - step, row - step) for column, row in (door.tile, door.outside) for step in (0, 1))
    return tiles


def _needs(item):
    """An item's footprint and, for a cage, the tiles of its rescue."""
    rescue = ((-1, 0), (0, -1), (-1, -1), (-2, -2)) if ITEMS[item.tag]["type"] == "Cages" else ()
    return set(item.box.tiles()), {(item.column + c, item.row + r) for c, r in rescue}


def _appeal(item, floor, placed):
    """How well an item suits a place. It faces down-left when `is_left`, so its back is to the higher column."""
    kind, box = ITEMS[item.tag]["type"], item.box
    far_right, far_left = (box.last_column + 1, box.row) not in floor, (box.column, box.last_row + 1) not in floor
    at_wall = far_right or far_left or (box.column - 1, box.row) not in floor or (box.column, box.row - 1) not in floor
    beside = [other for other in placed if other.box.distance(item.column, item.row) <= 1]
    appeal = -3 * sum(other.tag == item.tag for other in beside)
    appeal -= sum(other.box.distance(item.column + step, item.row + step) == 0 for other in placed for step in (-1, 1))
    if kind in AT_FAR_WALLS:
        return appeal + 8 * (far_right if item.is_left else far_left)
    if kind in AT_ANY_WALL:
        return appeal + 4 * at_wall - len(beside)
    if kind in SEATS:
        faced = (item.column - 1, item.row) if item.is_left else (item.column, item.row - 1)
        tables = [other.box for other in beside if ITEMS[other.tag]["type"] == "Tables"]
        return appeal + 2 * len(tables) + 6 * any(faced in table.tiles() for table in tables)
    if kind == "Tables":
        return appeal - 5 * (far_right or far_left) - at_wall - 2 * len(beside)
    return appeal - len(beside)


def _wanted(room):
    """The room's tags, those that are hardest to place first."""
    tags = [full_tag(name) for entry in room.holds.split()
            for count, name in [entry.split("x", 1)] for _ in range(int(count))]
    rank = ["Cages", "Ruins", "Tables", *AT_FAR_WALLS, *SEATS]
    return sorted(tags, key=lambda tag: rank.index(kind) if (kind := ITEMS[tag]["type"]) in rank else len(rank))


def furnish(room):
    rng, floor, taken = chance("furnish", room.number), set(room.tiles), _reserved(room)
    placed = [Placed(full_tag(name), column, row) for name, column, row in room.fixed]
    for item in placed:
        taken.update(*_needs(item))
    for tag in _wanted(room):
        options = [item for tile in sorted(floor) for is_left in (True, False)
                   for item in [Placed(tag, *tile, 0, is_left)]
                   for footprint, around in [_needs(item)] if footprint <= floor - taken and around <= floor]
        if not options:
            raise ValueError(f"{room.name} has no place left for {tag}")
        item = max(options, key=lambda option: _appeal(option, floor, placed) + 1.5 * rng.random())
        taken.update(*_needs(item))
        if _may_be_cursed(room, item, placed) and rng.random() < CURSED_SHARE:
            item = item._replace(grey_points=int(ITEMS[tag]["level"]))
        placed.append(item)
    return placed


def _may_be_cursed(room, item, placed):
    """One of a kind at most, so that the others can still be carried to it and merged."""
    is_furniture = ITEMS[item.tag]["isInRandomPull"] == "True"
    return (room in CAMPAIGN and room.number >= FIRST_CURSED_ROOM and is_furniture
            and not any(other.tag == item.tag and other.grey_points for other in placed))
