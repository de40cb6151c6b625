#!/usr/bin/env python3
"""Writes the castle's layout from plan.py: its two tables, castle.json, and the roofs, gardens and island."""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from fittings import crystal_of, door_of, wall_dressing
from furnishing import furnish
from gardens import compose_decoration
from landscape import compose_landscape
from lattice import HEIGHT, WIDTH, position
from plan import ROOMS, WOODEN_FLOORS
from roofs import compose_roof

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def write_table(name, header, rows):
    lines = [header, *(",".join(map(str, row)) for row in rows)]
    (ASSETS / name).write_text("\n".join(lines) + "\n", encoding="utf-8")


def origin_of(room):
    return tuple(round(value, 1) for value in position(*room.box.centre))


def room_record(room, has_decoration):
    def local(column, row):
        return {"column": column - room.box.column, "row": row - room.box.row}

    door, crystal, dressing = door_of(room), crystal_of(room), wall_dressing(room)
    x, y = origin_of(room)
    buildings = room.buildings + ((("roomCrystal", *crystal),) if crystal else ())
    return {
        "roomState": room.state,
        "scoreRequired": room.score,
        "keysRequired": room.keys,
        "floorType": "Wood" if room.floor in WOODEN_FLOORS else "Stone",
        "notplayablearea": room.scenery,
        "doorCastleLayout": [{"isLeft": door.is_left, **local(*door.tile), "connectedRoom": room.follows}]
            if door else [],
        "windowCastleLayout": [{"isLeft": spot.is_left, **local(*spot.tile)}
                               for spot, what in dressing.items() if what == "window"],
        "decorationWallsLayout": [{"wallDecoration": f"{what}_{'L' if spot.is_left else 'R'}", **local(*spot.tile)}
                                  for spot, what in dressing.items() if what not in ("window", "banner")],
        "roofCastleLayout": {"template": f"roof_{room.number}" if room.roof else "", "x": x, "y": y},
        "clickableInCastleLayout": [{"clickableObjectType": kind, **local(*tile)} for kind, *tile in buildings],
        "decorationCastleLayout": [{"template": f"decoration_{room.number}", "x": x, "y": y, "orderInLayout": 0}]
        if has_decoration else [],
    }


def write_castle(records):
    """One field of a room to a line, which keeps the file short and its changes readable."""
    rooms = ",\n".join("    {\n" + ",\n".join(f'      "{name}": {json.dumps(value)}' for name, value in record.items())
                       + "\n    }" for record in records)
    (ASSETS / "castle" / "castle.json").write_text(
        f'{{\n  "width": {WIDTH},\n  "height": {HEIGHT},\n  "xCamOffset": 0,\n  "yCamOffset": 0,\n'
        f'  "castleRoomLayout": [\n{rooms}\n  ],\n  "castleLayout": []\n}}\n', encoding="utf-8")


def layout_rows(room):
    column, row = room.box[:2]
    for item in sorted(furnish(room), key=lambda item: item[1:3]):
        yield item.tag, room.number, item.column - column, item.row - row, item.grey_points, item.is_left
    for c, r in room.blanks:
        yield "Blank", room.number, c - column, r - row, 0, False


def piece_lines(pieces, origin):
    for piece in pieces:
        x, y, scale = (f"{round(value, 2) + 0:g}" for value in (piece.x - origin[0], piece.y - origin[1], piece.scale))
        yield f'["{piece.picture}",{x},{y},{piece.order},{scale}]'


def write_compositions(templates):
    """Each template's pieces, a line each: picture, x, y, sorting order and scale."""
    lists = ",\n".join(f'"{name}": [\n' + ",\n".join(piece_lines(pieces, origin)) + "\n]"
                       for name, (pieces, origin) in templates.items() if pieces)
    styles = json.dumps([room.floor for room in ROOMS])
    patches = json.dumps([(style, *box) for room in ROOMS for style, box in room.patches])
    (ASSETS / "castle" / "compositions.json").write_text(
        f'{{\n"floorStyles": {styles},\n"floorPatches": {patches},\n"templates": {{\n{lists}\n}}\n}}\n',
        encoding="utf-8")


def main():
    decorations = {room: compose_decoration(room) for room in ROOMS}
    templates = {"landscape": (compose_landscape(), (0, 0))}
    for room in ROOMS:
        templates[f"roof_{room.number}"] = compose_roof(room) if room.roof else [], origin_of(room)
        templates[f"decoration_{room.number}"] = decorations[room], origin_of(room)
    items = [row for room in ROOMS for row in layout_rows(room)]
    write_castle([room_record(room, bool(decorations[room])) for room in ROOMS])
    write_table("tables/dataLayoutRooms.csv", "roomID,column,row,width,height",
                ((room.number, *room.box) for room in ROOMS))
    write_table("tables/dataLayoutMoveables.csv", "tag,roomID,column,row,greyPoints,isLeft", items)
    write_compositions(templates)


if __name__ == "__main__":
    try:
        main()
    except ValueError as error:
        sys.exit(f"castle plan: {error}")
