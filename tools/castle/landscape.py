"""The floating island under the castle, what grows on it, and the clouds around it."""

import math
from functools import cache

from lattice import UNIT, Piece, chance, position, standing, tile_at
from plan import ROOMS

MARGIN = 2.2  # tiles of lawn between a wall and the middle of a rim piece
BAY = 7  # gaps between rooms narrower than twice this are filled with lawn
LAWN = (400 * UNIT, 200 * UNIT)
RIM_REACH = 1.25  # tiles of flat green around the middle of a rim piece
RIM_GAP = 1.9
POND = (57.5, 8.5)
WATERFALL = (57.6, 3.45)
HEADLANDS = ((*POND, 1.6), (24.5, 18.5, 1.5), (25.5, 25, 0.5), (35, 5, 1.2), (21.5, 52, 0.6), (71, 9.5, 1.5),
             (31, 66, 1.5),
             (82, 33, 1))  # column, row and radius
PATHS = (((26, 35), (24.6, 35)), ((42.5, 16), (45, 15.5), (50, 15.8), (54.5, 14), (55.2, 12)),
         ((37.6, 27.6), (42, 27.6), (47, 28), (50, 29), (54, 29.4)), ((27.5, 26.5), (28, 23.5), (28.3, 20.5)),
         ((28, 42.8), (32, 42.6), (32.1, 46), (33.6, 48), (33, 52), (31.6, 56), (33, 62)))

(FAR_CLOUDS, ISLETS, DEEP_ROCKS, MIDDLE_ROCKS, TOP_ROCKS, VINES, LIPS, GRASS, PATCHES, GROUND,
 NEAR_CLOUDS) = range(-300, -289)

FLOOR = {tile: room for room in ROOMS for tile in room.tiles}
AREA = [(column, row) for column in range(10, 104) for row in range(-8, 96)]


@cache
def _distance_to_rooms(column, row):
    return min(room.box.distance(column, row) for room in ROOMS)


def _land():
    """The rooms grown by BAY and shrunk again, which rounds the outline, with headlands for groves and the pond."""
    def reach(column, row):
        return min(_distance_to_rooms(column, row),
                   *(math.dist((column, row), land[:2]) - land[2] for land in HEADLANDS))

    shrink = BAY - MARGIN
    disc = [(c, r) for c in range(-BAY, BAY + 1) for r in range(-BAY, BAY + 1) if math.hypot(c, r) <= shrink]
    grown = {tile for tile in AREA if reach(*tile) <= BAY}
    return {(column, row) for column, row in grown if all((column + c, row + r) in grown for c, r in disc)}


LAND = _land()


def _is_land(x, y):
    column, row = tile_at(x, y)
    return (round(column), round(row)) in LAND


def _spaced(points, gap):
    """Those of the points that are at least `gap` from every earlier one."""
    kept = []
    for point in points:
        if all(math.dist(point, other) >= gap for other in kept):
            kept.append(point)
    return kept


def _shore():
    return sorted((c, r) for c, r in LAND if not {(c - 1, r), (c + 1, r), (c, r - 1), (c, r + 1)} <= LAND)


def _faces_viewer(column, row):
    return (round(column) - 2, round(row) - 2) not in LAND


def _rim(rng):
    """Lobes of turf along the shore, and the cliffs under those that the player sees from the front."""
    for column, row in sorted(_spaced(_shore(), RIM_GAP), key=sum, reverse=True):
        x, y = position(column + rng.uniform(-0.25, 0.25), row + rng.uniform(-0.25, 0.25))
        size = rng.uniform(1, 1.14)
        yield Piece("world/rim_lip", x, y, LIPS, size)
        yield Piece("world/rim_turf", x, y, GRASS, size)
        if _faces_viewer(column, row):
            yield Piece(f"world/cliff_{rng.randint(1, 3)}", x, y, TOP_ROCKS, size)
            if rng.random() < 0.45:
                yield Piece(f"world/vine_{rng.randint(1, 2)}", x + rng.uniform(-30, 30), y - 34, VINES)


def _underside(rng):
    """Crags that hang lower towards the middle of the island."""
    front = [position(*tile) for tile in _shore() if _faces_viewer(*tile)]
    left, right = min(front)[0], max(front)[0]
    for order, picture, gap, drop in ((DEEP_ROCKS, "crag_deep", 120, 105), (MIDDLE_ROCKS, "crag", 105, 50)):
        for x, y in sorted(_spaced(sorted(front), gap), key=lambda point: -point[1]):
            from_end = min(x - left, right - x)
            depth = min(1, 0.35 + from_end / 700)
            is_top_hidden = all(any(_is_land(x + side * depth, y + up) for up in (0, 40, 80)) for side in (-85, 85))
            if is_top_hidden:
                yield Piece(f"world/{picture}_{rng.randint(1, 3)}", x, y - drop * depth, order,
                            depth * rng.uniform(0.95, 1.3))


