"""Small things that many items and figures carry. Each stands upright at x, y."""

from . import iso
from .materials import BLUE, CREAM, GOLD, GREEN, ORANGE, RED, SNOW, WALNUT, WARM_LIGHT, WHITE, Material
from .shapes import circle, ellipse, path, polygon, rect, ring_points, star, symmetric

SILVER = Material("#ffffff", "#cdd8f2", "#8490c4", "#343868", cool=True)
CLAY = Material("#f9b487", "#df7d4e", "#ad4e38", "#5c2218")
STRAW = Material("#fff0a8", "#f0c65c", "#c98f35", "#6e4216")
AQUA = Material("#e6ffff", "#86e6f2", "#3aa8d8", "#174a78", cool=True)
FOREST = Material("#86dd6a", "#2f9e48", "#17693f", "#0b3622", cool=True)
SPRING_GREEN = Material("#efffb8", "#b2e66a", "#62b548", "#245a26", cool=True)

HEART = symmetric("M0 -.45C.35 -1.25 1.75 -.5 0 .9")
CRESCENT = path("M.3 -.95A1 1 0 1 0 .95 .3A.74 .74 0 0 1 .3 -.95Z")
PETAL = symmetric("M0 0C.42 -.2 .42 -.66 0 -1")
SHIELD = symmetric("M0 -1Q.4 -.76 .82 -.8C.9 .1 .6 .7 0 1")
FLAME = path("M0 0C-.6 0 -.62 -.6 -.3 -1C-.12 -1.24 0 -1.4 .02 -1.7C.36 -1.3 .56 -.9 .52 -.5C.5 -.2 .3 0 0 0Z")


def arc(x, y, radius):
    """The near half of a level circle: a hoop, or a band round a pot."""
    return path(f"M-1 0A1 {iso.SLOPE} 0 0 0 1 0").at(x, y, radius)


def disc(x, y, radius):
    """A level circle."""
    return ellipse(x, y, radius, radius * iso.SLOPE)


def band(x, y, radius, height):
    """A strip round the near side of a round body, from y downwards."""
    ry = radius * iso.SLOPE
    curve = f"A{radius} {ry} 0 0"
    return path(f"M{-radius} 0{curve} 0 {radius} 0v{height}{curve} 1 {-radius} {height}Z").at(x, y)


def dots(points, radius):
    return sum(circle(x, y, radius) for x, y in points)


def halo(d, x, y, rx, ry, colour=WARM_LIGHT):
    """The glow and twinkles that only a family's top level wears."""
    d.glow(x, y, rx, ry, colour)
    for dx, dy, radius in ((-0.8, -0.3, 10), (0.62, -0.66, 12), (0.84, 0.16, 8), (-0.48, -0.76, 7)):
        d.sparkle(x + dx * rx, y + dy * ry, radius)


def jewel(d, x, y, radius, material):
    with d.upright(x, y), d.at(scale=radius):
        d.piece(polygon([(0, -1.15), (0.9, 0), (0, 1.15), (-0.9, 0)], 0.2), material, 3, "flat")
        d.fill("M0 -1 0 0 -.78 0Z", WHITE, 0.6)
        d.fill("M0 1 0 0 .78 0Z", material.shade, 0.7)


def cut_gem(d, x, y, radius, material, turn=0):
    with d.upright(x, y), d.at(scale=radius, turn=turn):
        d.piece(polygon([(-0.55, -0.7), (0.55, -0.7), (1, -0.15), (0, 0.95), (-1, -0.15)], 0.1), material, 4, "flat")
        d.fill("M-.55 -.68 -.96 -.15 -.35 -.15 0 -.68 .35 -.15 .55 -.68Z", WHITE, 0.5)
        d.fill("M.35 -.15 .96 -.15 0 .9Z", material.shade)
        d.fill("M-.35 -.15 .35 -.15 0 .9Z", material.light, 0.55)


def gold_star(d, x, y, radius, material=GOLD, turn=0):
    d.piece(star(0, 0, radius, 0.52, rounding=radius * 0.16).at(x, y, turn=turn), material, 3.5)


def crown(d, x, y, scale=1, gem=RED):
    with d.at(x, y, scale):
        d.piece(symmetric("M0 -42L10 -20 24 -30 19 2Q10 6 0 6"), GOLD)
        for tip in ((-24, -32), (0, -44), (24, -32)):
            d.bead(*tip, 4.2, SNOW)
        jewel(d, 0, -9, 7.5, gem)


def wing(d, material=GOLD):
    """A right wing whose root is at 0,0."""
    for feather in ("M-8 6Q18 2 38 6C32 26 6 32 -8 18Z", "M-8 0Q24 -12 50 -22C48 4 20 18 -8 14Z",
                    "M-10 8C-14 -40 30 -38 50 -66C60 -26 28 -4 -10 8Z"):
        d.piece(feather, material, size="s")


