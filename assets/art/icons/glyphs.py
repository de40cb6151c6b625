"""White signs for knobs and buttons. Their dark outline suits a face of any colour."""

from functools import partial

from artkit import RED, WHITE, circle, ellipse, path, polygon, rect
from motifs.easel import paint
from motifs.outlines import polar

INK = "#33205c"
_SPEAKER = polygon([(-42, -15), (-24, -15), (2, -37), (2, 37), (-24, 15), (-42, 15)], 5)
_NOTES = ellipse(-24, 27, 15, 12, -15) + ellipse(22, 19, 15, 12, -15) + "M-19 26V-30L37 -40V18H27V-19L-9 -12V26Z"
_COG = polygon([polar(radius, tooth * 45 + offset) for tooth in range(8)
                for radius, offset in ((31, -15), (44, -10), (44, 10), (31, 15))], 3)

# Each sign is (strokes, their width, filled shape).
SIGNS = {
    "close": ("M-26 -26L26 26M26 -26L-26 26", 21, None),
    "plus": ("M-31 0H31M0 -31V31", 22, None),
    "back": (None, 0, polygon([(-44, 0), (0, -40), (0, -16), (40, -16), (40, 16), (0, 16), (0, 40)], 6)),
    "pause": (None, 0, rect(-31, -36, 24, 72, 9) + rect(7, -36, 24, 72, 9)),
    "play": (None, 0, polygon([(-27, -42), (43, 0), (-27, 42)], 11)),
    "skip": (None, 0, polygon([(-42, -34), (6, 0), (-42, 34)], 7) + polygon([(-2, -34), (46, 0), (-2, 34)], 7)),
    "info": ("M-9 -7H2V33M-11 34H14", 16, circle(0, -33, 11)),
    "help": ("M-19 -20C-18 -44 22 -43 21 -19C20 -5 1 -5 1 10", 16, circle(1, 33, 10)),
    "rotate": ("M-32 -8A33 33 0 0 1 20 -26M32 8A33 33 0 0 1 -20 26", 13,
               polygon([(34, -43), (40, -6), (5, -14)], 3) + polygon([(-34, 43), (-40, 6), (-5, 14)], 3)),
    "minimise": ("M-30 -14L0 16L30 -14", 20, None),
    "maximise": ("M-30 14L0 -16L30 14", 20, None),
    "gear": (None, 0, _COG + circle(0, 0, 17).mirrored()),
    "sound_on": ("M17 -13Q25 0 17 13M31 -27Q49 0 31 27", 8, _SPEAKER),
    "music_on": (None, 0, _NOTES),
}


def sign(e, strokes, width, shape):
    for drop, colour, extra in ((3.5, INK, 9), (0, INK, 9), (0, "#e4d4c8", 0), (-1.6, WHITE, -2.4)):
        with e.at(0, drop):
            if strokes:
                e.line(strokes, colour, width + extra)
            if shape and extra >= 0:
                face = colour if extra else e.linear(WHITE, WHITE, "#f6e4cc")
                e.fill(path(shape), face, stroke=colour if extra else None, width=extra)


def struck_out(e, name):
    sign(e, *SIGNS[name])
    e.tube("M-35 -35L35 35", RED, 11, 7)


def drawings():
    for name, (strokes, width, shape) in SIGNS.items():
        yield name, paint(partial(sign, strokes=strokes, width=width, shape=shape), 104, 104, trim=False)
    for name in ("sound", "music"):
        yield f"{name}_off", paint(partial(struck_out, name=f"{name}_on"), 104, 104, trim=False)
