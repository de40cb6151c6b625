"""Turns painter functions into the pictures that the item table asks for."""

import json
from pathlib import Path

from artkit import CASTLE, Drawing

_TEMPLATES = json.loads((Path(__file__).resolve().parents[2] / "castle" / "families.json").read_text())["templates"]


def pictures(tag, painter, *details):
    """The item's picture and, where it can be turned, the one that faces down-right."""
    turns = _TEMPLATES.get(tag, {}).get("twoPictures", False)
    for ending in ("", "_right") if turns else ("",):
        d = Drawing(CASTLE)
        with d.at(flip=bool(ending)):
            painter(d, *details)
        yield tag + ending, d.svg()


def enlarged(scale):
    """Decorates the painter of a small thing that would be lost on its tile at its natural size."""

    def decorate(painter):
        def paint(d):
            with d.at(scale=scale):
                painter(d)

        return paint

    return decorate


def family(stem, *painters):
    """One painter for each level, lowest first."""
    for level, painter in enumerate(painters, 1):
        yield from pictures(f"{stem}_{level:02}", painter)