def _lawn(rng):
    """Oblongs of grass wherever they fit inside the shore, and round lobes over what they leave bare."""
    width, height = LAWN
    covered = set()
    for i, j in sorted({(round(x / width), round(y / height)) for x, y in (position(*tile) for tile in LAND)}):
        points = [((i + dx / 4) * width, (j + dy / 4) * height) for dx in range(-2, 3) for dy in range(-2, 3)]
        if all(_is_land(*point) for point in points):
            covered.add((i, j))
            if not all(tuple(map(round, tile_at(*point))) in FLOOR for point in points):
                yield Piece(f"world/lawn_{rng.randint(1, 3)}", i * width, j * height, PATCHES)
    shore, lobes = _spaced(_shore(), RIM_GAP), []
    for column, row in sorted((c + dc, r + dr) for c, r in LAND - set(FLOOR) for dc in (-0.5, 0) for dr in (-0.5, 0)):
        x, y = position(column, row)
        is_bare = (round(x / width), round(y / height)) not in covered
        if is_bare and all(math.dist((column, row), lobe) > RIM_REACH - 0.4 for lobe in shore + lobes):
            is_inland = {(round(column) + dc, round(row) + dr) for dc in (-1, 0, 1) for dr in (-1, 0, 1)} <= LAND
            lobes.append((column, row))
            yield Piece("world/rim_turf", x, y, GRASS, 1.1 if is_inland else 0.85)
            if not is_inland:
                yield Piece("world/rim_lip", x, y, LIPS, 0.85)


def _path_stones():
    for corners in PATHS:
        for start, end in zip(corners, corners[1:]):
            steps = max(1, round(math.dist(start, end) / 0.75))
            for step in range(steps):
                yield tuple(a + (b - a) * step / steps for a, b in zip(start, end))


def _clear_view(column, row):
    """How many tiles lie between this spot and the first room, or the pond, straight behind it."""
    behind = (step for step in range(6) for dc, dr in ((0, 0), (1, 0), (0, 1))
              if (round(column) + step + dc, round(row) + step + dr) in FLOOR
              or math.dist((column + step, row + step), POND) < 2)
    return next(behind, 6)


def _greenery(rng):
    stones = list(_path_stones())
    for column, row in stones:
        yield Piece(f"world/stepping_stone_{rng.randint(1, 2)}", *position(column, row), GROUND)
    yield Piece("world/waterfall", *position(*WATERFALL), GROUND)
    yield Piece("world/pond", *position(*POND), GROUND)
    spots = [(c + rng.uniform(-0.4, 0.4), r + rng.uniform(-0.4, 0.4)) for c, r in sorted(LAND - set(FLOOR))]
    spots = [spot for spot in rng.sample(spots, len(spots))
             if math.dist(spot, POND) > 2.7 and math.dist(spot, (POND[0], POND[1] - 3.5)) > 1.8
             and all(math.dist(spot, stone) > 0.9 for stone in stones)
             and not any((round(spot[0] + dc), round(spot[1] + dr)) in FLOOR for dc in (-0.45, 0.45)
                         for dr in (-0.45, 0.45))]
    for spot in _spaced(spots, 4):
        yield Piece(f"world/patch_{rng.choice(('light', 'dark'))}", *position(*spot), PATCHES, rng.uniform(0.7, 1))
    for column, row in _spaced(spots, 1.45):
        grove = math.sin(column * 0.45) + math.cos(row * 0.38 + column * 0.1)
        if _clear_view(column, row) > 3 and _distance_to_rooms(column,
                                                               row) > 1.4 and rng.random() < 0.65 + 0.25 * grove:
            kind = rng.choice(("oak", "oak", "pine", "pine", "blossom", "amber") if grove > 0 else ("oak", "blossom"))
            yield standing(f"tree_{kind}", column, row, rng.uniform(0.8, 1.15))
        elif rng.random() < 0.85:
            small = ("bush_1", "bush_2", "bush_3", "bush_1", "flowers_1", "flowers_2", "flowers_1", "flowers_2",
                     "mushrooms", "boulder", "gems")
            yield standing(rng.choice(small), column, row, rng.uniform(0.85, 1.15))


def _sky(rng):
    """Clouds and islets in the open air, and a bank of cloud that the deepest crags sink into."""
    shore = [position(*tile) for tile in _spaced(_shore(), 3)]
    left, right = min(shore)[0] - 900, max(shore)[0] + 900
    spots = [(rng.uniform(left, right), rng.uniform(-100, 4400)) for _ in range(1500)]
    spots = [spot for spot in spots if not _is_land(*spot) and not _is_land(spot[0], spot[1] + 160)]
    for x, y in _spaced(spots[::-1], 430):
        yield Piece(f"world/cloud_far_{rng.randint(1, 2)}", x, y, FAR_CLOUDS, rng.uniform(1.2, 2))
    for x, y in _spaced(spots, 380):
        yield Piece(f"world/cloud_{rng.randint(1, 3)}", x, y, FAR_CLOUDS, rng.uniform(0.7, 1.7))
    offshore = [spot for spot in spots if 340 < min(math.dist(spot, point) for point in shore) < 520]
    for x, y in _spaced(offshore, 700):
        yield Piece(f"world/islet_{rng.randint(1, 2)}", x, y, ISLETS, rng.uniform(0.7, 1.1))
    bank = []
    for x, y in (position(*tile) for tile in _shore() if _faces_viewer(*tile)):
        y -= rng.uniform(265, 330)
        while any(_is_land(x + side, y + 230) for side in (-170, 0, 170)):
            y -= 20
        bank.append((x, y))
    for x, y in _spaced(bank, 240):
        yield Piece(f"world/cloud_{rng.randint(1, 3)}", x, y, NEAR_CLOUDS, rng.uniform(1.1, 1.6))


def compose_landscape():
    layers = (_sky, _underside, _rim, _lawn, _greenery)
    pieces = [piece for layer in layers for piece in layer(chance(layer.__name__))]
    return sorted(pieces, key=lambda piece: piece.order)
