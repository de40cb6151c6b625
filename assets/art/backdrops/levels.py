"""The scenes behind the board.

The board hides their middle and the panels their ends: what matters lies from y = -490 to -330 and from 340 to 510.
"""

import math

from artkit import BLUE, GREEN, RED, WHITE, circle, ellipse, mix, path, rect, smooth, taper
from motifs import scenery as s
from motifs import treasure as riches
from motifs import vault
from motifs.crystals import ROSE, cluster
from motifs.easel import ACROSS, SLANT, paint
from motifs.outlines import LEAF, arch, lobes


def meadow(e):
    leaves = ("#7cc47a", "#2f8468", "#1c4a5c")
    s.band(e, s.TOP, -280, "#5a48c0", "#a070d0", "#f59ab8", "#ffd8a0")
    e.light(0, -380, 420, "#fff0c0", 0.8, 0.6)
    for x, y, scale in ((-230, -570, 0.9), (250, -540, 1), (-60, -650, 0.6)):
        s.cloud(e, x, y, scale, "#ffe0e0", "#eea0c8", 0.8)
    for x, width, height in ((-400, 420, 170), (390, 460, 190), (-220, 380, 150), (230, 360, 130)):
        s.mountain(e, x, -340, width, height, "#d8a0d4", "#9a70c8", "#ffe0e4")
    s.hill(e, (-390, -365, -345, -370, -395), "#8a6cc8", "#7a68b8", 100)
    s.pines(e, -320, 100, "#44569c", 170)
    e.put(s.castle, 0, -345, 0.56, wall=("#fbe0ec", "#d8aee0", "#9070c8"), roof=("#f080b0", "#c8589c", "#70389c"))
    s.hill(e, (-290, -325, -352, -325, -290), "#84c884", "#509c74", 220)
    s.downs(e, "#84c884", "#1c6058", leaves)
    s.tufts(e, -280, "#9ad890")
    s.road(e, -350, "#f8e4b0", "#806878", "#f0d8b0")
    s.flowers(e, -200, ("#ffd0e0", WHITE, "#d0b0ff"), 170, 130)
    s.great_trunks(e, "#5c3460", "#2c1840")
    for x in (-310, 310):
        s.lantern(e, x, -440, 240)
    s.canopy(e, leaves)
    s.undergrowth(e, leaves)
    for x, y, scale in ((-250, 470, 1.5), (-195, 488, 0.9), (262, 474, 1.3), (310, 490, 0.7)):
        s.toadstool(e, x, y, scale, "#4fe0e0")
    s.fireflies(e, "#ffe890")


def _toadstool_house(e, cap):
    e.fill("M-34 -84Q-30 -40 -44 0Q0 14 44 0Q30 -40 34 -84Z", e.linear("#fff6dc", "#e0c49c", **ACROSS), edge="#8a6858",
           width=3)
    e.fill(arch(-8, 5, 28, 44), "#b4693a", edge="#6a3420", width=4)
    e.light(20, -50, 30, s.LAMPLIGHT)
    e.fill(circle(20, -50, 8), "#ffd860", edge="#6a3420", width=4)
    e.fill("M-84 -76C-80 -160 80 -160 84 -76Q0 -54 -84 -76Z", e.linear(mix(cap, WHITE, 0.3), cap),
           edge=mix(cap, "#2a1245", 0.5), width=3)
    e.fill(lobes([(-46, -94, 11), (-8, -118, 12), (40, -100, 13), (2, -84, 7), (68, -82, 5)]), WHITE, 0.92)


def _footbridge(e):
    deck = "M-210 40Q0 -70 210 40"
    e.line("M-190 62Q0 40 190 62", "#1c6088", 26, 0.35, blur=6)
    for rise, tone in ((-22, "#8a5434"), (0, "#c8844c")):
        posts = "".join(f"M{x} {rise - 15 + x * x / 800:.0f}v-52" for x in range(-190, 191, 76))
        for colour, width in (("#4f2c24", 14), (tone, 9)):
            e.line(path(posts) + path(deck).at(0, rise - 46), colour, width)
        if rise:
            e.line(path(deck).at(0, -6), "#4f2c24", 40)
            e.fill(path(deck).at(0, -6), "none", stroke="#e8b070", width=34, stroke_dasharray="22 3",
                   stroke_linecap="butt")


