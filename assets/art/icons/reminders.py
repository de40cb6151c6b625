"""The two pictures of a reminder: a flat white one for a phone's status bar, and a coloured one beside its text."""

from artkit import CREAM, GOLD, GREEN, NAVY, RED, WHITE, circle, path, polygon, rect
from motifs.easel import paint

_KEEP = "M-38 42V-8H-28V1H-20V-14H20V1H28V-8H38V42H9V24A9 9 0 0 0 -9 24V42Z"
_ROOF = polygon([(-25, -18), (0, -48), (25, -18)], 2)


def icon_small(e):
    """The status bar keeps only the outline, so there is no shading."""
    e.fill(path(_KEEP), WHITE)
    e.fill(_ROOF, WHITE)


def icon_large(e):
    e.piece(circle(0, 0, 48), GREEN)
    e.light(0, -8, 42, WHITE, 0.55)
    with e.placed(0, 0, 0.72):
        e.fill(rect(-11, 12, 22, 30), NAVY.shade)
        e.piece(path(_KEEP), CREAM, 5)
        e.piece(_ROOF, RED, 5)
        e.fill(rect(-4.5, -7, 9, 14, 4.5), GOLD.base, edge=GOLD.outline, width=4)
    e.shine(28, -26, 10)


def drawings():
    yield "icon_small", paint(icon_small, 104, 104, scale=1, trim=False)
    yield "icon_large", paint(icon_large, 108, 108, scale=1.8, trim=False)