def leaf(d, x, y, length, turn, material=GREEN):
    d.piece(PETAL.at(x, y, length, turn), material, 3.5, "flat")
    d.line(path("M0 -.1V-.7").at(x, y, length, turn), material.shade, 1.3)


def blossom(d, x, y, radius, material, heart=GOLD, petals=5):
    with d.upright(x, y):
        centres = ring_points(0, 0, radius * 0.6, radius * 0.6, petals)
        d.piece(dots(centres, radius * 2.3 / petals), material, 3.5, "flat" if radius < 12 else "s")
        d.piece(circle(0, 0, radius * 0.32), heart, 2, "flat")


def flame(d, x, y, size=12):
    with d.upright(x, y):
        d.glow(0, -size * 0.7, size * 1.9, colour="#ffc04a", opacity=0.7)
        d.piece(FLAME.at(scale=size), ORANGE._replace(outline=ORANGE.shade), 2.6, "flat",
                d.linear(ORANGE.base, GOLD.base))
        d.fill(FLAME.at(0, -1, size * 0.55), "#fffbe0")


def candle(d, x, y, height=26, radius=7, wax=CREAM):
    with d.upright(x, y):
        iso.cylinder(d, 0, 0, radius, (0, height), wax, outline=3.5)
        with d.at(0, -height, radius):
            d.fill("M-.95 .1Q-.9 1 -.6 .9Q-.4 .5 -.25 .9Q-.2 1.8 .1 1.7Q.35 1.6 .3 .5Z", wax.light)
        d.line(f"M0 {-height}v-4", WALNUT.outline, 1.8)
        flame(d, 0, -height - 3, 6 + radius * 0.75)


def coin(d, x, y, radius=15, material=GOLD):
    """A coin lying flat."""
    with d.upright(x, y):
        iso.cylinder(d, 0, 0, radius, (0, radius * 0.3), material, outline=3.2)
        d.line(disc(0, -radius * 0.3, radius * 0.62), material.shade, 1.3)


def standing_coin(d, x, y, radius, turn=0):
    with d.at(x, y, radius, turn):
        d.piece(ellipse(0.14, 0.04, 0.9, 1), GOLD.shifted(-0.9), 4, "flat")
        d.piece(ellipse(0, 0, 0.88, 1), GOLD, 2.4)
        d.line(ellipse(0, 0, 0.64, 0.74), GOLD.shade, 1.5)
        d.fill(star(0, 0, 0.5, rounding=0.08), GOLD.shade)


def tassel(d, x, y, material=GOLD):
    with d.upright(x, y):
        d.piece("M-2 2Q-6 9 -6 16Q0 19 6 16Q6 9 2 2Z", material, 3, "flat")
        d.line("M-2 8 -2.5 16M2 8 2.5 16", material.shade, 1)
        d.bead(0, 1, 3.4, material)


def bow(d, x, y, scale, material):
    with d.at(x, y, scale):
        for _ in d.both_sides():
            d.piece("M0 0C6 -18 26 -20 24 -6C23 4 8 4 0 0Z", material, 4)
            d.fill("M4 -2Q12 -9 17 -7Q12 -1 4 -2Z", material.shade)
        d.piece(rect(-5, -7, 10, 11, 4), material, 3.5, "flat")


def cloud(d, x, y, scale=1, material=SNOW):
    with d.at(x, y, scale):
        d.piece("M-26 10C-42 10 -42 -10 -27 -9C-26 -24 -6 -28 1 -16C10 -24 25 -18 24 -7C40 -8 40 10 26 10Q0 16 -26 10Z",
                material, 4)


def crystal(d, x, y, height, material, turn=0):
    with d.at(x, y, height, turn):
        d.piece("M-.13 0 -.2 -.7 0 -1 .2 -.7 .13 0 0 .05Z", material, 4, "flat")
        d.fill("M.02 .04 .03 -.66 0 -.98 .19 -.7 .12 0Z", material.shade, 0.75)
        d.fill("M-.18 -.7 0 -.97 .03 -.66Z", WHITE, 0.6)


def flask(d, x, y, radius, liquid=BLUE, neck=1.9):
    """A round-bottomed bottle with a cork."""
    with d.upright(x, y), d.at(0, -radius, radius):
        d.piece(rect(-0.26, -neck - 0.34, 0.52, 0.5, 0.12), WALNUT.shifted(0.6), 3, "flat")
        glass = d.piece(f"M-.32 {-neck}V-.95A1 1 0 1 0 .32 -.95V{-neck}Z", AQUA.shifted(0.6), 4, "flat")
        with d.clipped(glass):
            d.fill(rect(-1, -0.3, 2, 1.4), liquid)
            d.fill(ellipse(0, -0.3, 0.95, 0.2), liquid.light)
        d.piece(rect(-0.46, -neck - 0.06, 0.92, 0.24, 0.12), AQUA.shifted(0.6), 3, "flat")
        d.glint(-0.48, -0.3, 0.3, 0.13, -60)
