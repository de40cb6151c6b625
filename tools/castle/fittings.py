"""Doors, crystals, windows and wall ornaments."""

from typing import NamedTuple

from lattice import chance
from plan import CLOSED, ROOMS

SHIELDS = ("shield", "shield_blue", "shield_green", "shield_purple")


class WallSpot(NamedTuple):
    """One of a tile's two near edges. A left one is the right-down edge, which is in shade."""

    is_left: bool
    column: int
    row: int

    @property
    def tile(self):
        return self.column, self.row

    @property
    def outside(self):
        return (self.column, self.row - 1) if self.is_left else (self.column - 1, self.row)

    def along(self, steps):
        return self._replace(column=self.column + steps) if self.is_left else self._replace(row=self.row + steps)


def near_walls(room):
    tiles = room.tiles
    spots = (WallSpot(is_left, *tile) for is_left in (False, True) for tile in tiles)
    return [spot for spot in spots if spot.outside not in tiles]


def door_of(room):
    """The middle of the wall that the room shares with the one before it."""
    if room.after is None:
        return None
    before = ROOMS[room.after].tiles
    shared = [spot for spot in near_walls(room) if spot.outside in before and room.door in (None, spot.tile)]
    if not shared:
        raise ValueError(f"{room.name} has no near wall for a door to {ROOMS[room.after].name}")
    return shared[len(shared) // 2]


def crystal_of(room):
    if room.crystal or not room.score:
        return room.crystal
    return tuple(int(middle) for middle in room.box.centre)


def wall_dressing(room):
    """What each near wall of a closed room carries: "window", "banner" or the name of an ornament."""
    if room.state != CLOSED:
        return {}
    door, walls = door_of(room), near_walls(room)
    dressing = {spot: "wall_tourch" for spot in (door.along(-1), door.along(1)) if spot in walls} if door else {}
    shield = chance("arms", room.number).choice(SHIELDS)
    between = ("banner", shield, "banner", "wall_axe") if room.number % 2 else (shield, "banner", None, "banner")
    for spot in walls:
        at_corner = spot.along(-1) not in walls or spot.along(1) not in walls
        if spot == door or spot in dressing or at_corner:
            continue
        place = spot.column - room.box.column if spot.is_left else spot.row - room.box.row
        dressing[spot] = "window" if place % 2 else between[place // 2 % len(between)]
    return {spot: what for spot, what in dressing.items() if what}
