"""The first screen and the game's emblems."""

from artkit import BLUE, GOLD, GREEN, RED, VIOLET, WHITE, circle, ellipse, mix, polygon, rect, symmetric
from motifs import dragon, magic
from motifs import scenery as s
from motifs.crystals import cluster, crystal
from motifs.easel import ACROSS, paint
from motifs.outlines import LEAF, polar, ring_of_lobes, slab
from motifs.treasure import crown

LEAVES = ("#d0f870", "#5fc040", "#23805a")
BLOSSOM = ("#ffe4ec", "#ff9cc0", "#c8589c")
WALLS = ("#fff8e4", "#f4d4a4", "#a880a4")
ROOFS = ("#8ca4ff", "#4a58d8", "#302c98")
# Under the island, far to near: each rank's tones and its crags as (x, half width, foot).
CRAGS = (
    ("#9078b8", "#584890", ((-92, 64, 262), (104, 58, 246), (8, 76, 316))),
    ("#b08898", "#70508c", ((-204, 58, 168), (212, 62, 160), (-112, 76, 212), (126, 60, 192), (14, 82, 236))),
    ("#d89c6c", "#8c5460", ((-288, 50, 92), (284, 56, 98), (-200, 66, 132), (196, 52, 122), (-96, 50, 128),
                            (104, 68, 152),
                            (-10, 60, 142))),
)


def _sunburst(e, y, radius, opacity):
    beams = sum(polygon([(0, y), polar(radius, angle - 5, 0, y), polar(radius, angle + 5, 0, y)])
                for angle in range(0, 360, 20))
    e.fill(beams, e.radial((0, WHITE, opacity), (1, WHITE, 0)))


