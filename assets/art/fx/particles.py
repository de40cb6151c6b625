"""White particles. The engine tints them, so their shading is a pale lilac that multiplies well."""

from artkit import circle, ellipse, polygon, rect
from artkit import star as star_outline
from motifs.easel import ACROSS, SLANT, paint
from motifs.outlines import FLAME, HEART, LEAF, lobes, polar, ring_of_lobes, slab, twinkle

WHITE, PALE, SHADE = "#fff", "#e4e0f0", "#b4aed0"


def solid(e, path):
    e.fill(path, e.linear(WHITE, WHITE, PALE, **SLANT))


def spark(e):
    e.light(0, 0, 22, WHITE, 0.8)
    e.fill(twinkle(0, 0, 31), WHITE)
    with e.at(turn=45):
        e.fill(twinkle(0, 0, 14), WHITE, 0.8)


def star(e):
    """Its warm edge takes a darker tone of the tint, which keeps it in sight over a pale floor."""
    e.fill(star_outline(0, 2, 30, rounding=4), WHITE, edge="#c88c78", width=5)


def glow(e):
    e.light(0, 0, 32, WHITE)


def puff(e):
    outline = ring_of_lobes(17, 15, 7, 11.5)
    e.fill(outline, "#d8d4ec")
    with e.clipped(outline), e.at(-2.5, -4):
        e.fill(outline, WHITE, blur=1.2)


def smoke(e):
    e.fill(lobes([(-9, 4, 14), (7, -7, 15), (11, 9, 11), (-7, -10, 10)]), WHITE, 0.85, blur=3.5)


def bubble(e):
    e.fill(circle(0, 0, 28), e.radial((0.6, WHITE, 0.08), (1, WHITE, 0.55)))
    e.line(circle(0, 0, 28), WHITE, 2.5)
    e.glint(-11, -14, 8)


def heart(e):
    with e.at(scale=0.68):
        solid(e, HEART)


def flame(e):
    with e.at(scale=0.62):
        e.fill(FLAME, e.linear((0, WHITE, 0.55), (0.6, WHITE)), blur=1.5)


def zzz(e):
    for x, y, scale in ((-11, 11, 1), (17, -16, 0.6)):
        with e.placed(x, y, scale, -10):
            e.line("M-12 -13H12L-12 13H12", "#5f5488", 12)
            e.line("M-12 -13H12L-12 13H12", WHITE, 7)


def note(e):
    e.fill(ellipse(-15, 19, 11, 8.5) + ellipse(15, 13, 11, 8.5) + "M-9 19V-20L26 -28V13H21V-15L-4 -9V19Z", WHITE)


def shard(e):
    e.fill("M-3 -22L15 -4L6 22L-14 6Z", PALE)
    e.fill("M-3 -22L1 1L-14 6Z", WHITE)
    e.fill("M15 -4L6 22L1 1Z", SHADE)


def splinter(e):
    solid(e, "M-6 -18L-2 -14L1 -23L6 -15L5 20L1 15L-2 23L-6 14Z")
    e.line("M2 -10V10M-2.5 -4V13", SHADE, 1.3)


def leaf(e):
    solid(e, LEAF)
    e.line("M0 22V-14M0 8L-7 0M0 1L7 -7", SHADE, 1.6)


def drop(e):
    e.fill("M0 -22C5 -10 14 -2 14 8A14 14 0 0 1 -14 8C-14 -2 -5 -10 0 -22Z", e.linear(WHITE, PALE, SHADE, **SLANT))
    e.glint(-6, 4, 5, 2.5, -65, 1)


def confetti(e):
    e.fill("M-9 -20Q0 -17 11 -20Q5 0 10 19Q0 22 -10 19Q-15 0 -9 -20Z", e.linear(WHITE, PALE, WHITE))


def scrap(e):
    solid(e, "M-18 -13L-4 -18L2 -13L16 -17L13 -3L19 10L5 13L-1 19L-15 13L-12 1Z")
    e.fill("M19 10L5 13L9 3Z", SHADE)


def feather(e):
    solid(e, "M6 -23C14 -8 10 8 -3 16C-10 10 -12 2 -9 -4L-4 -1L-7 -9Q-3 -18 6 -23Z")
    e.line("M-5 23Q2 4 4 -14", SHADE, 1.6)


def chip(e):
    e.fill(polygon([(-16, -8), (-2, -18), (16, -10), (18, 8), (2, 17), (-14, 11)], 3), SHADE)
    e.fill(polygon([(-16, -8), (-2, -18), (16, -10), (8, 4), (-13, 7)], 3), WHITE)


def link(e):
    e.line(slab(20, 36, 10), SHADE, 7)
    with e.at(-0.7, -0.7):
        e.line(slab(20, 36, 10), WHITE, 4)


def ring(e):
    e.line(circle(0, 0, 55), WHITE, 8, 0.6, blur=2.5)
    e.line(circle(0, 0, 55), WHITE, 4)


def shockwave(e):
    e.fill(circle(0, 0, 63), e.radial((0.5, WHITE, 0), (0.82, WHITE, 0.4), (0.93, WHITE), (1, WHITE, 0)))


def flash(e):
    e.light(0, 0, 56, WHITE)
    spikes = [polar((63, 13, 40, 13)[step % 4], step * 15) for step in range(24)]
    e.fill(polygon(spikes), e.radial((0.3, WHITE), (1, WHITE, 0.3)))


def swirl(e):
    for step in range(4):
        with e.at(turn=step * 90):
            e.fill("M0 -8C26 -20 52 6 34 50C66 6 36 -36 0 -8Z", e.linear((0, WHITE), (1, WHITE, 0.35)))


def rune_circle(e):
    e.line(circle(0, 0, 60) + circle(0, 0, 47), WHITE, 2)
    e.line(star_outline(0, 0, 46, 0.72, 8) + circle(0, 0, 22), WHITE, 1.6, 0.85)
    for step in range(16):
        x, y = polar(53.5, step * 22.5)
        e.fill(circle(x, y, 1.8) if step % 2 else twinkle(x, y, 5.5, 0.25), WHITE)


def streak(e):
    e.fill("M-62 0L48 -10A10 10 0 0 1 48 10Z", e.linear((0, WHITE, 0), (0.85, WHITE), **ACROSS), blur=1.5)


def beam(e):
    e.fill(rect(-64, -32, 128, 64), e.linear((0, WHITE, 0), (0.3, WHITE, 0.35), (0.43, WHITE), (0.57, WHITE),
                                            (0.7, WHITE, 0.35), (1, WHITE, 0)))


SIZES = {
    (64, 64): (spark, star, glow, puff, smoke, bubble, heart, flame, zzz, note),
    (48, 48): (shard, splinter, leaf, drop, confetti, scrap, feather, chip, link),
    (128, 128): (ring, shockwave, flash, swirl, rune_circle),
    (128, 32): (streak,),
    (128, 64): (beam,),
}


def drawings():
    for (width, height), motifs in SIZES.items():
        for motif in motifs:
            yield motif.__name__, paint(motif, width, height, scale=2, trim=False)
