"""Cut stones. Every facet takes its tone from how squarely it faces the light."""

import math
from typing import NamedTuple

from artkit import BLUE, GOLD, GREEN, RED, VIOLET, WHITE, Material, mix, polygon, polyline

from .easel import SLANT
from .outlines import polar


class Cut(NamedTuple):
    corners: list  # clockwise
    stone: Material  # brighter than the paint of the same colour
    paint: Material
    centre: tuple = (0, -2)
    table: float = 0.56


CUTS = {
    "red": Cut([(0, -25), (12, -37), (29, -37), (42, -23), (41, -1), (23, 23), (0, 41), (-23, 23), (-41, -1),
                (-42, -23), (-29, -37), (-12, -37)], Material("#ff9a90", "#ff3a50", "#b11339", "#5a0a2a"), RED,
               (0, -6)),
    "green": Cut([(-19, -40), (19, -40), (34, -24), (34, 24), (19, 40), (-19, 40), (-34, 24), (-34, -24)],
                 Material("#b4f56a", "#48cc2e", "#17862e", "#0c4420"), GREEN),
    "blue": Cut([(0, -44), (16, -24), (30, -2), (35, 15), (28, 32), (11, 42), (-11, 42), (-28, 32), (-35, 15),
                 (-30, -2),
                 (-16, -24)], Material("#9cecff", "#25b0ff", "#1262dc", "#102c78"), BLUE, (0, 8)),
    "yellow": Cut([polar(24 if step % 2 else 45, step * 36, 0, 3) for step in range(10)],
                  Material("#fff7a8", "#ffd22e", "#ec8c10", "#7a3a0c"), GOLD, (0, 1), 0.5),
    "violet": Cut([(0, -44), (22, -24), (41, 0), (22, 24), (0, 44), (-22, 24), (-41, 0), (-22, -24)],
                  Material("#e2a8ff", "#ac4cf8", "#6420b8", "#30105c"), VIOLET, table=0.5),
}
ROSE = Material("#ffc4e6", "#ff5cb0", "#c81e86", "#66104c")


def _tone(stone, brightness):
    return mix(stone.light, WHITE, min(1, brightness - 1) * 0.8) if brightness > 1 else stone.tone(brightness)


def faceted(e, corners, stone, centre=(0, -2), table=0.56, outline=6):
    cx, cy = centre
    inner = [(cx + (x - cx) * table, cy + (y - cy) * table) for x, y in corners]
    e.fill(polygon(corners), stone.base, edge=stone.outline, width=outline)
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(corners, corners[1:] + corners[:1])):
        near, far = inner[i], inner[(i + 1) % len(inner)]
        facing = (-0.55 * (y1 - y0) + 0.83 * (x1 - x0)) / math.hypot(x1 - x0, y1 - y0)
        e.fill([(x0, y0), (x1, y1), far, near], _tone(stone, 0.3 + 1.25 * facing))
        e.fill([(x0, y0), (x1, y1), ((near[0] + far[0]) / 2, (near[1] + far[1]) / 2)], _tone(stone, 1.2 * facing - 0.1))
    # Light passes through the stone, so its table is dark above and bright below.
    e.fill(inner, e.linear(stone.tone(-0.3), stone.base, stone.light, **SLANT))
    with e.clipped(inner):
        e.fill("M-40 -44H36Q8 -8 -40 10Z", WHITE, 0.28)
    edge = _tone(stone, 1.7)
    e.line(polygon(inner), edge, 1.3, 0.85)
    e.line(sum(polyline(pair) for pair in zip(corners, inner)), edge, 0.9, 0.4)
    with e.clipped(corners):
        e.light(14, 23, 24, stone.light, 0.6)
        e.line(polygon(corners), e.linear((0, WHITE, 0.9), (0.55, WHITE, 0), (1, stone.light, 0.7), end=(1, 1)), 3)
    e.shine(*min(inner, key=lambda point: point[0] + 0.8 * point[1]), 11)


def crystal(e, colour):
    cut = CUTS[colour]
    faceted(e, cut.corners, cut.stone, cut.centre, cut.table)


def gem(e, stone=ROSE, gleam=True):
    """A brilliant seen from the side: the game's precious currency."""
    outline = [(-24, -32), (24, -32), (44, -9), (0, 42), (-44, -9)]
    e.fill(polygon(outline, 2), stone.base, edge=stone.outline, width=7)
    facets = (([(-24, -32), (-19, -9), (-44, -9)], 1.1), ([(-24, -32), (0, -32), (-19, -9)], 1.7),
              ([(0, -32), (19, -9), (-19, -9)], 0.9), ([(0, -32), (24, -32), (19, -9)], 0.45),
              ([(24, -32), (44, -9), (19, -9)], -0.2), ([(-44, -9), (-19, -9), (0, 42)], 0.25),
              ([(-19, -9), (19, -9), (0, 42)], -0.1), ([(19, -9), (44, -9), (0, 42)], -1))
    for corners, brightness in facets:
        e.fill(corners, _tone(stone, brightness))
    e.light(0, 14, 16, stone.light, 0.7)
    e.line("M-42 -9H42M-24 -31L-19 -9L0 39L19 -9L24 -31M-19 -9L0 -31L19 -9", WHITE, 1.2, 0.55)
    if gleam:
        e.shine(-21, -20, 13)


def prism_spike(e, stone, width, height):
    """A raw crystal growing up from the origin."""
    w, shoulder = width / 2, -height + width * 0.7
    e.fill([(0, -height), (w, shoulder), (w * 0.7, 0), (-w * 0.7, 0), (-w, shoulder)], stone.base, edge=stone.outline,
           width=5)
    ridge = (-w * 0.1, shoulder + w * 0.35)
    e.fill([(0, -height), ridge, (-w, shoulder)], _tone(stone, 1.3))
    e.fill([(-w, shoulder), ridge, (0, 0), (-w * 0.7, 0)], e.linear(stone.tone(0.5), stone.base))
    e.fill([ridge, (w, shoulder), (w * 0.7, 0), (0, 0)], e.linear(stone.shade, stone.tone(-1.3)))
    e.line(polyline([(0, -height + 2), ridge, (0, -3)]), WHITE, 1.2, 0.6)


def cluster(e, stone=VIOLET):
    for x, turn, width, height in ((-12, -28, 24, 58), (13, 26, 24, 64), (0, 0, 34, 86), (-20, -52, 17, 32),
                                   (20, 54, 17, 32)):
        e.put(prism_spike, x, 39, 1, turn, stone=stone, width=width, height=height)
    e.shine(-3, -20, 11)
