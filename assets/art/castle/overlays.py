"""What lies over a floor for a while: the fog of a cursed room and the marker under a selected item."""

from artkit import GOLD, WHITE, Drawing, circle, ellipse, iso, rect
from artkit.masonry import chance

BILLOWS = ((), (92,), (), (58,), (), (74, 44), ())  # their sizes, for each variant of fog


def puff(d, x, y, rx, ry, colour, opacity):
    d.fill(ellipse(x, y, rx, ry), d.radial((0, colour, 1), (0.55, colour, 0.7), (1, colour, 0)), opacity)


def billow(d, x, y, size, rng):
    """A thin cloud with a bright, lumpy top that fades away below."""
    lumps = sum(circle(x + size * along, y - size * (0.34 - 0.3 * abs(along)) + rng.uniform(-4, 4),
                       size * (0.44 - 0.22 * abs(along)) * rng.uniform(0.85, 1.15))
                for along in (-0.9, -0.45, 0, 0.5, 0.9))
    d.fill(lumps, d.linear((0, "#f6ecff", 0.72), (0.45, "#cdb8f6", 0.5), (1, "#a488e4", 0.05)), blur=3.5)


def fog(variant):
    """A violet haze on the floor. Neighbours overlap, so each is faint, and only some carry billows."""
    d, rng = Drawing(scale=0.5), chance("fog", variant)
    puff(d, 0, 0, 146, 70, "#7a4cd0", 0.36)
    puff(d, rng.uniform(-40, 40), rng.uniform(-30, 0), 105, 50, "#c8b0f8", rng.uniform(0.15, 0.4))
    for size in BILLOWS[variant - 1]:
        billow(d, rng.uniform(-45, 45), rng.uniform(-22, 18), size, rng)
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
    for variant in range(1, len(BILLOWS) + 1):
        yield f"fog_{variant}", fog(variant)
    yield "fog_wisp", wisp()
    yield "selection", selection()
