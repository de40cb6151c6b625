"""Panels, cards, capsules and bars: the nine-slices that hold other things."""

from functools import partial

from artkit import BLUE, GOLD, GREEN, RED, SHADOW, mix, rect
from motifs.easel import paint
from motifs.outlines import slab

CREAM = ("#fffaea", "#ffe9bd")


def top_light(e, opacity=0.85):
    return e.linear((0, "#fff", opacity), (0.5, "#fff", 0.15), (1, "#fff", 0))


def gold_corner(e):
    """A scrolled mount for a panel's top left corner, drawn from the corner inward."""
    e.piece("M3 46V34Q3 3 34 3H46Q53 10 46 17Q37 16 35 23Q34 34 23 35Q16 37 17 46Q10 53 3 46Z", GOLD, 4, "s")


def panel(e):
    e.fill(slab(236, 230, 40, 5), SHADOW, 0.35)
    e.fill(slab(230, 226, 36, -2), "#8d4a2b", edge="#4f2414", width=5)
    e.fill(slab(230, 220, 36, -5), e.linear("#f2b56b", (0.12, "#d98f48"), (0.88, "#c67a3a"), (1, "#b4692f")))
    e.line(slab(225, 215, 34, -5), top_light(e, 0.6), 2.5)
    e.line(slab(213, 203, 28, -5), "#9c5428", 1.2, 0.45)
    e.fill(slab(196, 187, 22, -4), e.linear(*CREAM), edge="#8d4a2b", width=5)
    e.line(slab(190, 181, 19, -4), "#e8b878", 6, 0.4)
    for across in (-1, 1):
        for down, y in ((1, -118), (-1, 112)):
            with e.at(-118 * across, y, (across, down)):
                gold_corner(e)
            e.bead(-99 * across, y + 19 * down, 6, RED)


def inset(e):
    e.fill(slab(118, 116, 24, 2), "#fffdf2", 0.9)
    e.fill(slab(118, 116, 24, -1), "#cf9c62")
    e.fill(slab(115, 111, 22.5, 0.5), e.linear("#e6bc84", (0.12, "#eecb96"), (1, "#f5d9a8")))


def stage(e, top, floor, edge):
    """A coloured well, on which gold and wood stand out as they do not on cream."""
    e.fill(slab(118, 116, 24, 2), "#fffdf2", 0.9)
    e.fill(slab(118, 116, 24, -1), edge)
    e.fill(slab(113, 110, 21.5, -0.5), e.linear(mix(top, edge, 0.45), (0.1, top), (1, floor)))


def card(e, face, lip, edge):
    e.fill(slab(138, 132, 25, 4), SHADOW, 0.22)
    e.fill(slab(133, 129, 23, -2.5), lip, edge=edge, width=5)
    e.fill(slab(133, 122, 23, -6), e.linear(*face))
    e.line(slab(128, 117, 20.5, -6), e.linear((0, "#fff", 0.95), (1, "#fff", 0.35)), 2.5)


def pill(e):
    e.fill(slab(158, 52, 26, 2), SHADOW, 0.3)
    e.fill(slab(154, 47, 24, -1.5), "#e2b273", edge="#6a3418", width=5)
    e.fill(slab(153, 42, 22, -4), e.linear("#fffdf2", "#ffe9bd"))


def pill_dark(e):
    e.fill(slab(155, 51, 26), e.linear("#fff3a0", "#ffc52e", "#e58a12"), edge="#150b30", width=4)
    e.fill(slab(148, 44, 22), e.linear("#1c1246", "#3c2a72"))


def tag(e):
    e.fill(slab(125, 39, 17), e.linear("#ff7a70", "#ee2f4b", "#c01a44"), edge="#5a0a2a", width=4.5)
    e.line(slab(121, 35, 15), top_light(e, 0.6), 2)


def ribbon(e):
    for _ in e.both_sides():
        e.fill("M130 -24Q172 -28 206 -17L186 14L203 48Q166 38 130 47Z", e.linear("#ee2f4b", "#a5123e"),
               edge="#5a0a2a", width=5)
        e.line("M164 -17Q181 -17 194 -13M162 36Q178 35 192 38", "#ffc52e", 2, 0.8)
        e.fill("M162 30L130 47V26Z", "#5a0a2a")
    e.fill(slab(326, 80, 10, -5), SHADOW, 0.25)
    e.fill(slab(324, 80, 9, -10), e.linear("#ff7a70", (0.4, "#f0344d"), (1, "#c41a44")), edge="#5a0a2a", width=5)
    e.fill(slab(316, 30, 6, -32), e.linear((0, "#fff", 0.28), (1, "#fff", 0)))
    e.line("M-156 -42H156M-156 22H156", "#ffd45a", 2.6)


def bar_back(e):
    e.fill(slab(117, 33, 17), e.linear("#fff3a0", "#ffc52e", "#e58a12"), edge=GOLD.outline, width=3)
    e.fill(slab(110, 26, 13), e.linear("#1c1246", "#46327e"), edge="#3a1a30", width=2)


def bar_fill(e, material):
    light, base, shade, _ = material[:4]
    e.fill(slab(110, 26, 13), e.linear(light, (0.45, base), (1, mix(base, shade, 0.8))))
    e.fill(slab(98, 8, 4, -6), "#fff", 0.42)


