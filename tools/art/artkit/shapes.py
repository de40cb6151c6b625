"""Outlines as data. Shapes are moved by rewriting their coordinates, so strokes and light never stretch or flip."""

import math
import re
from functools import lru_cache
from typing import NamedTuple

_KAPPA = 0.5523  # handle length of a Bezier quarter circle
_TOKEN = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
_ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def number(value):
    return f"{round(value, 2) + 0:g}"


class Matrix(NamedTuple):
    """An affine map, in SVG's order. `outer @ inner` applies `inner` first."""

    a: float = 1
    b: float = 0
    c: float = 0
    d: float = 1
    e: float = 0
    f: float = 0

    @staticmethod
    def placing(x=0, y=0, scale=1, turn=0, flip=False):
        """Flips left for right, scales (a number or a pair), turns clockwise in degrees, then moves."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        sx = -sx if flip else sx
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        return Matrix(cos * sx, sin * sx, -sin * sy, cos * sy, x, y)

    def __call__(self, x, y):
        return self.a * x + self.c * y + self.e, self.b * x + self.d * y + self.f

    def __matmul__(self, inner):
        return Matrix(*self.vector(inner.a, inner.b), *self.vector(inner.c, inner.d), *self(inner.e, inner.f))

    def vector(self, x, y):
        return self.a * x + self.c * y, self.b * x + self.d * y

    @property
    def scale(self):
        return math.sqrt(abs(self.a * self.d - self.b * self.c))


class Path:
    """Absolute M, L, Q, C and Z segments, each a letter and its points. `+` joins paths into one."""

    def __init__(self, segments=()):
        self.segments = tuple(segments)

    def __add__(self, other):
        return Path(self.segments + path(other).segments)

    def __radd__(self, other):
        return self if other == 0 else path(other) + self

    def __str__(self):
        return "".join(letter + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) for letter, points in self.segments)

    def mapped(self, function):
        """Every point sent through `function(x, y)`; a Matrix will do."""
        return Path((letter, [function(x, y) for x, y in points]) for letter, points in self.segments)

    def at(self, x=0, y=0, scale=1, turn=0, flip=False):
        return self.mapped(Matrix.placing(x, y, scale, turn, flip))

    def mirrored(self, axis=0):
        return self.mapped(lambda x, y: (2 * axis - x, y))

    def points(self, steps=6):
        """Points along the outline, `steps` to a curve."""
        found = []
        for letter, points in self.segments:
            if letter in "QC":
                controls = [found[-1], *points]
                found += [_bezier(controls, step / steps) for step in range(1, steps + 1)]
            else:
                found += points
        return found

    def bounds(self):
        """Left, top, right, bottom."""
        xs, ys = zip(*self.points(4))
        return min(xs), min(ys), max(xs), max(ys)


def _bezier(controls, t):
    s = 1 - t
    if len(controls) == 3:
        (x0, y0), (x1, y1), (x2, y2) = controls
        return s * s * x0 + 2 * s * t * x1 + t * t * x2, s * s * y0 + 2 * s * t * y1 + t * t * y2
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = controls
    w0, w1, w2, w3 = s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t
    return w0 * x0 + w1 * x1 + w2 * x2 + w3 * x3, w0 * y0 + w1 * y1 + w2 * y2 + w3 * y3


def _towards(start, end, amount):
    return start[0] + (end[0] - start[0]) * amount, start[1] + (end[1] - start[1]) * amount


def _arc(start, rx, ry, turn, large, sweep, end):
    """An SVG arc as cubic segments of a quarter turn at most."""
    if not rx or not ry or start == end:
        return [("L", [end])]
    to_unit = Matrix.placing(scale=(1 / rx, 1 / ry)) @ Matrix.placing(turn=-turn)
    from_unit = Matrix.placing(scale=(rx, ry), turn=turn)
    (x0, y0), (x1, y1) = to_unit(*start), to_unit(*end)
    chord = math.hypot(x1 - x0, y1 - y0)
    radius = max(1, chord / 2)
    rise = math.sqrt(radius ** 2 - chord ** 2 / 4) / chord * (1 if large != sweep else -1)
    cx, cy = (x0 + x1) / 2 - (y1 - y0) * rise, (y0 + y1) / 2 + (x1 - x0) * rise
    first = math.atan2(y0 - cy, x0 - cx)
    span = (math.atan2(y1 - cy, x1 - cx) - first) % math.tau - (0 if sweep else math.tau)
    count = max(1, math.ceil(abs(span) / (math.pi / 2) - 1e-6))
    step = span / count
    handle = 4 / 3 * math.tan(step / 4)

    def point(angle, lead):
        cos, sin = math.cos(angle), math.sin(angle)
        return from_unit(cx + radius * (cos - lead * sin), cy + radius * (sin + lead * cos))

    angles = [first + step * i for i in range(count)]
    return [("C", [point(a, handle), point(a + step, -handle), point(a + step, 0)]) for a in angles]


def _commands(text):
    """Each command of path data with its numbers; repeated number groups become commands of their own."""
    tokens, letter, i = _TOKEN.findall(text), None, 0
    while i < len(tokens):
        if tokens[i].isalpha():
            letter, i = tokens[i], i + 1
        elif letter in (None, "Z", "z"):
            raise ValueError(f"a number without a command in path {text!r}")
        arity = _ARITY.get(letter.upper())
        values = tokens[i:i + (arity or 0)]
        if len(values) != arity or any(value.isalpha() for value in values):
            raise ValueError(f"command {letter} is unknown or lacks numbers in path {text!r}")
        yield letter, [float(value) for value in values]
        letter, i = {"M": "L", "m": "l"}.get(letter, letter), i + arity


@lru_cache(maxsize=None)
def _parse(text):
    segments, here, start = [], (0, 0), (0, 0)
    for letter, values in _commands(text):
        kind = letter.upper()
        ox, oy = here if letter.islower() else (0, 0)
        points = [(x + ox, y + oy) for x, y in zip(values[::2], values[1::2])]
        if kind == "H":
            kind, points = "L", [(values[0] + ox, here[1])]
        elif kind == "V":
            kind, points = "L", [(here[0], values[0] + oy)]
        elif kind in "ST":
            kind = "C" if kind == "S" else "Q"
            last_kind, last_points = segments[-1]
            points.insert(0, _towards(last_points[-2], here, 2) if last_kind == kind else here)
        if kind == "A":
            segments += _arc(here, *values[:5], (values[5] + ox, values[6] + oy))
        else:
            segments.append((kind, points))
        start = points[0] if kind == "M" else start
        here = start if kind == "Z" else segments[-1][1][-1]
    return Path(segments)


def path(shape):
    """A Path from SVG path data, a list of corners, or a Path."""
    if isinstance(shape, Path):
        return shape
    return _parse(shape) if isinstance(shape, str) else polygon(shape)


def polyline(points):
    return Path(("L" if i else "M", [point]) for i, point in enumerate(points))


def polygon(points, radius=0):
    """A closed outline whose corners are rounded by `radius`."""
    points = list(points)
    if not radius:
        return Path([*polyline(points).segments, ("Z", [])])
    segments = []
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        enter, leave = (_towards(corner, other, min(0.5, radius / (math.dist(corner, other) or 1)))
                        for other in (before, after))
        segments += [("L" if segments else "M", [enter]), ("Q", [corner, leave])]
    return Path([*segments, ("Z", [])])


def ellipse(x, y, rx, ry, turn=0):
    k = _KAPPA
    unit = _parse(f"M1 0C1 {k} {k} 1 0 1C-{k} 1 -1 {k} -1 0C-1 -{k} -{k} -1 0 -1C{k} -1 1 -{k} 1 0Z")
    return unit.at(x, y, (rx, ry), turn)


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(x, y, width, height, radius=0):
    """A rectangle from its top left corner, with circular corners."""
    r = min(radius, width / 2, height / 2)
    if r <= 0:
        return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)])
    h, right, bottom = r * (1 - _KAPPA), x + width, y + height
    return Path([("M", [(x + r, y)]), ("L", [(right - r, y)]), ("C", [(right - h, y), (right, y + h), (right, y + r)]),
                 ("L", [(right, bottom - r)]), ("C", [(right, bottom - h), (right - h, bottom), (right - r, bottom)]),
                 ("L", [(x + r, bottom)]), ("C", [(x + h, bottom), (x, bottom - h), (x, bottom - r)]),
                 ("L", [(x, y + r)]), ("C", [(x, y + h), (x + h, y), (x + r, y)]), ("Z", [])])


def ring_points(x, y, rx, ry, count, start=-90):
    """`count` points spread round an ellipse, clockwise from `start` degrees (the top)."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]


