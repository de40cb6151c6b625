"""Isometric solids. u runs down-right, v down-left and z up; a tile spans -50 to 50 in both u and v.

Tones are worked out on the finished picture, so a solid drawn inside `d.at(flip=True)` is still lit from the left.
"""

import math

from .drawing import OUTLINE
from .materials import SHADOW, WHITE, mix
from .shapes import Matrix, Path, circle, hull, path, polygon, polyline, rect, smooth, symmetric

SLOPE = 0.472


def project(u, v, z=0):
    return u - v, SLOPE * (u + v) - z


def floor(z=0):
    """The level plane at height z, for `d.mapped`: x is u and y is v."""
    return Matrix(1, SLOPE, -1, SLOPE, 0, -z)


def left_face(v=0, u=0, z=0):
    """The upright plane at `v` that faces down-left (the lit side): x runs along u and y down, from u, z."""
    return Matrix(1, SLOPE, 0, 1, *project(u, v, z))


def right_face(u=0, v=0, z=0):
    """The upright plane at `u` that faces down-right (the shaded side): x runs against v and y down, from v, z."""
    return Matrix(1, -SLOPE, 0, 1, *project(u, v, z))


def shadow(d, u, v, rounding=18, opacity=0.34):
    """The soft shadow of something that covers the ranges u and v."""
    plan = rect(u[0], v[0], u[1] - u[0], v[1] - v[0], rounding).mapped(d.matrix @ floor())
    with d.unmapped():
        d.fill(plan.at(5, 3), SHADOW, opacity, blur=4)


def _side_paint(d, material, rim):
    """A level gradient that gives each stretch of a convex wall the tone of the way it faces."""
    left, right = rim[0][0], rim[-1][0]
    stops = []
    for (x0, y0), (x1, y1) in zip(rim, rim[1:]):
        facing = math.sin(math.atan2((y1 - y0) / SLOPE, x1 - x0))  # 1 faces left, -1 right
        colour = material.tone(0.72 * facing - 0.46)
        inset = min((x1 - x0) / 2, 1.5) if x1 - x0 > 14 else (x1 - x0) / 2
        stops += [((x - left) / (right - left), colour) for x in sorted({x0 + inset, x1 - inset})]
    return d.linear(*stops, end=(1, 0))


def _near_rim(corners):
    """The lower chain of a convex outline, left to right."""
    outline = hull(corners)
    rightmost = outline.index(max(outline))
    return [outline[0], *reversed(outline[rightmost:])]


def prism(d, plan, z, material, top=None, outline=OUTLINE):
    """A convex floor plan raised from z[0] to z[1]. `top` is another material for its lid. Returns the lid."""
    lid = path(plan).mapped(floor(z[1]))
    placed = lid.mapped(d.matrix)
    corners = placed.points(10)
    dx, dy = d.matrix.vector(0, z[1] - z[0])
    rim = _near_rim(corners)
    top = top or material
    with d.unmapped():
        body = hull(corners + [(x + dx, y + dy) for x, y in corners])
        d.piece(body, material, outline, "flat", _side_paint(d, material, rim))
        d.fill(placed, d.linear(top.light, top.tone(0.3), start=(0.2, 0), end=(0.7, 1)))
        d.line(polyline(rim[1:-1] if len(rim) > 5 else rim), mix(top.light, WHITE, 0.5), 1.5, 0.7)
    return lid


def box(d, u, v, z, material, rounding=4, top=None, outline=OUTLINE):
    """A box over the ranges u, v and z, each a (from, to) pair, with rounded upright edges."""
    return prism(d, rect(u[0], v[0], u[1] - u[0], v[1] - v[0], rounding), z, material, top, outline)


def cylinder(d, u, v, radius, z, material, top=None, outline=OUTLINE):
    """An upright drum. `radius` is half its width on the picture."""
    return prism(d, circle(u, v, radius / math.sqrt(2)), z, material, top, outline)


def board(d, shape, plane, thickness, material, outline=OUTLINE, edge=None):
    """A flat shape cut from a board: its face lies in `plane` (a left_face or right_face), its thickness behind."""
    face = path(shape).mapped(d.matrix @ plane)
    dx, dy = d.matrix.vector(math.copysign(thickness, plane.b), -SLOPE * thickness)
    edge = edge or material
    corners = face.points(10 if thickness < 20 else 24)
    sides = list(zip(corners, corners[1:] + corners[:1]))
    winding = math.copysign(1, sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in sides))
    strips = []
    for (x0, y0), (x1, y1) in sides:
        nx, ny = winding * (y1 - y0), winding * (x0 - x1)
        if nx * dx + ny * dy > 0:
            brightness = (-0.4 * nx - 1.1 * ny) / math.hypot(nx, ny) - 0.45
            strips.append((polygon([(x0, y0), (x1, y1), (x1 + dx, y1 + dy), (x0 + dx, y0 + dy)]), brightness))
    with d.unmapped():
        if outline:
            d.line(sum((strip for strip, _ in strips), face), edge.outline, outline)
        for strip, brightness in strips:
            d.fill(strip, edge.tone(brightness), stroke=edge.tone(brightness), width=0.6)
        d.piece(face, material if dx > 0 else material.shifted(-0.3), min(outline, 2.4))


def turned(d, u, v, profile, material, outline=OUTLINE):
    """Anything made on a lathe, standing at u, v. `profile` lists (radius, z) from the foot up; twice is a corner."""
    (foot, low), (head, high) = profile[0], profile[-1]
    side = smooth([(radius, -z) for radius, z in profile], closed=False)
    sole = path(f"M0 {SLOPE * foot - low}A{foot} {SLOPE * foot} 0 0 0 {foot} {-low}")
    cap = path(f"M{head} {-high}A{head} {SLOPE * head} 0 0 0 0 {-high - SLOPE * head}")
    half = Path(sole.segments + side.segments[1:] + cap.segments[1:])
    paint = d.linear((0, material.tone(0.3)), (0.25, material.tone(0.8)), (0.55, material.base),
                     (1, material.tone(-0.8)), end=(1, 0))
    return d.piece(symmetric(half).at(*project(u, v)), material, outline, paint=paint)


def turned_leg(d, u, v, z, material, radius=8):
    """A leg with a bun foot, a slim ankle and a swelling thigh."""
    shape = [(0.6, 0), (0.95, 0.1), (0.55, 0.24), (0.6, 0.36), (1.1, 0.62), (0.7, 0.8), (1, 0.9), (1, 1)]
    return turned(d, u, v, [(radius * r, z[0] + (z[1] - z[0]) * t) for r, t in shape], material)