def forest(e):
    """A waterfall in a glade, and the brook that runs from it under a footbridge."""
    leaves = ("#c2f070", "#4cae48", "#1c6450")
    s.band(e, s.TOP, -200, "#48b89c", "#b0ecb0", "#fbffd0")
    for seed, colour, width in ((5, "#a0dcb0", 16), (8, "#68bc9c", 26), (12, "#3c9484", 38)):
        for x, _, share in s.scatter(seed, 12, 0, 1):
            if abs(x) > width * 4.5:
                e.fill(taper(f"M{x:.0f} -250q{share * 40 - 20:.0f} -250 0 -600", width * 1.5, width, width), colour)
    for x, top, width in ((-95, -560, 130), (105, -540, 140), (-150, -450, 130), (160, -430, 120), (0, -550, 120)):
        e.fill(rect(x - width / 2, top, width, 300, 34), e.linear("#a8c4c0", "#587c94", **ACROSS), edge="#48687c",
               width=3)
        s.foliage(e, x, top + 6, width * 0.5, leaves)
    s.hill(e, (-372, -352, -335, -350, -370), "#9cdc64", "#1e7850")
    s.tufts(e, -300, "#d0f890", 130)
    brook = smooth([(-70, -350), (-70, -350), (70, -350), (70, -350), (130, -280), (60, -80), (190, 180), (150, 440),
                    (300, 860), (300, 860), (-280, 860), (-280, 860), (-160, 440), (-60, 180), (-110, -80),
                    (-130, -290)])
    e.fill(brook, e.linear("#a8f0f0", "#48b8e0", "#2478b8"), edge="#d8d098", width=22)
    with e.clipped(brook):
        for x, y, share in s.scatter(2, 90, -320, s.BOTTOM, -260, 280):
            e.fill(ellipse(x, y, 12 + share * 30, 2.6), WHITE, 0.4)
    e.fill("M-44 -548Q0 -566 44 -548L60 -340H-60Z", e.linear("#70d0f0", "#e0fcff"))
    for x, y, share in s.scatter(11, 16, -545, -420, -40, 40):
        e.fill(taper(f"M{x:.0f} {y:.0f}l{x / 8:.0f} {50 + share * 40:.0f}", 0, 6, 0), WHITE, 0.8)
    e.fill(lobes((x, -346 + x % 7, 22 - abs(x) / 9) for x in range(-78, 79, 22)), WHITE, 0.95)
    e.put(_toadstool_house, -250, -340, 0.95, cap="#f04858")
    e.put(_toadstool_house, 262, -342, 0.78, cap="#ff9430")
    s.flowers(e, -200, (WHITE, "#ffe070", "#ff9cc0"), 130, 230)
    e.put(_footbridge, 0, 455)
    for x, y, scale in ((-290, 450, 1.5), (-325, 480, 0.9), (292, 460, 1.2)):
        s.toadstool(e, x, y, scale, "#f04858", False)
    for x in (-380, -220, -40, 120):
        e.fill([(x, -840), (x + 50, -840), (x + 420, 100), (x + 280, 100)],
               e.linear((0, "#fffbd0", 0.4), (1, "#fffbd0", 0)), blur=6)
    s.canopy(e, leaves)
    s.undergrowth(e, leaves)
    s.fireflies(e, "#f8ffb0", 26)


def _water_lily(e, x, y, scale, blooms):
    with e.placed(x, y, scale):
        e.fill("M0 0L52 -8A56 22 0 1 0 54 6Z", e.linear("#58c090", "#23806c"), edge="#184c68", width=3)
        if blooms:
            e.light(0, -14, 60, "#ffb0e0", 0.6)
            for turn in (-72, 72, -38, 38, 0):
                with e.at(0, 2, turn=turn):
                    e.fill(LEAF.at(0, -18, (0.75, 0.95)), e.linear(WHITE, "#ff8cc4"), edge="#d060a8", width=1.5)


