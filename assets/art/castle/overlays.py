"""What lies over a floor for a while: the fog of a cursed room and the marker under a selected item."""

from artkit import GOLD, WHITE, Drawing, ellipse, iso, rect
from artkit.masonry import chance


def puff(d, x, y, rx, ry, colour, opacity):
    d.fill(ellipse(x, y, rx, ry), d.radial((0, colour, 1), (0.55, colour, 0.7), (1, colour, 0)), opacity)


def fog(variant):
    """A violet haze on the floor under a few thin billows. Neighbours overlap, so each is faint by itself."""
    d, rng = Drawing(scale=0.5), chance("fog", variant)
    puff(d, 0, -4, 150, 76, "#7048c0", 0.42)
    for x, y in ((-52, -26), (46, -32), (-4, -8)):
        x, y, size = x + rng.uniform(-24, 24), y + rng.uniform(-14, 14), rng.uniform(48, 70)
        puff(d, x, y, size * 1.25, size * 0.66, "#b49cec", 0.42)
        puff(d, x - 8, y - size * 0.24, size * 0.72, size * 0.36, "#f0e4ff", 0.4)
    return d.svg()


def wisp():
    d = Drawing()
    for stroke in ("M-50 12C-20 22 22 20 34 4C42 -10 24 -24 12 -12C6 -4 14 4 20 -2", "M-34 26Q0 34 30 26"):
        d.line(stroke, "#e6d4ff", 7, 0.4, blur=2)
        d.line(stroke, WHITE, 2.6, 0.75)
    d.sparkle(-26, -8, 8)
    return d.svg()


def selection():
    d = Drawing(scale=1.3)
    with d.mapped(iso.floor()):
        d.fill(rect(-46, -46, 92, 92, 14), d.radial((0.3, "#fff6b0", 0.15), (1, "#ffe04a", 0.6), radius=0.6))
        for colour, width in ((GOLD.outline, 9.5), (GOLD.base, 6), (GOLD.light, 2.2)):
            for quarter in range(4):
                with d.at(turn=90 * quarter):
                    d.line("M-46 -16V-34Q-46 -46 -34 -46H-16", colour, width)
    return d.svg()


def drawings():
    for variant in (1, 2, 3):
        yield f"fog_{variant}", fog(variant)
    yield "fog_wisp", wisp()
    yield "selection", selection()