def _island(e):
    """A floating rock whose lawn is 700 wide and centred on the origin."""
    for lit, shade, crags in CRAGS:
        for x, half, foot in crags:
            lean = -x * 0.09
            crag = polygon([(x - half, 0), (x + half, 0), (x + half * 0.92 + lean, foot * 0.72),
                            (x + half * 0.45 + lean, foot),
                            (x - half * 0.5 + lean, foot - 14), (x - half * 0.95 + lean, foot * 0.6)], 18)
            e.fill(crag, e.linear((0.2, lit), (0.64, mix(lit, shade, 0.35)), (0.68, shade), **ACROSS),
                   edge=mix(shade, "#2a1245", 0.35), width=4)
            e.line(f"M{x - half * 0.5 + lean:.0f} {foot - 42}l28 6l14 -4m-22 18l22 2", shade, 3, 0.7)
    for x, length in ((-250, 90), (-90, 120), (170, 110)):
        e.line(f"M{x} 60q-10 {length / 2} 2 {length + 30}", "#23805a", 4)
        e.fill(sum(LEAF.at(x - 3 + (-7, 7)[step % 2], 96 + step * 13, 0.36, (-130, 130)[step % 2])
                   for step in range(length // 14)), "#58b840")
    e.fill(ring_of_lobes(336, 66, 46, 22, 0, 10), "#349c44", edge="#1c6440", width=4)
    e.fill(ellipse(0, 0, 352, 74), e.linear("#78cc48", "#b4ec58"))


def _waterfall(e):
    e.fill(ellipse(232, 34, 62, 17), e.linear("#48b4f8", "#a8ecff"), edge="#e8fcff", width=4)
    e.fill("M222 42H274Q292 60 292 130L298 470H232L236 130Q236 66 222 42Z",
           e.linear((0, "#a8ecff"), (0.4, "#78ccff"), (1, WHITE, 0.2)))
    e.line("M248 70Q252 120 250 190M270 80Q278 140 276 250M258 220V340M284 290V380", WHITE, 4, 0.7)


def scene(e):
    s.band(e, s.TOP, s.BOTTOM, "#2c5ce0", "#40a0f8", "#a0e0ff", "#ffe8d8", "#e0b8f0")
    _sunburst(e, 90, 1000, 0.5)
    e.light(0, 90, 520, "#fff8d0", 0.9)
    s.stars(e, -560, 26)
    with e.group(opacity=0.5, filter=e.blur(4)), e.clipped(rect(s.LEFT, -400, s.WIDTH, 760)):
        for step, material in enumerate(magic.RAINBOW[:7]):
            e.line(circle(0, 300, 470 - step * 15), material.tone(0.3), 16)
    for x, y, scale in ((-380, -640, 1.3), (390, -690, 1.1), (420, -250, 1.2), (-420, -190, 1)):
        s.cloud(e, x, y, scale, WHITE, "#b8d4fc", 0.9)
    for x, y, scale in ((-400, 330, 2.2), (400, 310, 2.3), (-200, 470, 2.4), (240, 490, 2.4), (-420, 620, 2.6),
                        (440, 640, 2.6)):
        s.cloud(e, x, y, scale, "#fff8f4", "#e0b8e8")
    with e.placed(-380, 40, 0.2):
        _island(e)
        e.put(cluster, 0, -150, 4, stone=VIOLET)
    with e.placed(0, 350):
        _island(e)
        for x, foot, height, tones in ((-290, -10, 190, BLOSSOM), (292, -14, 200, LEAVES)):
            s.tree(e, x, foot, height, tones)
        e.fill(ellipse(14, 2, 270, 26), "#23805a", 0.45, blur=6)
        e.fill("M-26 0H26Q30 40 62 72Q0 78 -54 73Q-24 40 -26 0Z", e.linear("#fff0c8", "#f0cc98"))
        e.put(s.castle, 0, 4, 1.72, wall=WALLS, roof=ROOFS)
        for x, y, radius in ((-232, 8, 42), (-150, 10, 34), (-70, 8, 26), (74, 8, 26), (160, 8, 32)):
            s.foliage(e, x, y, radius, LEAVES)
        for index, (x, y, _) in enumerate(s.scatter(5, 26, 32, 54, -250, 160)):
            if abs(x) > 60:
                e.fill(ring_of_lobes(3.4, 3, 5, 2.8, x, y), (WHITE, "#ff8fb0", "#ffe070")[index % 3])
        _waterfall(e)
        e.put(dragon.hatchling, -168, 14, 1.05)
    for x, y, scale in ((-330, 780, 2.6), (340, 790, 2.7), (0, 890, 2.8)):
        s.cloud(e, x, y, scale, WHITE, "#b8a8f0")
    e.put(dragon.flying, -236, -108, 0.72, -12)
    for x, y, scale, colour in ((250, -150, 0.6, "red"), (312, -60, 0.46, "yellow"), (182, -206, 0.4, "green")):
        e.light(x, y, 90 * scale, WHITE, 0.8)
        e.put(crystal, x, y, scale, 14, colour=colour)
    s.fireflies(e, "#fff8d0", 22)


def crest(e):
    with e.lifted(7):
        for _ in e.both_sides():
            with e.at(78, -44, 1.75, -10):
                dragon.wing(e, GOLD, VIOLET)
        shield = symmetric("M0 -122Q56 -92 122 -104C134 40 100 140 0 186")
        e.piece(shield, GOLD, 7, "m")
        e.piece(shield.at(0, 3, 0.88), RED.shifted(-0.2), 4)
        e.put(crown, 0, -146, 1.05)
        for x, y, scale, turn, colour in ((-66, -44, 0.62, -16, "green"), (66, -44, 0.62, 16, "yellow"),
                                          (0, -54, 0.85, 0, "blue")):
            e.put(crystal, x, y, scale, turn, colour=colour)
        plaque = symmetric("M0 -14Q140 -14 268 -4Q272 20 294 28Q318 60 294 92Q272 100 268 124Q140 134 0 134")
        e.piece(plaque, GOLD, 7, "m")
        field = plaque.at(0, 9.5, (0.955, 0.84))
        e.fill(field, e.linear("#7a48d8", "#4a28a4", "#33197c"), edge=GOLD.outline, width=5)
        with e.clipped(field):
            e.light(0, 110, 260, "#c88cff", 0.55, 0.35)
            e.fill(ellipse(0, -10, 330, 56), WHITE, 0.12)
        for x in (-272, 272):
            e.bead(x, 60, 10, BLUE)
        e.put(crystal, 0, 146, 0.5, colour="violet")
    for x, y, radius in ((-262, -2, 18), (236, 126, 14), (48, -176, 13)):
        e.shine(x, y, radius)


def app_icon(e):
    tile = slab(244, 244, 54)
    e.fill(tile, e.linear("#3a78f0", "#78d0ff"))
    with e.clipped(tile):
        _sunburst(e, 10, 220, 0.8)
        e.put(s.castle, 44, 96, 0.68, wall=WALLS, roof=ROOFS)
        e.fill(ellipse(10, 140, 170, 52), GREEN)
        with e.lifted(5):
            with e.placed(-34, 44, 1.55), e.at(flip=True):
                dragon.hatchling(e)
            e.put(crystal, 76, 78, 0.7, 14, colour="red")
    e.tube(slab(240, 240, 52), GOLD, 9)


def drawings():
    yield "scene", paint(scene, s.WIDTH, s.HEIGHT, scale=1, trim=False)
    yield "crest", paint(crest, 660, 400, trim=False)
    yield "app_icon", paint(app_icon, 256, 256, scale=1, trim=False)
