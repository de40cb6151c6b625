"""Small things that never keep still. `Scenery` moves each about its pivot."""

from functools import partial

from artkit import BLUE, GOLD, NIGHT, ORANGE, PINK, SHADOW, SNOW, WHITE, Drawing, circle, ellipse, iso, taper
from artkit.masonry import flame


def smoke(d):
    d.fill(circle(-11, 3, 15) + circle(4, -7, 18) + circle(14, 7, 13), d.linear(WHITE, "#dcd8f4"), blur=1.4)


def ripple(d):
    d.line(ellipse(0, 0, 44, 44 * iso.SLOPE), WHITE, 3.4, dash="52 14")


def drop(d):
    d.fill(taper("M0 -12V6", 1, 6, 9) + circle(0, 6, 4.5), WHITE, stroke=BLUE.light, width=1.4)


def foam(d):
    for x, top, length in ((-24, -20, 70), (-4, -52, 100), (17, -8, 56), (29, -60, 48)):
        d.fill(taper(f"M{x} {top}v{length}", 0, 5, 9, 3), WHITE, 0.9)


def swan(d):
    d.fill(ellipse(2, 7, 46, 13), BLUE.shade, 0.3)
    d.line(ellipse(0, 4, 46, 13), WHITE, 2.4, 0.6)
    d.piece("M-26 -8C-46 -20 -18 -44 -28 -54C-34 -58 -38 -52 -40 -50C-46 -70 -12 -74 -14 -48"
            "C-15 -36 -24 -26 -16 -20C0 -34 22 -22 38 -34C40 -6 24 8 0 8Q-20 8 -26 -8Z", SNOW, 4)
    d.line("M-6 -12Q10 2 26 -18", SNOW.shade, 2.4)
    d.fill("M-38 -57L-52 -49L-38 -49Z", ORANGE.base, stroke=ORANGE.outline, width=1.6)
    d.fill(circle(-32, -59, 1.8), SHADOW)


def butterfly(d, wings):
    for _ in d.both_sides():
        d.piece("M1 1C14 -1 18 12 9 15Q2 15 1 1Z", wings.shifted(-0.3), 2.6, "flat")
        d.piece("M1 1C2 -18 24 -22 21 -7Q17 3 1 1Z", wings, 2.6, "flat")
        d.fill(circle(14, -9, 2.6) + circle(9, 9, 1.7), WHITE)
        d.line("M0 -6Q1 -13 5 -16", NIGHT.base, 1.2)
    d.line("M0 -6V8", NIGHT.base, 3.6)


PICTURES = {
    "flame": lambda d: flame(d, 0, 0, 52),
    "butterfly_gold": partial(butterfly, wings=GOLD),
    "butterfly_pink": partial(butterfly, wings=PINK),
    "butterfly_blue": partial(butterfly, wings=BLUE),
    **{draw.__name__: draw for draw in (smoke, ripple, drop, foam, swan)},
}


def drawings():
    for name, draw in PICTURES.items():
        d = Drawing()
        draw(d)
        yield name, d.svg()
