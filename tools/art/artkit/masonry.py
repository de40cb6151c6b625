"""What the castle is built of: its measures, coursed stone on flat and round walls, arches, leaves and flames."""

import math
import random
from typing import NamedTuple

from . import iso
from .materials import CREAM, GOLD, GREEN, ORANGE, SHADOW, WHITE, Material, mix
from .shapes import Matrix, circle, path, polygon, polyline, rect, ring_points

WALL_HEIGHT = 245
WALL_HALF = 10  # half a wall's thickness

INK = "#5e3a50"
LIT_STONE = Material("#fff0cc", "#f6d9aa", "#dfb790", INK)
SHADED_STONE = Material("#dcc0bc", "#c6a6b0", "#a88aa4", INK)
DRESSED = Material("#fffaea", "#fbe8c4", "#c4a4b0", INK)


class Face(NamedTuple):
    """One of the two ways an upright wall can face."""

    name: str
    sign: int  # 1 when the wall runs down to the right
    stone: Material
    mortar: str

    def plane(self, out=0, z=0):
        """The wall's plane for `d.mapped`, `out` towards the viewer: x runs to the right and y down from height z."""
        return iso.left_face(v=out, z=z) if self.sign > 0 else iso.right_face(u=out, z=z)

    def level(self, z=0):
        """The level plane at z, with x along the wall to the right and y out towards the viewer."""
        return Matrix(1, self.sign * iso.SLOPE, -self.sign, iso.SLOPE, 0, -z)

    def lighting(self, material):
        return material if self.sign > 0 else material.shifted(-0.35)

    def block(self, d, along, out, z, material, **style):
        """A box over a range along the wall, a range out of it and a range of height."""
        if self.sign > 0:
            return iso.box(d, along, out, z, material, **style)
        return iso.box(d, out, (-along[1], -along[0]), z, material, **style)


LIT = Face("lit", 1, LIT_STONE, "#b8927f")
SHADE = Face("shade", -1, SHADED_STONE, "#86688a")
FACES = (LIT, SHADE)


def chance(*seed):
    """A repeatable random stream."""
    return random.Random(repr(seed))


def courses(d, left, top, width, height, face, seed=0, course=24.5, length=50, stone=None):
    """Stone laid in a flat plane. A stone cut by either end has the same tone for every seed, so pieces join."""
    stone = stone or face.stone
    area = rect(left - 0.8, top, width + 1.6, height)
    with d.clipped(area):
        d.fill(area, face.mortar)
        for row in range(math.ceil(height / course)):
            for place in range(-1, math.ceil(width / length) + 1):
                x, y = left + length * (place + row % 2 / 2), top + row * course
                is_cut = x < left or x + length > left + width
                tone = chance(row, None if is_cut else (seed, place)).uniform(-0.7, 0.8)
                d.fill(rect(x + 0.9, y + 0.9, length - 1.8, course - 1.8, 4), stone.tone(tone))
                d.line(f"M{x + 5} {y + 3}h{length - 10}", WHITE, 1.5, 0.45 if face.sign > 0 else 0.22)
                d.line(f"M{x + 5} {y + course - 2.6}h{length - 10}", stone.shade, 1.8, 0.5)


def veil(d, shape, top, bottom):
    """Shade over a shape, from opacity `top` to `bottom`. Strips keep it level with a sheared wall."""
    left, upper, right, lower = path(shape).bounds()
    steps = 8
    for step in range(steps):
        reach = (lower - upper) * (step + 1) / steps
        y = upper if top > bottom else lower - reach
        d.fill(rect(left, y, right - left, reach), SHADOW, abs(top - bottom) / steps)


def round_point(radius, angle, z):
    """A point on a round wall; angle runs from -90 at the left edge to 90 at the right."""
    return radius * math.sin(math.radians(angle)), iso.SLOPE * radius * math.cos(math.radians(angle)) - z


def round_arc(radius, z, start=-90, end=90, steps=16):
    return [round_point(radius, start + (end - start) * step / steps, z) for step in range(steps + 1)]


def round_band(radius, low, high, start=-90, end=90, top_radius=None, steps=16):
    """The near half of a drum between two heights."""
    return polygon(round_arc(radius, low, start, end, steps) + round_arc(top_radius or radius, high, end, start, steps))


def round_tone(angle, jitter=0):
    """The colour of stone facing `angle` on a round wall."""
    away = min(1, max(0, (angle + 12) / 62))
    rim = max(0, (abs(angle + 10) - 55) / 45)
    return mix(LIT_STONE.tone(0.3 + jitter - rim), SHADED_STONE.tone(jitter - rim), away)


def round_courses(d, radius, low, high, seed=0, course=24.5):
    """A drum of coursed stone, outlined at its sides and foot."""
    body, span = round_band(radius, low, high), 46 / radius * 57.3
    d.line(polyline([(-radius, -high), *round_arc(radius, low), (radius, -high)]), INK, 4.5)
    d.fill(body, d.linear(LIT.mortar, LIT.mortar, SHADE.mortar, end=(1, 0)))
    for row in range(round((high - low) / course)):
        z, angle = low + row * course, -90 - span * (row % 2 / 2 + 0.2)
        while angle < 90:
            start, end = max(angle + 40 / radius, -90), min(angle + span - 40 / radius, 90)
            tone = round_tone((start + end) / 2, chance(seed, row, round(angle)).uniform(-0.55, 0.55))
            d.fill(round_band(radius, z + 0.9, z + course - 0.9, start, end, steps=4), tone)
            d.line(polyline(round_arc(radius, z + course - 3, start + 2, end - 2, 4)), WHITE, 1.4, 0.3)
            angle += span


