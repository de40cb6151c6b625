"""The treasury's masonry, seen in the vault and behind coin levels."""

import math

from artkit import GOLD, RED, WHITE, mix, rect, star

from .easel import ACROSS
from .outlines import FLAME, arch, polar


def wall(e, left, top, width, height, course=46):
    e.fill(rect(left, top, width, height), "#3a2468")
    for row in range(math.ceil(height / course)):
        for column in range(-1, int(width / course / 2) + 1):
            tone = mix("#54388e", "#7050a8", 0.5 + 0.5 * math.sin(row * 4.7 + column * 2.3))
            e.fill(rect(left + (column * 2 + row % 2) * course + 2, top + row * course + 2, course * 2 - 4, course - 4,
                        7),
                   e.linear((0, mix(tone, WHITE, 0.12)), (0.15, tone), (1, mix(tone, "#3a2468", 0.3))))


def floor(e, horizon, bottom, half_width, rows=6):
    """A checker in perspective with a carpet down its middle."""

    def point(across, depth):
        nearness = depth * (0.55 + 0.45 * depth)
        return across * half_width / 5 * (1 + nearness), horizon + (bottom - horizon) * nearness

    for row in range(rows):
        far, near = row / rows, (row + 1) / rows
        for column in range(-5, 5):
            e.fill([point(column, far), point(column + 1, far), point(column + 1, near), point(column, near)],
                   "#a888c4" if (row + column) % 2 else "#e0c4c4", stroke="#7a5aa0", width=1.5)
    for reach, paint in ((1.3, RED.shade), (1.2, GOLD.base), (1.1, e.linear(RED.shade, RED.base))):
        e.fill([point(-reach, 0), point(reach, 0), point(reach, 1), point(-reach, 1)], paint)
    e.fill(rect(-half_width, horizon, 2 * half_width, bottom - horizon),
           e.linear((0, "#2a1245", 0.55), (0.4, "#2a1245", 0.05)))


def alcove(e, bottom, width, height):
    radius = width / 2
    e.fill(arch(0, bottom, width + 52, height + 26), e.linear("#f0d8c0", "#b08cb0"), edge="#3a2060", width=6)
    for angle in range(-90, 91, 18):
        (x0, y0), (x1, y1) = (polar(reach, angle, 0, bottom - height + radius) for reach in (radius, radius + 26))
        e.line(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}", "#8a68a0", 2.5)
    e.fill(arch(0, bottom, width, height), e.linear("#3a1650", "#a0486c", "#ffb060"), edge=GOLD.base, width=7)
    e.light(0, bottom - height * 0.3, width * 0.6, "#ffe08a", 0.8)


def column(e, x, top, bottom, width):
    stone = e.linear((0, "#c8a8c0"), (0.3, "#f6e2cc"), (1, "#8a68a0"), **ACROSS)
    e.fill(rect(x - width / 2, top, width, bottom - top), stone, edge="#3a2060", width=4)
    e.line("".join(f"M{x + share * width:.1f} {top}V{bottom}" for share in (-0.25, 0, 0.25)), "#8a68a0", 2, 0.5)
    for y in (top, bottom - width * 0.45):
        e.fill(rect(x - width * 0.68, y, width * 1.36, width * 0.45, 6), GOLD, edge=GOLD.outline, width=4)


def torch(e):
    e.light(0, -30, 110, "#ffb050", 0.7)
    e.fill(FLAME.at(0, -28, 0.55), e.linear("#ff6a1e", "#ffc52e"))
    e.fill(FLAME.at(0, -20, 0.32), "#fff6c0")
    e.piece("M-20 -8H20Q18 8 6 12L0 40L-6 12Q-18 8 -20 -8Z", GOLD, 4)


def pennant(e):
    e.piece("M-34 0H34V130L0 108L-34 130Z", RED, 4, "m")
    e.line("M-26 6V115L0 98L26 115V6", GOLD.base, 2.5)
    e.piece(star(0, 52, 19, rounding=2), GOLD, 3)
    e.tube("M-42 0H42", GOLD, 7)
