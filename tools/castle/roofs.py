"""Composes a closed room's roof from the pieces in assets/art/world: terraces, slopes, upper storeys and towers."""

from fittings import wall_dressing
from lattice import WALL_HEIGHT, Box, Piece, chance, position, sorting_order
from plan import CAMPAIGN, ROOMS

RISE = 116  # of a slope, across one tile
DRUM_HEIGHT = 122.5
TIMBER_HEIGHT = 150
CONE_HEIGHTS = {"small": 215, "large": 372}
COLOURS = {"clay": "blue", "navy": "red", "copper": "gold", "plum": "gold"}
ABOVE_WALLS = 2  # the near walls of a tile sort at 1
ROOFED = {tile: room for room in ROOMS if room.roof for tile in room.tiles}
WITH_EAVES = ("manor", "villa", "gables")


class Roof:
    """Pieces of equal order draw in the order they were laid, so a style builds from the bottom up."""

    def __init__(self, room, shingles):
        self.box, self.tiles, self.shingles = room.box, set(room.tiles), shingles
        self.colour = COLOURS[shingles]
        self.rng = chance("roof", room.number)
        self.pieces = []
        self._decks = {}
        self._kept_clear = set()
        later = CAMPAIGN[CAMPAIGN.index(room) + 1:] if room in CAMPAIGN else ()
        self._closed_longer = {tile for other in later for tile in other.tiles}

    def put(self, picture, column, row, z, over=None, lift=0, scale=1):
        """Lays a picture, sorted as the tile `over` or else as its own place."""
        name = picture if "/" in picture else f"world/{picture}"
        order = sorting_order(*(over or (column, row))) + ABOVE_WALLS + lift
        self.pieces.append(Piece(name, *position(column, row, z), order, scale))

    def finished(self):
        def deck_order(column, row, z):
            """Below the shadows of what stands behind it, but along the far walls above a neighbour's eaves."""
            is_inner = z == WALL_HEIGHT and {(column + 1, row), (column, row + 1)} <= self.tiles
            return sorting_order(column, row) + ABOVE_WALLS - is_inner

        decks = [Piece(f"world/deck_{self.rng.randint(1, 3)}", *position(*place), deck_order(*place))
                 for place in self._decks]
        return sorted(decks + self.pieces, key=lambda piece: piece.order)

    def deck(self, tiles, z):
        self._decks.update(dict.fromkeys((*tile, z) for tile in sorted(tiles)))

    def _build_on(self, box, z):
        for tile in box.tiles():
            self._decks.pop((*tile, z), None)

    def terrace(self, tiles=None, z=WALL_HEIGHT):
        """A flat roof behind battlements."""
        tiles = set(tiles or self.tiles)
        self.deck(tiles, z)
        for c, r in sorted(tiles):
            for face, dc, dr in (("lit", 1, 0), ("shade", 0, 1)):
                is_walled = z == WALL_HEIGHT and (c + dc, r + dr) in self._closed_longer
                if (c + dc, r + dr) not in tiles and not is_walled:
                    self.put(f"parapet_far_{face}", c + dc / 2, r + dr / 2, z, (c, r))
            for face, dc, dr in (("lit", -1, 0), ("shade", 0, -1)):
                if (c + dc, r + dr) not in tiles:
                    self.put(f"parapet_{face}", c + dc / 2, r + dr / 2, z, (c, r), 1)
        for c, r in sorted({(c + dc, r + dr) for c, r in tiles for dc in (0, 1) for dr in (0, 1)}):
            if sum(tile in tiles for tile in Box(c - 1, r - 1, 2, 2).tiles()) % 2:
                self.put("parapet_post", c - 0.5, r - 0.5, z, lift=1 if (c - 1, r - 1) not in tiles else 2)

    def _slope(self, part, column, row, z, is_eave, lift=0):
        variant = f"_{self.rng.randint(1, 2)}" if part in ("lit", "shade") and not is_eave else ""
        self.put(f"{'eave' if is_eave else 'roof'}_{self.shingles}_{part}{variant}", column, row, z, lift=lift)

    def hip(self, box, z, rings=9):
        """Slopes on every side, rising to a ridge or a flat top. Returns the top and its height."""
        self._build_on(box, z)
        rings = min(rings, box.width // 2, box.height // 2)
        for ring in range(rings):
            edge = box.inset(ring)
            parts = {(edge.column, row): "lit" for row in range(edge.row, edge.last_row)}
            parts |= {(column, edge.row): "shade" for column in range(edge.column, edge.last_column)}
            parts |= {edge[:2]: "front", (edge.column, edge.last_row): "left", (edge.last_column, edge.row): "right"}
            for tile, part in parts.items():
                # The walls of an upper storey sort as the roof does, and their tops would show through its eaves.
                self._slope(part, *tile, z + ring * RISE, ring == 0, lift=int(ring == 0 and z > WALL_HEIGHT))
        top, z = box.inset(rings), z + rings * RISE
        self.deck(top.tiles(), z)
        for far in {0, top.width}:
            for row in range(top.row, top.last_row + 1):
                self.put("ridge_lit", top.column - 0.5 + far, row, z, lift=1)
        for far in {0, top.height}:
            for column in range(top.column, top.last_column + 1):
                self.put("ridge_shade", column, top.row - 0.5 + far, z, lift=1)
        for corner in sorted(set(top.corners)):
            self.put("finial", *corner, z, lift=1)
        return top, z

    def gable(self, box, z, face):
        """A saddle roof two or four tiles wide, whose gable is in the `face` wall."""
        self._build_on(box, z)
        slope, length, span = ("shade", box.width, box.height) if face == "lit" else ("lit", box.height, box.width)

        def at(along, across):
            return (box.column + along, box.row + across) if face == "lit" else (box.column + across, box.row + along)

        for along in range(length):
            for step in range(span // 2):
                self._slope(slope, *at(along, step), z + step * RISE, step == 0)
                if along == length - 1:
                    self.put(f"verge_{slope}", *at(along, step), z + step * RISE)
            self.put(f"ridge_{slope}", *at(along, span / 2 - 0.5), z + span / 2 * RISE, at(along, span // 2 - 1))
        for strip in range(span):
            self.put(f"gable_{face}_{span}_{strip + 1}", *at(-0.5, span / 2 - 0.5), z, at(0, strip))
        for along in (-0.6, length - 0.5):
            self.put("finial", *at(along, span / 2 - 0.5), z + span / 2 * RISE, lift=1)
        if length > 3:
            self.put(f"dormer_{self.shingles}_{slope}" if span == 4 else "chimney", *at(length - 2, 0), z + RISE / 2,
                     lift=1)
        if length > 4 and span == 4:
            self.put("chimney", *at(1, 1), z + 1.5 * RISE, lift=1)

    def dormers(self, box, z):
        for row in range(box.row + 2, box.last_row - 1, 3):
            self.put(f"dormer_{self.shingles}_lit", box.column, row, z + RISE / 2, lift=1)
        for column in range(box.column + 2, box.last_column - 1, 2 if box.width % 2 else 3):
            self.put(f"dormer_{self.shingles}_shade", column, box.row, z + RISE / 2, lift=1)

    def storey(self, box, z, timber=False):
        """Walls with windows on top of a terrace. Returns the height of their top."""
        self._build_on(box, z)
        walls = [("lit", box.column - 0.5, row, row - box.row, box.height) for row in range(box.row, box.last_row + 1)]
        walls += [("shade", column, box.row - 0.5, column - box.column, box.width)
                  for column in range(box.column, box.last_column + 1)]
        for face, column, row, place, length in walls:
            tile, from_end = (max(column, box.column), max(row, box.row)), min(place, length - 1 - place)
            has_window = from_end % 2 == (length > 4 or length == 3)
            if timber:
                self.put(f"timber_{face}_{2 if has_window else 1}", column, row, z, tile)
                continue
            self.put(f"castle/wall_high_{face}_{self.rng.randint(1, 3)}", column, row, z, tile)
            if has_window:
                self.put(f"castle/window_{face}_1", column, row, z, tile)
            elif from_end:
                self.put(f"banner_{self.colour}_{face}", column, row, z, tile)
        front, left, right, _ = box.corners
        for corner, tile in ((front, box[:2]), (left, (box.column, box.last_row)), (right, (box.last_column, box.row))):
            self.put("timber_post" if timber else "castle/column_high", *corner, z, tile)
        return z + (TIMBER_HEIGHT if timber else WALL_HEIGHT)

    def tower(self, column, row, z, drums, size="large", cap="cone", lift=0):
        """A round tower under a "cone", a "dome" or a "crown" of battlements. Returns the height of the cap."""
        for drum in range(drums):
            variant = 2 if (drums - drum) % 2 else self.rng.choice((1, 3))
            self.put(f"drum_{size}_{variant}", column, row, z + drum * DRUM_HEIGHT, lift=lift)
        z += drums * DRUM_HEIGHT
        self.put(f"cone_{self.shingles}_{size}" if cap == "cone" else f"{cap}_{size}", column, row, z, lift=lift)
        if cap == "cone":
            self.flag(column, row, z + CONE_HEIGHTS[size], lift)
        return z

    def flag(self, column, row, z, lift=0):
        self.put("flagpole", column, row, z, lift=lift)
        self.put(f"flag_{self.colour}", column, row, z + 78, lift=lift)

    def turret(self, column, row, z=WALL_HEIGHT, drums=1, cap="cone"):
        """A small tower that hangs on a corner."""
        self.put("turret_foot", column, row, z - 20, lift=2)
        self.tower(column, row, z - 20, drums, "small", cap, 2)

    def _can_hang_turret(self, column, row):
        """Over open ground, or where it hides the join with the eaves of a room behind."""
        beside = (set(Box(column - 1, row - 1, 3, 3).tiles()) - self.tiles) & set(ROOFED)
        is_at_a_near_wall = not {(column - 1, row), (column, row - 1)} <= set(ROOFED)
        return all(is_at_a_near_wall and (c > column or r > row) and ROOFED[c, r].roof.startswith(WITH_EAVES)
                   for c, r in beside)

    def corner_towers(self, drums, cap="cone", corners="front left right"):
        """Small towers on the terrace, as near to the named corners as the room's shape allows."""
        for name, point in zip(("front", "left", "right", "back"), self.box.corners):
            if name in corners:
                tile = min(sorted(self.tiles), key=lambda tile: (tile[0] - point[0]) ** 2 + (tile[1] - point[1]) ** 2)
                outwards = [1 if aim > place else -1 for place, aim in zip(tile, point)]
                if self._can_hang_turret(*tile):
                    self.turret(tile[0] + 0.3 * outwards[0], tile[1] + 0.3 * outwards[1], drums=drums, cap=cap)
                else:
                    # A turret would hang into the roof next door, so this one stands behind its own battlements.
                    self.tower(tile[0] - 0.2 * outwards[0], tile[1] - 0.2 * outwards[1], WALL_HEIGHT, drums, "small",
                               cap)
                self._kept_clear.add(tile)

    def clutter(self, *pictures):
        """Leaves things on free stretches of the terrace."""
        def is_free(tile):
            return all((*near, WALL_HEIGHT) in self._decks and near not in self._kept_clear
                       for near in Box(tile[0] - 1, tile[1] - 1, 2, 2).tiles())

        spots = [tile for tile in sorted(self.tiles) if is_free(tile) and (tile[0] + tile[1]) % 2 == 0]
        for picture, tile in zip(pictures, self.rng.sample(spots, len(spots))):
            self.put(picture, *tile, WALL_HEIGHT)

    def great_tower(self, box, drums, cap="cone", z=WALL_HEIGHT):
        """A large tower on two by two tiles."""
        self.put("tower_shadow", *box.centre, z, lift=1)
        top = self.tower(*box.centre, z, drums, "large", cap, 1)
        self._kept_clear.update(box.tiles())
        return top


def manor(roof):
    """One great hipped roof with dormers and a lantern."""
    top, z = roof.hip(roof.box, WALL_HEIGHT, 2)
    roof.dormers(roof.box, WALL_HEIGHT)
    roof.put("chimney", roof.box.column + 1, roof.box.last_row - 2, WALL_HEIGHT + 1.5 * RISE, lift=1)
    if top.width > 2 and top.height > 2:
        lantern = Box(top.column + (top.width - 2) // 2, top.row + (top.height - 2) // 2, 2, 2)
        roof.hip(lantern, roof.storey(lantern, z, timber=True))
    else:
        roof.tower(*top.centre, z, 1, "small")


def villa(roof):
    """A manor with a roof garden in place of the lantern, for where that would hide the room behind."""
    top, z = roof.hip(roof.box, WALL_HEIGHT, 2)
    roof.dormers(roof.box, WALL_HEIGHT)
    roof.put("flowerbed_pink", *top.centre, z, lift=1)
    for corner in top.corners[1:3]:
        roof.flag(*corner, z, lift=1)


def gables(roof):
    """A row of town-house roofs side by side."""
    box = roof.box
    face, span = ("lit", box.height) if box.height % 2 == 0 else ("shade", box.width)
    widths = {6: (4, 2), 7: (4, 2), 8: (2, 4, 2), 10: (4, 2, 4)}[span]
    if span % 2:
        roof.terrace(box.part(-1, 0, 1, box.height).tiles())
    start = 0
    for width in widths:
        bay = box.part(0, start, box.width, width) if face == "lit" else box.part(start, 0, width, box.height)
        roof.gable(bay, roof.storey(bay, WALL_HEIGHT, timber=True) if width == 4 else WALL_HEIGHT, face)
        start += width


def halls(roof):
    """A timbered hall and a round tower behind battlements."""
    roof.terrace()
    inner = roof.box.inset(1)
    hall = inner.part(0, -4, inner.width, 4) if inner.height > 5 else inner.part(-4, 0, 4, inner.height)
    roof.gable(hall, roof.storey(hall, WALL_HEIGHT, timber=True), "lit" if inner.height > 5 else "shade")
    roof.great_tower(inner.part(-2, 0, 2, 2) if inner.height > 5 else inner.part(0, -2, 2, 2), 3)
    roof.corner_towers(1, corners="front")
    roof.clutter("barrels", "planter", "planter")


def keep(roof):
    """A second stone storey with turrets, under a hipped roof."""
    roof.terrace()
    box = roof.box
    upper = box.part(box.width - 5, box.height - 6, 4, 5)
    roof.hip(upper, roof.storey(upper, WALL_HEIGHT))
    roof.put(f"dormer_{roof.shingles}_lit", upper.column, upper.row + 2, 2 * WALL_HEIGHT + RISE / 2, lift=1)
    roof.turret(*upper.corners[2], 2 * WALL_HEIGHT)
    roof.corner_towers(2, corners="left right")
    if box.width > 8:
        roof.great_tower(box.part(1, 1, 2, 2), 1, "crown")
    roof.clutter("barrels", "planter", "brazier")


def gatehouse(roof):
    """Stout battlemented towers beside a low hall."""
    roof.terrace()
    box = roof.box
    hall = box.part(-5, -5, 4, 4)
    roof.hip(hall, roof.storey(hall, WALL_HEIGHT, timber=True))
    top = roof.great_tower(box.part(1, 1, 2, 2), 2, "crown")
    roof.tower(*box.part(1, 1, 2, 2).centre, top + 30, 1, "small", lift=1)
    roof.corner_towers(2, corners="right")
    roof.clutter("barrels", "brazier", "planter")


def spires(roof):
    """A cluster of round towers."""
    roof.terrace()
    inner = roof.box.inset(2)
    z = roof.storey(inner, WALL_HEIGHT)
    roof.terrace(inner.tiles(), z)
    roof.tower(*inner.centre, z, 2, lift=1)
    roof.corner_towers(2)
    roof.clutter("planter", "brazier", "planter")


def observatory(roof):
    roof.terrace()
    box = roof.box
    hall = box.part(-3, 1, 2, box.height - 2)
    roof.gable(hall, roof.storey(hall, WALL_HEIGHT, timber=True), "shade")
    roof.great_tower(box.part(1, -3, 2, 2), 2, "dome")
    roof.corner_towers(1, corners="front")
    roof.clutter("telescope", "planter", "barrels")


def roof_garden(roof):
    roof.terrace()
    pavilion = roof.box.part(-5, -5, 4, 4)
    roof.hip(pavilion, roof.storey(pavilion, WALL_HEIGHT, timber=True))
    roof.corner_towers(1, corners="left right")
    roof.clutter("topiary_ball", "flowerbed_pink", "topiary_cone", "bench", "flowerbed_gold", "planter", "topiary_ball")


def palace(roof):
    """Two stepped storeys, a tower at every corner and the tallest spire in the middle."""
    roof.terrace()
    upper = roof.box.inset(2)
    z = roof.storey(upper, WALL_HEIGHT)
    top, ridge = roof.hip(upper, z, 2)
    roof.dormers(upper, z)
    roof.great_tower(top.inset(1), 3, z=ridge)
    for corner in upper.corners[:3]:
        roof.turret(*corner, z, 2)
    roof.corner_towers(1, "crown")
    roof.clutter("topiary_cone", "brazier", "topiary_cone", "brazier")


def donjon(roof):
    roof.terrace()
    upper = roof.box.inset(1)
    z = roof.storey(upper, roof.storey(upper, WALL_HEIGHT))
    roof.terrace(upper.tiles(), z)
    top = upper.inset(1)
    summit = roof.storey(top, z)
    roof.terrace(top.tiles(), summit)
    roof.great_tower(top.inset(1), 4, z=summit)
    for corner in upper.corners[:3]:
        roof.turret(*corner, z, 3)


def watchtower(roof):
    roof.terrace()
    roof.great_tower(roof.box.inset(1), roof.rng.randint(4, 5))
    roof.corner_towers(1)


STYLES = {style.__name__: style for style in (manor, villa, gables, halls, keep, gatehouse, spires, observatory,
                                              roof_garden, palace, donjon, watchtower)}


def compose_roof(room):
    style, shingles = room.roof.split()
    roof = Roof(room, shingles)
    for spot, what in wall_dressing(room).items():
        if what == "banner":
            face, dc, dr = ("shade", 0, -0.5) if spot.is_left else ("lit", -0.5, 0)
            roof.put(f"banner_{roof.colour}_{face}", spot.column + dc, spot.row + dr, 0, spot.tile, -1)
    STYLES[style](roof)
    return roof.finished()
