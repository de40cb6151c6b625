#!/usr/bin/env python3
"""Renders a labelled contact sheet of pictures, with their pivots in line.

    sheet.py chairs.png 'items/Castle_Chair_*' icons --background room --zoom 1.5
"""

import argparse
import base64
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase
from typing import NamedTuple
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True
from paint import ART, PaintError, paint

BACKGROUNDS = {"room": "#ffefcc", "board": "#50469a", "grass": "#8fd645", "sky": "#6cc0ff", "cream": "#ffefc8"}
ROOM_TILE = "#c4aec8"
GAP = 10
LABEL_HEIGHT = 18
LABEL_STYLE = "text { font: 11px sans-serif; text-anchor: middle; fill: #2a1245; stroke: #fff; paint-order: stroke }"
LETTER_WIDTH = 6


class Picture(NamedTuple):
    """A rendered picture; its box is in pixels from the pivot."""

    label: str
    png: bytes
    left: float
    top: float
    width: float
    height: float

    @property
    def room(self):
        return max(self.width, LETTER_WIDTH * len(self.label)) + GAP


def rasterise(name, svg, *options):
    result = subprocess.run(["rsvg-convert", *options], input=svg.encode(), capture_output=True)
    if result.returncode:
        raise PaintError(f"{name} cannot be rendered: {result.stderr.decode().strip()}")
    return result.stdout


def render(name, svg, zoom):
    view = re.search(r'viewBox="([^"]+)"', svg)
    if not view:
        raise PaintError(f"{name} has no viewBox")
    left, top, width, height = (round(float(value) * zoom) for value in view[1].replace(",", " ").split())
    png = rasterise(name, svg, "-w", str(width), "-h", str(height))
    return Picture(name.split("/", 1)[1], png, left, top, width, height)


def choose(patterns):
    """Paints the folders that the patterns name and returns the matching pictures, in the patterns' order."""
    pictures = paint(sorted({ART / pattern.split("/")[0] for pattern in patterns}))
    chosen = {}
    for pattern in patterns:
        as_folder = pattern.rstrip("/") + "/"
        matches = [name for name in pictures if fnmatchcase(name, pattern) or name.startswith(as_folder)]
        if not matches:
            raise PaintError(f"no picture matches {pattern}")
        chosen.update((name, pictures[name]) for name in matches)
    return chosen


def rows_of(pictures, width):
    rows = [[]]
    for picture in pictures:
        if rows[-1] and GAP + sum(other.room for other in rows[-1]) + picture.room > width:
            rows.append([])
        rows[-1].append(picture)
    return rows


def compose(pictures, width, background, zoom):
    tiles, marks, y = [], [], GAP
    rows = rows_of(pictures, width)
    for row in rows:
        pivot_y = y - min(picture.top for picture in row)
        y = pivot_y + max(picture.top + picture.height for picture in row) + LABEL_HEIGHT
        x = GAP
        for picture in row:
            left = round(x + (picture.room - picture.width) / 2)
            if background == "room":
                tiles.append(f'<path d="M-100 0 0 -47.2 100 0 0 47.2Z" fill="{ROOM_TILE}" '
                             f'transform="translate({left - picture.left} {pivot_y}) scale({zoom})"/>')
            data = base64.b64encode(picture.png).decode()
            marks.append(f'<image x="{left}" y="{pivot_y + picture.top}" width="{picture.width}" '
                         f'height="{picture.height}" href="data:image/png;base64,{data}"/>')
            marks.append(f'<text x="{x + picture.room / 2}" y="{y - 4}">{escape(picture.label)}</text>')
            x += picture.room
        y += GAP
    width = GAP + max(sum(picture.room for picture in row) for row in rows)
    ground = f'<rect width="100%" height="100%" fill="{BACKGROUNDS.get(background, background)}"/>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{y}"><style>{LABEL_STYLE}</style>'
            f'{ground}{"".join(tiles + marks)}</svg>')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", metavar="OUT.png")
    parser.add_argument("patterns", metavar="PICTURES", nargs="+", help="a folder, a picture, or a pattern with *")
    parser.add_argument("-b", "--background", default="cream", help=f"a colour, or one of {', '.join(BACKGROUNDS)}")
    parser.add_argument("-z", "--zoom", type=float, default=1, help="pixels per drawing unit")
    parser.add_argument("-w", "--width", type=int, default=1600, help="where rows wrap, in pixels")
    args = parser.parse_args()
    try:
        with ThreadPoolExecutor(4) as pool:
            pictures = list(pool.map(lambda entry: render(*entry, args.zoom), choose(args.patterns).items()))
        rasterise("the sheet", compose(pictures, args.width, args.background, args.zoom), "--unlimited", "-o", args.out)
    except (PaintError, OSError) as error:
        sys.exit(f"sheet: {error}")


if __name__ == "__main__":
    main()