def lake(e):
    s.band(e, s.TOP, -300, "#181458", "#2c3898", "#5c7cd8", "#a8c4f4")
    s.stars(e, -420, 110)
    s.moon(e, -215, -450, 46)
    for x, y, scale in ((-350, -560, 0.8), (280, -590, 0.9)):
        s.cloud(e, x, y, scale, "#a8b8f4", "#5868c8", 0.7)
    for x, width, height in ((-380, 460, 100), (400, 480, 190), (-130, 380, 100)):
        s.mountain(e, x, -340, width, height, "#6878d0", "#3c44a4", "#c8d8ff")
    s.pines(e, -328, 84, "#283484", 200)
    s.band(e, -330, s.BOTTOM, "#7ca4ec", (0.25, "#3860c0"), (1, "#182468"))
    e.fill("M-130 -312Q-90 -356 60 -354Q200 -356 250 -312Q60 -298 -130 -312Z", e.linear("#3c8890", "#24447c"))
    e.put(s.castle, 60, -342, 0.56, wall=("#e0e8ff", "#a8b4ec", "#6068bc"), roof=("#70a0f8", "#4468d8", "#282c90"))
    for x, colour in ((-215, "#fff8dc"), (60, s.LAMPLIGHT)):
        for u, y, share in s.scatter(x, 26, -300, 120, -34, 34):
            e.fill(ellipse(x + u * (1 + (y + 300) / 300), y, 14 + share * 34, 2.6), colour, 0.7 - (y + 300) / 700)
    for x, y, share in s.scatter(2, 60, -280, s.BOTTOM):
        e.fill(ellipse(x, y, 20 + share * 50, 2.2), "#a8d0ff", 0.25)
    for index, (x, y, scale) in enumerate(((-390, -120, 0.7), (400, 40, 0.8), (-400, 300, 0.9), (380, 420, 1),
                                           (-230, 470, 1.2), (30, 430, 0.8), (220, 480, 1.15),
                                           (-90, 800, 1.3), (170, 810, 1.1))):
        _water_lily(e, x, y, scale, index % 2 == 0)
    for _ in e.both_sides():
        for x, y, share in s.scatter(6, 14, 470, 680, 340, 490):
            tip = x - 20 - share * 40
            e.fill(taper(f"M{x:.0f} 850Q{x:.0f} {y + 90:.0f} {tip:.0f} {y:.0f}", 16, 9, 2),
                   "#1c5c68" if share > 0.5 else "#2c8078")
            if share > 0.6:
                e.fill(ellipse(tip + 6, y + 16, 8, 28, -20), "#7a4850")
    s.fireflies(e, "#b0f0ff", 30, -330)


def _snowman(e):
    e.fill(ellipse(8, 0, 52, 11), "#6068c4", 0.3)
    e.line("M-26 -62L-64 -88M-52 -80l-2 -16M26 -62L62 -80", "#6a4048", 4)
    for y, radius in ((-38, 42), (-94, 28)):
        e.fill(circle(0, y, radius), e.linear(WHITE, WHITE, "#b4c4f0", **SLANT), edge="#8898dc", width=3)
    e.line("M-22 -72Q0 -60 22 -72M14 -68l8 26", "#ee3f5b", 10)
    e.fill(lobes([(-7, -99, 3), (11, -99, 3), (-2, -42, 3.4), (-2, -26, 3.4)]), "#33309e")
    e.fill("M2 -94L26 -87L2 -86Z", "#ff9422")
    e.fill("M-34 -112Q-16 -118 -14 -128L4 -160L16 -126Q18 -116 34 -112Q0 -104 -34 -112Z", "#4a58d8")


