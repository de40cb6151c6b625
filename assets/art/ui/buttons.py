"""Everything that is pressed. Stretched pieces use vertical gradients only."""

from functools import partial

from artkit import BLUE, GOLD, GREEN, NIGHT, ORANGE, RED, SHADOW, TEAL, VIOLET, circle, ellipse, mix
from motifs.easel import paint
from motifs.outlines import slab

BUTTONS = {"green": GREEN, "orange": ORANGE, "red": RED, "blue": BLUE, "violet": VIOLET}
KNOBS = {**BUTTONS, "night": NIGHT, "teal": TEAL}


def candy(e, width, height, radius, material, y=0, lip=10):
    """A glossy slab standing on a dark lip."""
    light, base, shade, dark = material[:4]
    e.fill(slab(width - 4, height - 4, radius, y), mix(shade, dark, 0.18), edge=dark, width=5)
    face_y, face_height = y - lip / 2, height - 4 - lip
    e.fill(slab(width - 4, face_height, radius, face_y), e.linear(light, base, mix(base, shade, 0.5)))
    rim = e.linear((0, "#fff", 0.85), (0.5, light, 0.25), (1, light, 0.8))
    e.line(slab(width - 8, face_height - 4, radius - 2, face_y), rim, 2.5)
    top, band = y - height / 2, face_height * 0.42
    e.fill(slab(width - 20, band, radius - 8, top + 8 + band / 2), e.linear((0, "#fff", 0.42), (1, "#fff", 0.04)))
    e.glint(-width / 2 + 19, top + 15, 6.5, 3.4, opacity=0.95)


def button(e, material, width=200, height=96, lip=10):
    e.fill(slab(width - 3, height - 8, 28, 3.5), SHADOW, 0.3)
    candy(e, width - 2, height - 6, 26, material, -2, lip)


def play_button(e):
    e.fill(slab(298, 132, 46, 4), SHADOW, 0.3)
    e.fill(slab(294, 128, 44, -3), "#c8700e", edge=GOLD.outline, width=5)
    e.fill(slab(294, 122, 44, -6), e.linear("#fff3a0", "#ffc52e", "#f0a01c"))
    e.line(slab(289, 117, 42, -6), e.linear((0, "#fff", 0.9), (0.6, "#fff3a0", 0.2)), 2)
    candy(e, 272, 106, 32, GREEN, -5, 11)


def knob(e, material):
    light, base, shade, dark = material[:4]
    e.fill(circle(0.5, 3, 46), SHADOW, 0.4, blur=1)
    e.piece(circle(0, 0, 44.5), GOLD, 4.5, "s")
    e.fill(circle(0, 0, 35.5), e.radial(mix(light, base, 0.3), base, shade, centre=(0.5, 0.72), radius=0.72),
           edge=dark, width=4.5)
    e.fill("M-31 -7C-27 -42 27 -42 31 -7Q0 -18 -31 -7Z", e.linear((0, "#fff", 0.5), (1, "#fff", 0.06)))
    e.line("M-35 -22Q-27 -35 -14 -39", "#fff", 2.4, 0.9)


def badge(e, material):
    light, base, shade, dark = material[:4]
    e.fill(circle(0, 0, 20), "#fffdf2", edge=dark, width=3.5)
    e.fill(circle(0, 0, 17.5), e.linear(mix(light, base, 0.3), base, shade))
    e.fill(ellipse(0, -9, 11, 6.5), e.linear((0, "#fff", 0.5), (1, "#fff", 0.05)))


def tab(e, face, edge, drop):
    def outline(inset):
        x, top, r = 88 - inset, -40 + drop + inset, 26 - inset
        return f"M{-x} 46V{top + r}q0 {-r} {r} {-r}H{x - r}q{r} 0 {r} {r}V46Z"

    e.fill(outline(0), e.linear(*face), edge=edge, width=4)
    e.line(outline(2.5), e.linear((0, "#fff", 0.7), (0.8, "#fff", 0)), 2.5)


def drawings():
    for name, material in BUTTONS.items():
        yield f"button_{name}", paint(partial(button, material=material), 200, 96, slices=(34, 30, 34, 34))
    yield "button_menu", paint(partial(button, material=BLUE, width=124, height=128, lip=12), 124, 128,
                               slices=(34, 34, 34, 40))
    yield "button_play", paint(play_button, 300, 140, slices=(52, 50, 52, 56))
    for name, material in KNOBS.items():
        yield f"round_{name}", paint(partial(knob, material=material), 100, 100, scale=1.8, trim=False)
    yield "badge", paint(partial(badge, material=RED), 44, 44, scale=2, trim=False)
    yield "badge_green", paint(partial(badge, material=GREEN), 44, 44, scale=2, trim=False)
    for name, face, edge, drop in (("tab_on", ("#fff3a0", "#ffc52e", "#ff9f24"), "#7a3a0c", 0),
                                   ("tab_off", ("#8f76d8", "#6a54b8", "#4a3690"), "#241650", 5)):
        yield name, paint(partial(tab, face=face, edge=edge, drop=drop), 180, 84, slices=(32, 32, 32, 12))
