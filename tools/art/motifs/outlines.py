"""Outlines that several motifs share. All run clockwise, so joining two gives their union."""

import math

from artkit import circle, ellipse, path, polygon, rect, ring_points

HEART = path("M0 -22C12 -46 46 -36 43 -8C41 14 14 30 0 41C-14 30 -41 14 -43 -8C-46 -36 -12 -46 0 -22Z")
FLAME = path("M4 -46C6 -30 18 -26 20 -12Q26 -17 26 -25C44 2 36 40 0 41C-34 41 -42 8 -25 -18Q-24 -8 -18 -5"
             "C-20 -24 -6 -32 4 -46Z")
LEAF = path("M0 20C-18 10 -16 -12 0 -24C16 -12 18 10 0 20Z")
BOLT = polygon([(-4, -44), (26, -44), (10, -12), (31, -12), (-18, 47), (-5, 7), (-27, 7)], 3)
CRESCENT = path("M-4 -40A31 31 0 0 0 39 10A40 40 0 1 1 -4 -40Z")
EGG = path("M0 -44C20 -44 34 -10 34 12C34 32 20 43 0 43C-20 43 -34 32 -34 12C-34 -10 -20 -44 0 -44Z")


def polar(radius, degrees, x=0, y=0):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def slab(width, height, radius=0, y=0):
    """A rounded rectangle centred on (0, y)."""
    return rect(-width / 2, y - height / 2, width, height, radius)


def arch(x, bottom, width, height):
    """A round-headed doorway."""
    r = width / 2
    return path(f"M{x - r:.1f} {bottom:.1f}v{r - height:.1f}a{r:.2f} {r:.2f} 0 0 1 {width:.2f} 0v{height - r:.1f}Z")


def rhombus(x, y, rx, ry, rounding=0):
    return polygon([(x, y - ry), (x + rx, y), (x, y + ry), (x - rx, y)], rounding)


def twinkle(x, y, radius, waist=0.14):
    """A four-pointed glint with hollow sides."""
    w = waist
    return path(f"M0 -1Q{w} -{w} 1 0Q{w} {w} 0 1Q-{w} {w} -1 0Q-{w} -{w} 0 -1Z").at(x, y, radius)


def lobes(circles):
    """The union of (x, y, radius) circles: clouds, bushes and smoke."""
    return sum(circle(*one) for one in circles)


def ring_of_lobes(rx, ry, count, radius, x=0, y=0):
    """A filled ellipse with a scalloped rim of uneven lobes."""
    rim = enumerate(ring_points(x, y, rx, ry, count, -78))
    return ellipse(x, y, rx, ry) + lobes((u, v, radius * (1 + 0.2 * math.sin(i * 2.4))) for i, (u, v) in rim)
