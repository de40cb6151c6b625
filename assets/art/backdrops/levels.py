"""The scenes behind the board. The board hides their middle, so the view is set high and the small things low."""

from artkit import BLUE, GREEN, RED, WHITE, circle, ellipse, rect, smooth, taper
from motifs import scenery as s
from motifs import treasure as riches
from motifs import vault
from motifs.crystals import ROSE, cluster
from motifs.easel import paint
from motifs.outlines import LEAF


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
    e.put(s.castle, 0, -345, 0.86, wall=("#fbe0ec", "#d8aee0", "#9070c8"), roof=("#f080b0", "#c8589c", "#70389c"))
    s.hill(e, (-290, -325, -352, -325, -290), "#84c884", "#509c74", 220)
    s.downs(e, "#84c884", "#1c6058", leaves)
    s.tufts(e, -280, "#9ad890")
    s.road(e, -350, "#f8e4b0", "#806878", "#f0d8b0")
    s.flowers(e, -200, ("#ffd0e0", WHITE, "#d0b0ff"), 80)
    s.great_trunks(e, "#5c3460", "#2c1840")
    for x in (-310, 310):
        s.lantern(e, x, -530)
    s.canopy(e, leaves)
    s.undergrowth(e, leaves)
    for x, y, scale in ((-260, 630, 1), (-218, 645, 0.6), (262, 626, 0.9)):
        s.toadstool(e, x, y, scale, "#4fe0e0")
    s.fireflies(e, "#ffe890")


def forest(e):
    leaves = ("#c2f070", "#4cae48", "#1c6450")
    s.band(e, s.TOP, -200, "#48b89c", "#b0ecb0", "#fbffd0")
    for seed, colour, width in ((5, "#a0dcb0", 16), (8, "#68bc9c", 26), (12, "#3c9484", 38)):
        for x, _, share in s.scatter(seed, 12, 0, 1):
            if abs(x) > width * 4.5:
                e.fill(taper(f"M{x:.0f} -250q{share * 40 - 20:.0f} -250 0 -600", width * 1.5, width, width), colour)
    s.hill(e, (-370, -345, -335, -350, -375), "#94dc88", "#58b070", 120)
    e.light(0, -440, 260, WHITE, 0.9)
    e.put(cluster, 0, -425, 2.1, stone=BLUE.blended(GREEN, 0.15).shifted(0.4)._replace(outline="#2c88b0"))
    for x, y, radius in ((-120, -340, 62), (125, -338, 66), (-330, -340, 90), (340, -345, 95)):
        s.foliage(e, x, y, radius, leaves)
    s.hill(e, (-285, -315, -338, -315, -280), "#a4e060", "#68b458", 220)
    s.downs(e, "#a4e060", "#1e7850", leaves)
    s.tufts(e, -280, "#d0f890", 110)
    s.road(e, -335, "#fff0c0", "#b08858", "#ffe8b8")
    for x, y, scale in ((-235, -300, 2.3), (-170, -292, 1.2), (240, -296, 1.9)):
        s.toadstool(e, x, y, scale, "#f04858", False)
    s.flowers(e, -200, (WHITE, "#ffe070", "#ff9cc0"), 100)
    s.great_trunks(e, "#9a6440", "#4c2c30")
    for x in (-380, -220, -40, 120):
        e.fill([(x, -840), (x + 50, -840), (x + 420, 100), (x + 280, 100)],
               e.linear((0, "#fffbd0", 0.45), (1, "#fffbd0", 0)), blur=6)
    s.canopy(e, leaves)
    s.undergrowth(e, leaves)
    for x, y, scale in ((-262, 640, 1.3), (258, 636, 1), (222, 650, 0.6)):
        s.toadstool(e, x, y, scale, "#f04858", False)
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
    s.moon(e, -215, -540, 58)
    for x, y, scale in ((-330, -490, 0.8), (280, -590, 0.9)):
        s.cloud(e, x, y, scale, "#a8b8f4", "#5868c8", 0.7)
    for x, width, height in ((-380, 460, 130), (400, 480, 190), (-130, 380, 100)):
        s.mountain(e, x, -340, width, height, "#6878d0", "#3c44a4", "#c8d8ff")
    s.pines(e, -328, 84, "#283484", 200)
    s.band(e, -330, s.BOTTOM, "#7ca4ec", (0.25, "#3860c0"), (1, "#182468"))
    e.fill("M-130 -312Q-90 -356 60 -354Q200 -356 250 -312Q60 -298 -130 -312Z", e.linear("#3c8890", "#24447c"))
    e.put(s.castle, 60, -342, 0.82, wall=("#e0e8ff", "#a8b4ec", "#6068bc"), roof=("#70a0f8", "#4468d8", "#282c90"))
    for x, colour in ((-215, "#fff8dc"), (60, s.LAMPLIGHT)):
        for u, y, share in s.scatter(x, 26, -300, 120, -34, 34):
            e.fill(ellipse(x + u * (1 + (y + 300) / 300), y, 14 + share * 34, 2.6), colour, 0.7 - (y + 300) / 700)
    for x, y, share in s.scatter(2, 60, -280, s.BOTTOM):
        e.fill(ellipse(x, y, 20 + share * 50, 2.2), "#a8d0ff", 0.25)
    for index, (x, y, scale) in enumerate(((-390, -120, 0.7), (400, 40, 0.8), (-400, 300, 0.9), (380, 420, 1),
                                           (-230, 600, 1.2),
                                           (30, 630, 0.8), (240, 590, 1.15), (-90, 800, 1.3), (170, 810, 1.1))):
        _water_lily(e, x, y, scale, index % 2 == 0)
    for _ in e.both_sides():
        for x, y, share in s.scatter(6, 14, 470, 680, 340, 490):
            tip = x - 20 - share * 40
            e.fill(taper(f"M{x:.0f} 850Q{x:.0f} {y + 90:.0f} {tip:.0f} {y:.0f}", 16, 9, 2),
                   "#1c5c68" if share > 0.5 else "#2c8078")
            if share > 0.6:
                e.fill(ellipse(tip + 6, y + 16, 8, 28, -20), "#7a4850")
    s.fireflies(e, "#b0f0ff", 30, -330)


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
    e.put(s.castle, 0, -335, 0.8, wall=(WHITE, "#d0e4fc", "#849cdc"), roof=("#9cf0ff", "#48b4f0", "#3868c8"))
    s.hill(e, (-280, -312, -342, -312, -285), WHITE, "#b4c4f0", 420)
    s.hill(e, (60, 130, 150, 90, 40), "#f0f4ff", "#a8b8ec", 420)
    s.hill(e, (520, 570, 600, 560, 510), "#f4f8ff", "#94a4e4")
    s.road(e, -340, "#d4e4fc", "#90a8e8", WHITE)
    for x, foot, height in ((-430, -120, 300), (440, -90, 320), (-460, 330, 400), (465, 350, 420), (-400, 800, 420),
                            (410, 820, 440)):
        s.pine(e, x, foot, height, "#28708c", "#f4f8ff")
    for x, y, scale in ((-240, 610, 0.8), (245, 620, 0.65)):
        e.light(x, y, 90, "#a0f0ff", 0.8)
        e.put(cluster, x, y, scale, stone=BLUE.shifted(0.5)._replace(outline="#4878c8"))
    for x, y, share in s.scatter(7, 130, s.TOP, s.BOTTOM):
        e.fill(circle(x, y, 1.5 + share * 3.5), WHITE, 0.8)