def peaks(e):
    s.band(e, s.TOP, -280, "#242078", "#4858c0", "#88b4f0", "#ffdce8")
    s.stars(e, -520)
    for y, colour in ((-640, "#60ffc8"), (-580, "#e090ff")):
        ribbon = smooth([(-520, y + 40), (-260, y - 50), (0, y + 10), (240, y - 70), (520, y - 20)], closed=False)
        e.line(ribbon, colour, 64, 0.45, blur=20)
        e.line(ribbon.at(0, 24), colour, 10, 0.5, blur=6)
    for x, width, height in ((-330, 560, 270), (330, 600, 300), (-120, 420, 190), (470, 380, 170)):
        s.mountain(e, x, -320, width, height, "#a4b4ec", "#6068c4", WHITE)
    s.pines(e, -310, 100, "#4878ac", 160, "#f0f6ff")
    e.put(s.castle, 0, -338, 0.56, wall=(WHITE, "#d0e4fc", "#849cdc"), roof=("#9cf0ff", "#48b4f0", "#3868c8"))
    s.hill(e, (-280, -312, -342, -312, -285), WHITE, "#b4c4f0", 420)
    for step in range(30):
        x = 70 * math.sin(step / 4) + (4 + step / 4) * (-1) ** step
        e.fill(ellipse(x, -325 + step * (7 + step / 4), 3 + step / 5, 2 + step / 7), "#a0b0e8")
    for x, y, share in s.scatter(13, 26, -250, 60):
        if abs(x) > 110:
            s.pine(e, x, y, 70 + share * 30 + (y + 250) / 4, "#4080a4", "#f4f8ff")
    s.hill(e, (60, 130, 150, 90, 40), "#f0f4ff", "#a8b8ec", 420)
    s.hill(e, (520, 570, 600, 560, 510), "#f4f8ff", "#94a4e4")
    e.fill(ellipse(30, 450, 250, 62), e.linear("#88c4f4", "#d0f0ff", **SLANT), edge=WHITE, width=16)
    e.line("M-120 452C-40 400 90 500 150 450C190 410 60 410 -10 470", WHITE, 3, 0.8)
    e.put(_snowman, -255, 490)
    for x, foot, height in ((-430, -120, 300), (440, -90, 320), (-460, 330, 400), (465, 350, 420), (-400, 800, 420),
                            (410, 820, 440)):
        s.pine(e, x, foot, height, "#28708c", "#f4f8ff")
    for x, y, scale in ((-240, 680, 0.8), (280, 450, 0.85)):
        e.light(x, y, 90, "#a0f0ff", 0.8)
        e.put(cluster, x, y, scale, stone=BLUE.shifted(0.5)._replace(outline="#4878c8"))
    for x, y, share in s.scatter(7, 130, s.TOP, s.BOTTOM):
        e.fill(circle(x, y, 1.5 + share * 3.5), WHITE, 0.8)


def _pumpkin(e):
    e.fill(taper("M0 -24Q0 -38 10 -42", 10, 6), "#5c7030")
    for x, rx in ((-22, 20), (22, 20), (0, 19)):
        e.fill(ellipse(x, 0, rx, 29), e.linear("#ffb040", "#e05c1c"), edge="#a83c1c", width=3)


def _windmill(e):
    e.fill("M-26 -96H26L38 0Q0 8 -38 0Z", e.linear("#fff4dc", "#d8ac98", **ACROSS), edge="#98646c", width=3)
    e.fill(arch(0, 3, 20, 32), "#8a4c3c")
    e.fill("M-34 -92Q-24 -126 0 -134Q24 -126 34 -92Z", e.linear("#58c8c0", "#206080", **ACROSS))
    for turn in range(28, 360, 90):
        with e.at(0, -98, turn=turn):
            e.fill(rect(1, -80, 22, 60, 2), "#fffaf0", edge="#a8705c", width=3)
            e.line("M1 -65h22M1 -50h22M1 -35h22", "#c89878", 1.5)
            e.line("M0 0V-84", "#7a4434", 4.5)
    e.fill(circle(0, -98, 6), "#ffc52e", edge="#7a4434", width=3)


def _haystack(e):
    e.fill(ellipse(6, 0, 56, 10), "#6a3030", 0.3)
    e.fill("M-48 0C-50 -50 -22 -78 0 -80C22 -78 50 -50 48 0Q0 12 -48 0Z", e.linear("#fff0a0", "#e09c38", **SLANT),
           edge="#b06c2c", width=3)
    e.line("M-30 -44l-5 16M-8 -60l-3 16M18 -52l5 16M-16 -22l-2 16M10 -24l2 18M32 -24l3 14", "#c08030", 2.4)


def _field(e, top, foot, aim, ground, crop):
    """Rows that run towards a point on the skyline above x = `aim`."""
    s.hill(e, top, ground, mix(ground, "#7a3c3c", 0.3), foot - min(top))
    with e.clipped(s.land(top)):
        for row in range(-14, 15):
            near = aim + row * 110
            e.fill([(aim + row * 34, min(top) - 20), (near - 26, foot), (near + 26, foot)], crop, 0.75)


