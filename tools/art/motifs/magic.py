"""Power-ups and spells."""

from artkit import (BLUE, CREAM, GOLD, GREEN, NAVY, NIGHT, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, circle, ellipse,
                    path, polygon, rect, star, taper)

from . import dragon
from .easel import ACROSS
from .outlines import BOLT, FLAME, polar
from .treasure import gold_star

RAINBOW = (RED, ORANGE, GOLD, GREEN, TEAL, BLUE, VIOLET, PINK)


def _halo(e, shape):
    """Only power-ups wear this, so that they stand out on the violet board."""
    e.line(shape, "#38c8ff", 16, 0.95, blur=2.5)
    e.line(shape, WHITE, 10)


def _arrows(e, turns, arm, inlay, jewel, halo):
    outline = polygon([point for turn in turns for point in polygon(arm).at(turn=turn).points()], 3)
    if halo:
        _halo(e, outline)
    e.piece(outline, GOLD, size="s")
    for turn in turns:
        e.fill(polygon(inlay, 1.5).at(turn=turn), jewel, edge=GOLD.light, width=2)
    e.fill(circle(0, 0, 15), GOLD, edge=GOLD.outline, width=3)
    e.bead(0, 0, 11, jewel)


def line_power(e, upright=False, halo=True):
    arm = [(20, -11), (17, -29), (47, 0), (17, 29), (20, 11)]
    _arrows(e, (90, 270) if upright else (0, 180), arm, [(25, -12), (38, 0), (25, 12)], RED if upright else BLUE, halo)


def cross_power(e):
    arm = [(8, -8), (27, -7), (25, -18), (46, 0), (25, 18), (27, 7)]
    _arrows(e, (0, 90, 180, 270), arm, [(31, -6), (39, 0), (31, 6)], TEAL, True)


def bomb(e, halo=True):
    ball = circle(-1, 6, 35)
    if halo:
        _halo(e, ball)
    e.tube("M15 -27Q20 -41 31 -34", CREAM, 4, 4)
    e.piece(rect(-11, -39, 24, 16, 4).at(turn=28), GOLD)
    e.fill(ball, e.radial("#9a98dc", "#443a84", "#1c1440", centre=(0.35, 0.28), radius=0.75), edge=NIGHT.outline,
           width=5)
    with e.clipped(ball):
        e.light(14, 36, 30, "#ff7a3a", 0.9, 0.6)
    e.piece(star(0, 10, 21, 0.55, 8, 1.5), ORANGE, 3)
    e.fill(circle(0, 10, 6.5), "#fff6b0")
    e.glint(-17, -14, 10, 5)
    e.light(34, -35, 19, "#ffb020")
    e.fill(star(34, -35, 14, 0.45, 7), "#ff7a1e")
    e.fill(star(34, -35, 9, 0.45, 7), "#fff6b0")


def colour_bomb(e):
    rim = star(0, 0, 45, 0.82, 12, 3)
    _halo(e, rim)
    e.piece(rim, GOLD, 4, "s")
    e.fill(circle(0, 0, 34), "#4a1450")
    with e.clipped(circle(0, 0, 32)):
        for step, material in enumerate(RAINBOW):
            with e.at(turn=step * 45):
                e.fill([(0, 0), polar(40, 0), polar(40, 45)], material.base)
                e.fill([polar(18, 0), polar(32, 22.5), polar(18, 45)], material.light, 0.6, stroke=WHITE, width=0.8)
                e.fill([(0, 0), polar(18, 0), polar(18, 45)], WHITE, 0.28)
        e.fill(circle(0, 0, 32), e.radial((0.6, NAVY.outline, 0), (1, NAVY.outline, 0.45), centre=(0.4, 0.36),
                                          radius=0.66))
    e.glint(-14, -20, 9, 4)
    e.shine(0, 0, 17)


def fire(e, outline=5):
    e.piece(FLAME, ORANGE._replace(light="#ffb030", base="#ff7a1e", shade="#ee3a24"), outline)
    e.fill(FLAME.at(0, 13, 0.62), e.linear("#ffd23c", "#fff3a0"))
    e.fill(ellipse(0, 27, 10, 10), "#fffef0")


def fireball(e):
    """The ball is at the origin and flies to the right."""
    tail = ("M4 -34C-20 -40 -40 -30 -66 -38Q-58 -26 -46 -22C-66 -20 -84 -10 -108 -10Q-88 4 -64 6Q-72 16 -88 22"
            "Q-62 28 -44 22Q-46 30 -56 37C-30 34 -16 38 4 34A34 34 0 0 0 4 -34Z")
    e.fill(tail, e.linear("#ee2f4b", "#ff6a1e", "#ff9422", **ACROSS), edge=RED.outline, width=5)
    with e.at(5, 0, (0.72, 0.76)):
        e.fill(tail, e.linear("#ff9f24", "#ffe04a", **ACROSS))
    e.fill(circle(8, 0, 21), e.radial((0.5, WHITE), (1, "#fff3a0")))


def spell_shuffle(e):
    for turn, material in ((0, CREAM), (180, GOLD)):
        with e.at(turn=turn, scale=1.12):
            e.piece("M-38 -4C-36 -30 -8 -41 12 -31L17 -42L39 -10L0 -5L5 -15C-8 -21 -19 -15 -21 -4Z", material, size="s")


def spell_lightning(e):
    e.piece(BOLT.at(scale=(1.15, 1)), GOLD, 6)
    e.line("M0 -38L-21 2", WHITE, 3, 0.8)
    e.shine(30, 22, 10)
    e.shine(-30, -26, 7)


def spell_dragon(e):
    with e.placed(-6, -9, 0.64, -8), e.at(flip=True):
        dragon.head(e)
    breath = path("M0 -3C12 -6 22 -16 38 -15L33 -8Q42 -8 50 -1Q42 2 37 4L44 14C26 18 14 7 0 4Z").at(3, 13, 1.05, 30)
    e.fill(breath, e.linear("#ff9422", "#ee3a24", **ACROSS), edge=RED.outline, width=4)
    e.fill(breath.at(1.5, 4.6, 0.66), "#ffe04a")


def spell_star(e):
    for spine, material in (("M-22 4Q-8 -32 26 -44", PINK), ("M-2 24Q12 -6 44 -16", BLUE),
                            ("M-12 14Q4 -24 44 -36", CREAM)):
        e.piece(taper(spine, 24, 15, 5), material, 4, "s")
    e.put(gold_star, -12, 12, 0.74, -12)
    e.shine(36, 14, 9)


def spell_fireball(e):
    e.put(fireball, -14, 15, 0.72, 132)


SPELLS = (spell_shuffle, spell_lightning, spell_dragon, spell_star, spell_fireball)
