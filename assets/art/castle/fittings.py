"""What is set into a wall or hung on it: doors, door frames, windows, torches and arms."""

from contextlib import contextmanager

from artkit import (BLUE, CREAM, GOLD, GREEN, IRON, PINK, RED, SHADOW, TEAL, VIOLET, WALNUT, WOOD, Drawing, circle, iso,
                    path, rect, star, symmetric)
from artkit.masonry import DRESSED, FACES, INK, WALL_HALF, arch, blossom, leaf, window

SHIELD = symmetric("M0 -34Q14 -26 27 -29Q32 14 0 38")


@contextmanager
def on_wall(d, face, height, out=1):
    with d.mapped(face.plane(WALL_HALF + out, height)):
        yield


def door(face):
    d = Drawing()
    with on_wall(d, face, 0):
        d.piece(arch(47, 190), face.lighting(DRESSED), 4, "flat")
        d.line("M-47 -36h11M-47 -72h11M-47 -108h11M-47 -143h11M47 -36h-11M47 -72h-11M47 -108h-11M47 -143h-11"
               "M-35 -175l9 8M35 -175l-9 8", INK, 1.6, 0.7)
        opening = arch(36, 177)
        d.fill(opening, WALNUT.outline, stroke=INK, width=3)
        with d.clipped(opening):
            for i, x in enumerate(range(-36, 36, 18)):
                d.fill(rect(x + 0.8, -180, 16.4, 180), face.lighting(WOOD).shifted(0.1 - 0.25 * (i % 2)))
                d.line(f"M{x + 6} {-20 - 31 * i}q3 -14 0 -30", WOOD.shade, 1.2)
            for y in (-140, -40):
                d.piece(rect(-38, y, 76, 11), IRON.shifted(-0.8), 2.4, "flat")
                for x in range(-27, 36, 18):
                    d.bead(x, y + 5.5, 2.4, IRON, 1)
            d.line(opening.at(3 * face.sign, 4), SHADOW, 9, 0.3)
        d.piece(path([(-10, -196), (10, -196), (7, -172), (-7, -172)]), GOLD, 3, "flat")
        d.line("M-10 -96v-10a10 10 0 0 1 20 0v10", IRON.outline, 8)
        d.line("M-10 -96v-10a10 10 0 0 1 20 0v10", IRON.light, 4.5)
        d.piece(symmetric("M0 -99H18Q21 -68 0 -59"), GOLD, 4)
        d.fill(circle(0, -85, 4.6) + path([(-2, -84), (2, -84), (3.4, -72), (-3.4, -72)]), GOLD.outline)
    face.block(d, (-42, 42), (WALL_HALF, WALL_HALF + 14), (0, 6), DRESSED, outline=3)
    return d.svg()


def door_frame(face):
    """An open doorway: a threshold between two lamp posts, low enough to hide nothing."""
    d = Drawing()
    face.block(d, (-42, 42), (-15, 15), (0, 4), DRESSED.shifted(-0.2), outline=3)
    with d.mapped(face.level(4)):
        d.fill(rect(-25, -12, 50, 24, 3), RED.tone(-0.15), stroke=GOLD.base, width=2)
    for x in (-44, 44)[::face.sign]:
        face.block(d, (x - 9, x + 9), (-13, 13), (0, 54), DRESSED, outline=4)
        face.block(d, (x - 12, x + 12), (-15, 15), (54, 62), GOLD, outline=3.4)
        with d.mapped(face.plane()):
            d.glow(x, -74, 24, opacity=0.6)
            d.bead(x, -72, 9, CREAM.blended(GOLD, 0.5))
    return d.svg()


def tall_window(d, face):
    with on_wall(d, face, 104):
        window(d, 19, 84, frame=face.lighting(DRESSED))