def _pumpkin(e):
    e.fill(taper("M0 -24Q0 -38 10 -42", 10, 6), "#5c7030")
    for x, rx in ((-22, 20), (22, 20), (0, 19)):
        e.fill(ellipse(x, 0, rx, 29), e.linear("#ffb040", "#e05c1c"), edge="#a83c1c", width=3)


def autumn(e):
    gold, rust = ("#ffe070", "#f8a030", "#c0502c"), ("#ffa860", "#e85838", "#90284c")
    s.band(e, s.TOP, -280, "#48a0e8", "#98d4f4", "#ffecc0", "#ffc888")
    e.light(-190, -440, 300, "#fffbe0")
    e.fill(circle(-190, -440, 46), "#fffbe8")
    for x, y, scale in ((220, -570, 0.9), (-290, -590, 0.7)):
        s.cloud(e, x, y, scale, WHITE, "#ffdcc8", 0.9)
    s.hill(e, (-420, -380, -410, -450, -410), "#d8a8b8", "#f0bc9c", 110)
    e.put(s.castle, 10, -352, 0.8, wall=("#fff4dc", "#f0cca8", "#b88c9c"), roof=("#58c8c0", "#2c9ca8", "#206080"))
    s.hill(e, (-375, -350, -356, -365, -380), "#e8bc58", "#d09048", 100)
    for x, foot, height, tones in ((-310, -330, 170, rust), (215, -330, 110, rust), (320, -335, 160, gold),
                                   (-210, -325, 120, gold)):
        s.tree(e, x, foot, height, tones)
    s.hill(e, (-285, -315, -340, -320, -290), "#ecd060", "#c8a044", 220)
    s.downs(e, "#e4cc5c", "#9a5430", rust)
    s.tufts(e, -280, "#f8dc78", 100)
    s.road(e, -339, "#fff0c8", "#a07060", "#ffe0b8")
    s.great_trunks(e, "#8a4c3c", "#44203c")
    s.canopy(e, rust)
    s.undergrowth(e, gold)
    for x, y, scale in ((-262, 620, 1.15), (-205, 645, 0.7), (255, 630, 1)):
        e.put(_pumpkin, x, y, scale)
    for index, (x, y, share) in enumerate(s.scatter(4, 44, -660, s.BOTTOM)):
        e.fill(LEAF.at(x, y, 0.3 + share * 0.3, share * 900), (gold[0], rust[1], gold[1])[index % 3])


def treasury(e):
    vault.wall(e, s.LEFT, s.TOP, s.WIDTH, 1200, 56)
    vault.alcove(e, 340, 380, 950)
    vault.floor(e, 340, s.BOTTOM, s.RIGHT)
    jewels = (ROSE, BLUE, GREEN, RED)
    e.put(riches.gold_mound, 0, 350, 2.4, width=190, height=130, jewels=jewels * 2)
    e.light(0, -440, 190, "#ffe08a", 0.9)
    e.put(riches.crown, 0, -450, 2)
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