def autumn(e):
    """Harvest fields under a windmill, seen over the fence of a pumpkin patch."""
    gold, rust = ("#ffe070", "#f8a030", "#c0502c"), ("#ffa860", "#e85838", "#90284c")
    s.band(e, s.TOP, -340, "#48a0e8", "#98d4f4", "#ffecc0", "#ffc888")
    e.light(-40, -430, 300, "#fffbe0")
    e.fill(circle(-40, -430, 40), "#fffbe8")
    for x, y, scale in ((260, -600, 0.9), (-290, -560, 0.8), (-20, -740, 1.1)):
        s.cloud(e, x, y, scale, WHITE, "#ffdcc8", 0.9)
    s.hill(e, (-400, -418, -392, -380, -410), "#d8a8b8", "#f0bc9c", 110)
    e.put(s.castle, -215, -404, 0.3, wall=("#fff4dc", "#f0cca8", "#b88c9c"), roof=("#58c8c0", "#2c9ca8", "#206080"))
    _field(e, (-385, -372, -362, -350, -380), -200, -200, "#f0cc68", "#fff0a8")
    e.put(_windmill, 175, -340, 0.86)
    for x, foot, height, tones in ((-335, -335, 140, rust), (320, -335, 130, gold), (420, -330, 170, rust)):
        s.tree(e, x, foot, height, tones)
    for x, y, scale in ((-120, -345, 0.42), (-70, -338, 0.32), (50, -342, 0.36)):
        e.put(_haystack, x, y, scale)
    _field(e, (-230, -290, -320, -300, -260), 120, 240, "#a8b848", "#d8e070")
    _field(e, (-30, -10, 40, 70, 50), 460, -260, "#e8b048", "#ffe488")
    _field(e, (400, 385, 380, 390, 405), s.BOTTOM, 0, "#b8744c", "#8a4c3c")
    e.put(_haystack, -300, 410, 1.15)
    for colour, width in (("#8a5448", 17), ("#fff0d4", 12)):
        e.line("M-480 412H480M-480 440H480" + "".join(f"M{x} 392v70" for x in range(-440, 480, 80)), colour, width)
    for x, y, scale in ((-215, 476, 1.2), (-150, 492, 0.75), (30, 482, 0.9), (235, 470, 1.45), (310, 496, 0.85),
                        (-270, 640, 1.5), (250, 650, 1.3), (-60, 740, 1.7), (130, 800, 1.5)):
        s.foliage(e, x + 30 * scale, y + 14 * scale, 30 * scale, ("#c8e070", "#6c9c40", "#386040"))
        e.put(_pumpkin, x, y, scale)
    for index, (x, y, share) in enumerate(s.scatter(4, 44, -800, s.BOTTOM)):
        e.fill(LEAF.at(x, y, 0.3 + share * 0.3, share * 900), (gold[0], rust[1], gold[1])[index % 3])


def treasury(e):
    vault.wall(e, s.LEFT, s.TOP, s.WIDTH, 1200, 56)
    vault.alcove(e, 340, 380, 950)
    vault.floor(e, 340, s.BOTTOM, s.RIGHT)
    jewels = (ROSE, BLUE, GREEN, RED)
    e.put(riches.gold_mound, 0, 350, 2.4, width=190, height=130, jewels=jewels * 2)
    e.light(0, -410, 190, "#ffe08a", 0.9)
    e.put(riches.crown, 0, -408, 1.5)
    for side in (-1, 1):
        vault.column(e, side * 440, s.TOP - 40, 380, 90)
        e.put(vault.pennant, side * 305, -720, 1.3)
        e.put(vault.torch, side * 305, -430, 1.2)
        e.put(riches.gold_mound, side * 400, 640, 2, width=210, height=96, jewels=jewels)
        e.put(riches.gold_mound, side * 370, 860, 2.2, width=200, height=70, jewels=jewels)
    e.fill(rect(s.LEFT, s.TOP, s.WIDTH, s.HEIGHT), e.radial((0.55, "#2a1245", 0), (1, "#2a1245", 0.5), radius=0.75))
    s.fireflies(e, "#ffd860", 40)


def drawings():
    for scene in (meadow, forest, lake, peaks, autumn, treasury):
        yield scene.__name__, paint(scene, s.WIDTH, s.HEIGHT, scale=0.8, trim=False)
