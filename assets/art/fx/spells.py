"""The coloured effects of spells and power-ups."""

from artkit import BLUE, GOLD, PINK, WHITE, circle, polygon, polyline, star
from motifs import dragon, magic
from motifs.easel import ACROSS, paint
from motifs.outlines import polar, ring_of_lobes
from motifs.treasure import gold_star


def lightning(e):
    trunk = [(14, -480), (-22, -392), (24, -356), (-30, -250), (26, -214), (-18, -118), (16, -92), (0, 0)]
    forks = polyline([(24, -356), (52, -318), (42, -290), (62, -256)]) + polyline([(-30, -250), (-56, -206),
                                                                                   (-44, -186), (-62, -146)])
    for colour, width, blur in (("#6a5cff", 26, 7), ("#5fdcff", 16, 1.5), (WHITE, 8, 0)):
        e.line(polyline(trunk), colour, width, blur=blur)
        e.line(forks, colour, width * 0.45, blur=blur)
    e.light(0, 0, 40, "#9be8ff")
    e.fill(star(0, 0, 36, 0.3, 8), WHITE)


def fireball(e):
    e.light(-6, 0, 58, "#ffb020", 0.9)
    e.put(magic.fireball, scale=1.25)
    e.fill(circle(-140, -30, 4) + circle(-128, 34, 5) + circle(-152, 8, 3), "#ffb020")


def fire(e):
    magic.fire(e, outline=0)


def explosion(e):
    e.light(0, 0, 128, "#ff9422")
    e.fill(polygon([polar((124, 62, 100, 62)[step % 4], step * 11.25) for step in range(32)]),
           e.radial((0.5, "#fff3a0"), (1, "#ff9422")))
    for radius, lobe, inner, outer in ((62, 26, "#ff9422", "#ee3a34"), (44, 21, "#ffd84a", "#ffa224"),
                                       (24, 16, WHITE, "#fff3a0")):
        e.fill(ring_of_lobes(radius, radius, 9, lobe).at(turn=radius), e.radial((0.55, inner), (1, outer)))


def shooting_star(e):
    for x, length, width, material in ((-24, 190, 18, PINK), (24, 200, 18, BLUE), (0, 240, 26, GOLD)):
        e.fill([(x - width, 0), (x * 0.5, -length), (x + width, 0)],
               e.linear((0, material.base, 0), (0.6, material.base, 0.8), (1, WHITE)))
    e.light(0, 0, 60, "#fff3a0")
    e.put(gold_star, turn=10)
    for x, y, radius in ((-30, -92, 12), (28, -134, 10), (-10, -180, 8)):
        e.shine(x, y, radius)


def rocket(e):
    for half, colour in ((22, "#38c8ff"), (10, WHITE)):
        e.fill([(-116, 0), (-8, -half), (-8, half)], e.linear((0, colour, 0), (0.8, colour), **ACROSS))
    head = polygon([(-32, -10), (-8, -11), (-12, -28), (26, 0), (-12, 28), (-8, 11), (-32, 10)], 3)
    e.line(head, WHITE, 10)
    e.piece(head, GOLD, size="s")
    e.fill(polygon([(-1, -11), (14, 0), (-1, 11)], 2), BLUE)


def _bands(e, radius, width, y):
    for step, material in enumerate(magic.RAINBOW[:7]):
        e.line(circle(0, y, radius - step * width), material.tone(0.2), width + 0.6)


def rainbow(e):
    with e.clipped("M-200 -105H200V72H-200Z"):
        _bands(e, 170, 12, 72)
    for _ in e.both_sides():
        e.fill(ring_of_lobes(42, 12, 8, 19, 134, 68), e.linear(WHITE, WHITE, "#d4d0f4"))


def rainbow_ring(e):
    with e.group(filter=e.blur(2), opacity=0.9):
        _bands(e, 118, 5, 0)
    for step in range(8):
        e.shine(*polar(104, step * 45 + 10), 9 + step % 2 * 6)


def drawings():
    yield "lightning", paint(lightning, 160, 540, (-80, -500), scale=1)
    yield "fireball", paint(fireball, 220, 120, (-160, -60))
    yield "fire", paint(fire, 80, 100)
    yield "explosion", paint(explosion, 256, 256)
    yield "dragon", paint(dragon.flying, 270, 200)
    yield "shooting_star", paint(shooting_star, 120, 300, (-60, -240))
    yield "rocket", paint(rocket, 150, 70, (-116, -35))
    yield "rainbow", paint(rainbow, 400, 210, scale=1)
    yield "rainbow_ring", paint(rainbow_ring, 256, 256, scale=1)
