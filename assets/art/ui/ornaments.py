"""What stands behind and between the widgets."""

from artkit import BLUE, GOLD, GREEN, ORANGE, RED, circle, polygon, star
from motifs.easel import paint
from motifs.outlines import LEAF, lobes, polar, rhombus, slab, twinkle
from motifs.treasure import crown, gold_star


def sticker(e):
    with e.lifted(2):
        e.piece(star(0, 0, 51, 0.8, 12, 4), RED, size="m")
    e.line(circle(0, 0, 34), "#ffd45a", 2, dash="4 5")


def divider(e):
    for _ in e.both_sides():
        e.fill("M26 -2.5L158 0L26 2.5Z", "#cf9c62")
        e.fill(circle(19, 0, 3.5), "#cf9c62")
    e.piece(rhombus(0, 0, 10, 8, 2), GOLD, 3, "s")


def page(e):
    """Quilted wallpaper, quiet enough for cards to stand on."""
    e.fill(slab(720, 1280), e.linear("#6f4cc8", "#5a3cb0", "#3a2680"))
    e.light(0, -160, 640, "#c89cff", 0.4)
    for row in range(-8, 9):
        for column in range(-3, 4):
            x, y = column * 144 + row % 2 * 72, row * 92
            if row % 2:
                e.fill(twinkle(x, y, 16, 0.22), "#fff", 0.1)
            else:
                e.fill(rhombus(x, y, 72, 92), "#fff", 0.035)


def bunting(e):
    """One swag of pennants. Its cord ends at the top corners, so that swags hang end to end."""
    e.line("M-120 -34Q0 18 120 -34", GOLD.outline, 5)
    e.line("M-120 -34Q0 18 120 -34", GOLD.base, 2.5)
    for step, material in enumerate((BLUE, GOLD, GREEN, ORANGE, BLUE)):
        x = 44 * (step - 2)
        with e.at(x, -8 - 26 * (x / 120) ** 2, turn=-x / 5):
            e.piece("M-17 0H17Q10 22 0 39Q-10 22 -17 0Z", material, 3.5, "s")
    for side in (-1, 1):
        e.bead(120 * side, -34, 5, GOLD)


def rays(e):
    spreads = [(step * 22.5, 3.6 if step % 2 else 5.6) for step in range(16)]
    beams = sum(polygon([(0, 0), polar(252, angle - half), polar(252, angle + half)]) for angle, half in spreads)
    e.fill(beams, e.radial((0, "#fff"), (0.4, "#fff", 0.6), (1, "#fff", 0)), blur=1.5)
    e.light(0, 0, 150, "#fff", 0.9)


def curtain_cloud(e):
    banks = (
        ([(-235, 10, 105), (-130, -85, 110), (20, -100, 118), (160, -60, 105), (250, 25, 92), (0, 30, 150)], "#d2d2f8"),
        ([(-250, 70, 85), (-140, 20, 100), (-10, 10, 92), (115, 35, 100), (235, 85, 88)], "#cccdf6"),
        ([(-175, 130, 72), (-65, 120, 96), (65, 132, 82), (165, 140, 62)], "#cfd0f6"),
    )
    for circles, shade in banks:
        outline = lobes(circles)
        with e.group(filter=e.blur(1.5)):
            e.fill(outline, e.linear((0, "#fff"), (0.25, "#fff"), (0.7, shade)))
        with e.clipped(outline):
            for x, y, r in circles:
                e.light(x - r * 0.2, y - r * 0.4, r, "#fff")


def victory(e):
    """A crowned star in a laurel wreath."""
    for _ in e.both_sides():
        for step in range(7):
            angle = 168 - step * 17
            for radius, lean in ((166, -48), (136, -118)):
                e.piece(LEAF.at(*polar(radius, angle, 0, -8), 1.45 - step * 0.06, angle + lean), GREEN, 5)
    for x, y, scale, turn in ((-98, 52, 1.15, -18), (98, 52, 1.15, 18), (0, 30, 1.9, 0)):
        e.put(gold_star, x, y, scale, turn)
    e.put(crown, 0, -98, 1.3)
    for x, y, radius in ((-92, -122, 16), (96, -108, 12)):
        e.shine(x, y, radius)


def drawings():
    yield "victory", paint(victory, 420, 380)
    yield "sticker", paint(sticker, 116, 116)
    yield "divider", paint(divider, 320, 20, trim=False)
    yield "page", paint(page, 720, 1280, scale=0.6, trim=False)
    yield "bunting", paint(bunting, 256, 84, trim=False)
    yield "rays", paint(rays, 512, 512, scale=0.8, trim=False)
    yield "curtain_cloud", paint(curtain_cloud, 700, 450, scale=0.8)