def flower_window(d, face):
    with on_wall(d, face, 112):
        window(d, 19, 72, pointed=False, frame=face.lighting(DRESSED))
    face.block(d, (-27, 27), (WALL_HALF, WALL_HALF + 11), (92, 108), WALNUT, outline=3.4)
    with on_wall(d, face, 112, 7):
        for x in (-26, -13, 0, 13, 26):
            leaf(d, x, 2, 10, 2 * x)
        for x, y, petals in ((-19, -5, PINK), (-6, -9, RED), (7, -4, PINK), (20, -8, RED)):
            blossom(d, x, y, 8, petals)


def shuttered_window(d, face):
    with on_wall(d, face, 112):
        for _ in d.both_sides():
            d.piece("M21 -1V-62Q34 -66 42 -54V-1Z", face.lighting(TEAL), 3.4, "flat")
            d.line("M25 -14H38M25 -24H38M25 -34H38M25 -44H38", TEAL.outline, 1.4, 0.6)
        window(d, 16, 66, pointed=False, frame=face.lighting(DRESSED))


def torch(d, face):
    with on_wall(d, face, 130):
        d.glow(0, -34, 48, 58, opacity=0.55)
        d.piece(symmetric("M0 -16L9 -8V14L0 24"), IRON.shifted(-0.8), 3, "flat")
    with on_wall(d, face, 130, 12), d.upright(0, 0):
        d.piece("M-3 24L-6 -16H6L3 24Z", WALNUT, 3.4)
        d.piece("M-12 -26H12L7 -11H-7Z", GOLD, 3.4)


def axes(d, face):
    with on_wall(d, face, 150, 3):
        for _ in d.both_sides():
            with d.at(turn=30):
                d.tube("M0 46V-48", WOOD, 6, 3.4)
                d.piece("M2 -40Q12 -40 18 -50Q31 -30 18 -12Q12 -24 2 -25Z", face.lighting(IRON), 3.4)
        d.piece(circle(0, 0, 15), face.lighting(WALNUT), 3.4)
        d.bead(0, 0, 6, GOLD)


def crown(d):
    d.piece("M-15 10L-18 -13L-8 -4L0 -18L8 -4L18 -13L15 10Z", GOLD, 2.4, "flat")


def pole_star(d):
    d.piece(star(0, -1, 20, 0.42, 4, 1), CREAM, 2.4, "flat")


def oak_leaf(d):
    d.piece(symmetric("M0 -21Q9 -18 6 -11Q16 -11 10 -2Q19 1 9 8Q6 13 2 13V22H0"), CREAM, 2.4, "flat")


def chevrons(d):
    for y in (-8, 8):
        d.piece([(-17, y + 4), (0, y - 9), (17, y + 4), (14, y + 11), (0, y), (-14, y + 11)], GOLD, 2.2, "flat")


def shield(field, charge):
    def draw(d, face):
        with on_wall(d, face, 150, 4):
            d.fill(SHIELD.at(4, 6), SHADOW, 0.25)
        iso.board(d, SHIELD, face.plane(WALL_HALF + 5, 150), 4, GOLD, 4)
        with on_wall(d, face, 150, 5):
            d.piece(SHIELD.at(scale=0.83), face.lighting(field), 1.6)
            charge(d)
    return draw


HANGINGS = {
    "window_{}_1": tall_window, "window_{}_2": flower_window, "window_{}_3": shuttered_window,
    "torch_{}": torch, "axes_{}": axes,
    "shield_red_{}": shield(RED, crown), "shield_blue_{}": shield(BLUE, pole_star),
    "shield_green_{}": shield(GREEN.shifted(-0.4), oak_leaf), "shield_purple_{}": shield(VIOLET, chevrons),
}


def drawings():
    for face in FACES:
        yield f"door_{face.name}", door(face)
        yield f"doorframe_{face.name}", door_frame(face)
        for name, draw in HANGINGS.items():
            d = Drawing()
            draw(d, face)
            yield name.format(face.name), d.svg()