def arch(half, height, pointed=False, base=0):
    """An arched opening that stands on y = base."""
    top = base - height
    if pointed:
        spring = top + 1.5 * half
        return path(f"M{-half} {base}V{spring}Q{-half} {top + half * 0.45} 0 {top}Q{half} {top + half * 0.45} {half} "
                    f"{spring}V{base}Z")
    return path(f"M{-half} {base}V{top + half}A{half} {half} 0 0 1 {half} {top + half}V{base}Z")


def glass(d):
    """The paint of a window with a lamp behind it."""
    return d.linear("#ff9a2a", "#ffd95a", "#fff6c0")


def window(d, half, height, pointed=True, frame=DRESSED, paint=None):
    """A leaded window standing on 0,0 of the current plane, with its frame and sill."""
    d.piece(arch(half + 6, height + 7, pointed), frame, 3.5, "flat")
    pane = arch(half, height - 2, pointed, -2)
    d.fill(pane, paint or glass(d), stroke="#7a3a2c", width=2.4)
    with d.clipped(pane):
        d.line(f"M0 0V{-height}M{-half} {-0.36 * height}H{half}M{-half} {-0.66 * height}H{half}", "#8a4a2c", 2.4)
        d.line(f"M{-0.7 * half} {-0.42 * height}l{0.4 * half} {-0.16 * height}", WHITE, 2, 0.8)
    d.piece(rect(-half - 9, -2, 2 * half + 18, 8, 3), frame, 3.5, "flat")


def leaf(d, x, y, size, turn=0, material=GREEN):
    with d.upright(x, y), d.at(scale=size / 10, turn=turn):
        d.piece("M0 9Q-4 6 -4 2Q-9 2 -10 -2Q-7 -9 0 -7Q7 -9 10 -2Q9 2 4 2Q4 6 0 9Z", material, 2.4, "flat")


def ivy(d, stem, seed=0, spread=12):
    """Leaves along a stem, thinning towards its end."""
    rng, points = chance("ivy", seed), path(stem).points(7)
    d.line(stem, GREEN.outline, 2.4)
    for i, (x, y) in enumerate(points):
        fullness = 1 - 0.55 * i / len(points)
        for _ in range(2 if fullness > 0.65 else 1):
            leaf(d, x + rng.uniform(-1, 1) * spread * fullness, y + rng.uniform(-5, 5),
                 rng.uniform(8, 11) * fullness + 2,
                 rng.uniform(-40, 40), GREEN.shifted(rng.uniform(-0.6, 0.1)))


def blossom(d, x, y, radius, material, heart=GOLD):
    with d.upright(x, y):
        petals = sum(circle(px, py, radius * 0.48) for px, py in ring_points(0, 0, radius * 0.6, radius * 0.55, 5))
        d.piece(petals, material, 2, "flat", material.tone(0.45))
        d.fill(circle(0, 0, radius * 0.3), heart.base)


def flame(d, x, y, size):
    """A flame that rises from x,y."""
    with d.upright(x, y), d.at(scale=size / 30):
        d.glow(0, -14, 34, opacity=0.7)
        d.piece("M0 2C-17 0 -13 -15 -7 -20C-6 -16 -4 -15 -3 -15C-5 -23 -1 -30 3 -34C3 -24 13 -20 12 -10C12 -3 7 2 0 2Z",
                ORANGE, 2.4, "flat", d.linear("#ff5a2a", "#ff9422", "#ffc52e"))
        d.fill("M0 0C-8 -1 -6 -10 1 -18C2 -12 8 -8 6 -4Q4 0 0 0Z", CREAM.light)


def crown_of_leaves(d, x, y, rx, ry, material, rng):
    """A mass of foliage: overlapping clumps, lighter towards the upper left."""

    def clump(cx, cy, radius):
        lobes = ring_points(cx, cy, radius * 0.74, radius * 0.68, 8, rng.uniform(0, 45))
        return sum(circle(lx, ly, radius * rng.uniform(0.28, 0.36)) for lx, ly in lobes) + circle(cx, cy, radius * 0.74)

    size = 0.52 * min(rx, ry * 1.25)
    centres = sorted(ring_points(x, y, rx - size * 0.9, ry - size * 0.85, 7, 70), key=lambda centre: -centre[1])
    centres.append((x - rx * 0.12, y - ry * 0.1))
    clumps = [clump(cx, cy, size * rng.uniform(0.95, 1.1)) for cx, cy in centres]
    d.piece(sum(clumps), material, 5, "flat", material.shade)
    for (cx, cy), shape in zip(centres, clumps):
        light = -0.75 * (cx - x) / rx - 1.0 * (cy - y) / ry - 0.1
        d.fill(shape, d.linear(material.tone(light + 0.55), material.tone(light - 0.55), start=(0.3, 0), end=(0.6, 1)))
        for _ in range(3 if size > 30 else 1):
            lx, ly = cx + size * rng.uniform(-0.55, 0.25), cy + size * rng.uniform(-0.6, 0.1)
            d.line(f"M{lx} {ly}q{size * 0.1} {-size * 0.11} {size * 0.22} -1", material.tone(light + 1.1), 2.6, 0.8)
