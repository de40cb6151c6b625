"""The castle's grid. Columns run up-right and rows up-left; heights are in drawing units, where a tile is 200 wide."""

import math
import random
from typing import NamedTuple

WIDTH, HEIGHT = 90, 84
ORIGIN = (284, 418)
STEP_X, STEP_Y = 35.2, 16.6
UNIT = 0.352  # world units in a drawing unit
WALL_HEIGHT = 245


def position(column, row, z=0):
    return ORIGIN[0] + STEP_X * (column - row), ORIGIN[1] + STEP_Y * (column + row) + UNIT * z


def tile_at(x, y):
    across, up = (x - ORIGIN[0]) / STEP_X, (y - ORIGIN[1]) / STEP_Y
    return (up + across) / 2, (up - across) / 2


def sorting_order(column, row):
    """The order of an item on this tile: nearer tiles draw later."""
    return math.floor(WIDTH + HEIGHT - column - row)


def chance(*seed):
    """A repeatable random stream, so that changing one room leaves the others as they were."""
    return random.Random(repr(seed))


class Box(NamedTuple):
    """A rectangle of tiles, from its nearest one."""

    column: int
    row: int
    width: int
    height: int

    @property
    def last_column(self):
        return self.column + self.width - 1

    @property
    def last_row(self):
        return self.row + self.height - 1

    @property
    def centre(self):
        return (self.column + self.last_column) / 2, (self.row + self.last_row) / 2

    @property
    def corners(self):
        """The points of its front, left, right and back corners."""
        near_c, near_r, far_c, far_r = self.column - 0.5, self.row - 0.5, self.last_column + 0.5, self.last_row + 0.5
        return (near_c, near_r), (near_c, far_r), (far_c, near_r), (far_c, far_r)

    def tiles(self):
        return [(c, r) for c in range(self.column, self.last_column + 1) for r in range(self.row, self.last_row + 1)]

    def inset(self, by):
        return Box(self.column + by, self.row + by, self.width - 2 * by, self.height - 2 * by)

    def part(self, column, row, width, height):
        """A box inside this one; a negative column or row counts from the far side."""
        return Box(self.column + column % self.width, self.row + row % self.height, width, height)

    def distance(self, column, row):
        return math.hypot(max(self.column - column, 0, column - self.last_column),
                          max(self.row - row, 0, row - self.last_row))


class Piece(NamedTuple):
    """One picture of a composition, in world units."""

    picture: str
    x: float
    y: float
    order: int
    scale: float = 1


def standing(picture, column, row, scale=1):
    """Something that stands on the ground."""
    return Piece(f"world/{picture}", *position(column, row), sorting_order(column, row) + 1, scale)