def star(x, y, radius, inner=0.5, tips=5, rounding=0):
    outer_points = ring_points(x, y, radius, radius, tips)
    inner_points = ring_points(x, y, radius * inner, radius * inner, tips, -90 + 180 / tips)
    return polygon([point for pair in zip(outer_points, inner_points) for point in pair], rounding)


def smooth(points, closed=True):
    """A flowing curve through every point. Give a point twice for a corner."""
    points = list(points)
    padded = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    segments = [("M", [points[0]])]
    for p0, p1, p2, p3 in zip(padded, padded[1:], padded[2:], padded[3:]):
        if p1 != p2:
            segments.append(("C", [(p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6),
                                   (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6), p2]))
    return Path(segments + [("Z", [])] * closed)


def symmetric(half, axis=0):
    """A closed outline from one half of it: an open path, joined to its mirror image about x = `axis`."""
    half = path(half)
    other = half.mirrored(axis).segments
    back = [(letter, [*reversed(points[:-1]), before[-1]]) for (_, before), (letter, points) in zip(other, other[1:])]
    return Path([*half.segments, ("L", [other[-1][1][-1]]), *reversed(back), ("Z", [])])


def taper(spine, *widths):
    """The outline of a stroke along an open path, passing through `widths`: tails, horns, locks, branches."""
    points = path(spine).points(8)
    last, sides = len(points) - 1, ([], [])
    for i, (x, y) in enumerate(points):
        (x0, y0), (x1, y1) = points[max(i - 1, 0)], points[min(i + 1, last)]
        place = i / last * (len(widths) - 1)
        near, far = widths[math.floor(place)], widths[math.ceil(place)]
        reach = (near + (far - near) * (place % 1)) / 2 / (math.hypot(x1 - x0, y1 - y0) or 1)
        for side, sign in zip(sides, (1, -1)):
            side.append((x + sign * (y1 - y0) * reach, y - sign * (x1 - x0) * reach))
    return polygon(sides[0] + sides[1][::-1], max(widths) / 2)


def hull(points):
    """The corners of the smallest convex outline round `points`."""

    def chain(ordered):
        kept = []
        for x, y in ordered:
            while len(kept) > 1 and ((kept[-1][0] - kept[-2][0]) * (y - kept[-2][1])
                                     <= (kept[-1][1] - kept[-2][1]) * (x - kept[-2][0])):
                kept.pop()
            kept.append((x, y))
        return kept[:-1]

    ordered = sorted(set(points))
    return chain(ordered) + chain(reversed(ordered))