def banner(e):
    e.fill(slab(235, 83, 28), e.linear("#43307e", "#241650"), 0.95, edge="#150b30", width=4)
    e.line(slab(228, 76, 25), e.linear("#fff3a0", "#e5a022"), 2.5)


def bubble(e):
    e.fill(slab(158, 114, 32, 3), SHADOW, 0.25)
    e.fill(slab(153, 110, 30, -2), e.linear("#fffdf2", "#fff1d0"), edge="#80502e", width=6)


def bubble_tail(e):
    e.line("M-19 -10Q-8 0 -3 13Q0 16 3 13Q8 0 19 -10", "#80502e", 6)
    e.fill("M-24 -18H24V-11H20Q8 0 2.5 12.5Q0 15 -2.5 12.5Q-8 0 -20 -11H-24Z", "#fff1d0")


def field(e):
    e.fill(slab(195, 71, 19), "#e0c096", edge="#9c5428", width=5)
    e.fill(slab(195, 66, 18, 2.5), "#fffdf6")


def header(e):
    e.fill(rect(-120, 48, 240, 17), e.linear((0, SHADOW, 0.45), (1, SHADOW, 0)))
    e.fill(rect(-120, -65, 240, 104), e.linear("#4a2a9c", "#7440d0", "#5c2cb4"))
    e.fill(rect(-120, 34, 240, 19), GOLD.outline)
    e.fill(rect(-120, 36.5, 240, 14), e.linear("#fff3a0", "#ffc52e", "#e58a12"))


def gilt_box(e, width, height):
    e.fill(slab(width - 2, height - 8, 40, 4), SHADOW, 0.35)
    e.fill(slab(width - 6, height - 11, 37, -2.5), "#c8700e", edge=GOLD.outline, width=5)
    e.fill(slab(width - 6, height - 16, 37, -5), e.linear("#fff3a0", "#ffc52e", "#f5a820"))
    e.line(slab(width - 11, height - 21, 35, -5), top_light(e), 2)


def moves_box(e):
    gilt_box(e, 150, 140)
    e.fill(slab(122, 104, 27, -4), e.linear("#2c2a94", "#3a4cd0", "#3f86f0"), edge="#1c1654", width=5)
    e.fill(slab(110, 34, 20, -34), e.linear((0, "#fff", 0.28), (1, "#fff", 0.02)))


def goals_frame(e):
    gilt_box(e, 240, 124)
    e.fill(slab(214, 90, 27, -4), e.linear(*CREAM), edge="#a05c1c", width=4)
    e.line(slab(209, 85, 25, -4), "#e8b878", 5, 0.4)


def shelf(e):
    e.fill(slab(298, 86, 40, 3), SHADOW, 0.35)
    e.fill(slab(294, 82, 38, -2), "#5a2a1a", edge="#38160f", width=5)
    e.fill(slab(294, 76, 38, -5), e.linear("#b9703f", "#8d4a2b", "#763c24"))
    e.line(slab(283, 65, 32, -5), "#e8a868", 2, 0.55)


CARDS = {
    "card": (("#fffdf2", "#ffefc8"), "#e8bd80", "#9c6234"),
    "card_gold": (("#fff8c4", "#ffd85e"), "#eb9c1c", "#8a440e"),
    "card_green": (("#f0ffd0", "#b6ea78"), "#62b43a", "#24682a"),
    "card_violet": (("#f0e0ff", "#cbaaf4"), "#9468d4", "#4a2488"),
}

STAGES = {
    "stage": ("#3486ec", "#7fd8ff", "#1a4a9e"),
    "stage_pale": ("#a8defa", "#e2f8ff", "#6aa6d8"),
    "stage_night": ("#453c94", "#6258c0", "#241650"),
}

# Each picture's width, height and borders.
SLICES = {
    panel: (240, 240, (56, 56, 56, 60)),
    inset: (120, 120, (28, 28, 28, 28)),
    pill: (160, 56, (28, 26, 28, 26)),
    pill_dark: (160, 56, (28, 26, 28, 26)),
    tag: (130, 44, (22, 20, 22, 20)),
    ribbon: (420, 110, (110, 0, 110, 0)),
    bar_back: (120, 36, (18, 16, 18, 16)),
    banner: (240, 88, (40, 30, 40, 30)),
    bubble: (160, 120, (36, 36, 36, 36)),
    field: (200, 76, (24, 24, 24, 24)),
    header: (240, 130, (20, 20, 20, 36)),
    moves_box: (150, 140, (48, 48, 48, 52)),
    goals_frame: (240, 124, (44, 44, 44, 48)),
    shelf: (300, 92, (48, 40, 48, 44)),
}


def drawings():
    for motif, (width, height, borders) in SLICES.items():
        yield motif.__name__, paint(motif, width, height, slices=borders)
    for name, (face, lip, edge) in CARDS.items():
        yield name, paint(partial(card, face=face, lip=lip, edge=edge), 140, 140, slices=(30, 30, 30, 34))
    for name, (top, floor, edge) in STAGES.items():
        yield name, paint(partial(stage, top=top, floor=floor, edge=edge), 120, 120, slices=(28, 28, 28, 28))
    for name, material in (("green", GREEN), ("blue", BLUE), ("gold", GOLD), ("red", RED)):
        yield f"bar_{name}", paint(partial(bar_fill, material=material), 120, 36, slices=(18, 16, 18, 16))
    yield "bubble_tail", paint(bubble_tail, 48, 36, trim=False)
