"""Beds. The foot is on the anchor tile and the head lies up-right."""

from artkit import (BLUE, CREAM, GOLD, GREEN, NAVY, ORANGE, PINK, RED, SNOW, TEAL, VIOLET, WALNUT, WOOD, hull, iso,
                    polygon, rect, star, symmetric)
from artkit.ornaments import CRESCENT, HEART, STRAW, blossom, cloud, gold_star, halo, jewel
from artkit.iso import left_face, project, right_face

from _catalogue import family
from _joinery import boards, claw_leg, cushion, framed_back, half_sheared, legs, spread, studs


def _bedding(d, u, v, z, quilt, pillows=1):
    """Mattress, pillows and a turned-down quilt, lying on a frame whose top is at z. Returns the quilt's top plane."""
    fold = v[0] + (v[1] - v[0]) * 0.36
    cushion(d, u, v, (z, z + 12), SNOW, 8)
    edges = spread(u[0] + 5, u[1] - 5, pillows + 1)
    for left, right in zip(edges, edges[1:]):
        cushion(d, (left, right), (v[0] + 2, min(fold - 4, v[0] + 38)), (z + 11, z + 23), CREAM)
    iso.box(d, (u[0] - 1, u[1] + 3), (fold, v[1]), (z - 7, z + 16), quilt, 8, top=quilt.shifted(-0.2))
    turn_down = [(u[0] - 2, fold - 2, z + 17), (u[1] + 4, fold - 2, z + 17), (u[1] + 4, fold - 2, z - 8),
                 (u[1] + 4, fold + 11, z - 8), (u[1] + 4, fold + 11, z + 17), (u[0] - 2, fold + 11, z + 17)]
    d.piece(polygon([project(*corner) for corner in turn_down], 4), SNOW, 3, "s")
    return iso.floor(z + 16)


def _post(d, u, v, height, material, knob, radius=6):
    iso.turned(d, u, v, [(radius, 0), (radius, height)], material)
    d.bead(*project(u, v, height + radius), radius + 2, knob, 4)


def straw_mattress(d):
    d.shadow(78)
    for x, y, turn in ((-58, 4, -100), (-30, 18, -150), (4, 24, 170), (44, 6, 120), (66, -10, 80)):
        with d.at(x, y, turn=turn):
            d.piece("M-9 6 -10 -10 -3 -3 0 -14 4 -3 11 -9 9 6Z", STRAW, 3.4, "flat")
    cushion(d, (-28, 28), (-40, 40), (0, 16), STRAW)
    with d.mapped(iso.floor(16)):
        d.line("M-16 2v14M-6 18v14M4 -2v12M18 24v10M-19 24v9", STRAW.shade, 1.5)
        d.fill(rect(4, 8, 17, 17, 2), GREEN, stroke=GREEN.outline, stroke_dasharray="2 3")
    cushion(d, (-21, 21), (-38, -12), (14, 25), CREAM)


def little_cot(d):
    iso.shadow(d, (-32, 32), (-44, 44))
    head = left_face(-38)
    iso.board(d, symmetric("M0 -76Q24 -76 31 -58V0H21V-12H0"), head, 6, WOOD)
    with d.mapped(head):
        d.fill(star(0, -62, 8, rounding=1), WOOD.outline)
    iso.box(d, (-29, 29), (-38, 38), (12, 24), WOOD)
    with d.mapped(_bedding(d, (-27, 27), (-38, 38), 24, GREEN)):
        d.line("M-25 12H27M-25 24H27", CREAM.base, 3)
    iso.board(d, symmetric("M0 -44Q24 -44 31 -34V0H21V-12H0"), left_face(44), 6, WOOD)


def patchwork_bed(d):
    iso.shadow(d, (-38, 38), (-140, 42))
    _post(d, -33, -134, 84, WOOD, WOOD)
    head = left_face(-131)
    iso.board(d, symmetric("M0 -94Q16 -94 30 -76V-16H0"), head, 6, WOOD)
    with d.mapped(head):
        d.piece(HEART.at(0, -74, 10), RED, 2.4)
    _post(d, 33, -134, 84, WOOD, WOOD)
    iso.box(d, (-33, 33), (-129, 34), (14, 28), WOOD)
    patches = (RED, GOLD, TEAL, CREAM, ORANGE)
    with d.mapped(_bedding(d, (-32, 32), (-130, 32), 28, RED)):
        for row in range(4):
            for column in range(3):
                d.fill(rect(-31 + 21.5 * column, -58 + 22 * row, 21.5, 22, 2), patches[(2 * row + column) % 5],
                       stroke=RED.outline, width=1, stroke_dasharray="2 3")
    _post(d, -33, 36, 54, WOOD, WOOD)
    foot = left_face(39)
    iso.board(d, symmetric("M0 -56Q16 -56 30 -46V-14H0"), foot, 6, WOOD)
    with d.mapped(foot):
        boards(d, (-28, 28), (-46, -14), 2, WOOD)
    _post(d, 33, 36, 54, WOOD, WOOD)


def brass_bed(d):
    def rails(v, height):
        _post(d, -35, v, height, GOLD, SNOW, 4.5)
        with d.mapped(left_face(v)):
            for x in (-21, -7, 7, 21):
                d.tube(f"M{x} -26V{-height - 8 + abs(x) * 0.6}", GOLD, 3.4, 3.6)
            d.tube(f"M-33 -26H33M-33 {12 - height}Q0 {-height - 30} 33 {12 - height}", GOLD, 5, 4)
            blossom(d, 0, -height - 9, 9, SNOW)
        _post(d, 35, v, height, GOLD, SNOW, 4.5)

    iso.shadow(d, (-40, 40), (-142, 42))
    rails(-137, 104)
    iso.box(d, (-34, 34), (-133, 34), (14, 34), CREAM)
    with d.mapped(right_face(34)):
        d.line("".join(f"M{x} -15v-14" for x in range(-26, 130, 10)), CREAM.outline, 1.2, 0.5)
    with d.mapped(_bedding(d, (-34, 34), (-133, 34), 34, BLUE)):
        d.line("M-32 -56 34 10M-32 -23 20 30M-32 10 -12 30M0 -58 34 -23M34 -56 -32 10M34 -23 -19 30M0 -58 -32 -25",
               SNOW.light, 1.6, 0.7, dash="3 4")
    rails(39, 66)


def sleigh_bed(d):
    def scrolled_end(v, height, lean):
        profile = (f"M-6 -8C-14 {-height * 0.5} {lean * 4 - 8} {-height * 0.7} {lean * 8 - 8} {-height}"
                   f"A11 11 0 1 1 {lean * 8 + 10} {6 - height}C{lean * 4 + 6} {-height * 0.7} 2 {-height * 0.5} 7 -8Z")
        plane = right_face(40, v)
        iso.board(d, profile, plane, 80, GOLD, edge=WALNUT.shifted(0.4))
        with d.mapped(plane):
            d.bead(lean * 8 + 2, -height - 3, 4.5, RED)

    iso.shadow(d, (-42, 42), (-144, 44))
    legs(d, (-33, 33), (-132, 32), (-2, 16), GOLD, claw_leg)
    scrolled_end(-134, 108, 1)
    with d.mapped(left_face(-129)):
        d.piece(symmetric("M0 -100Q14 -88 28 -88V-50H0"), TEAL, 3)
    iso.box(d, (-38, 38), (-128, 30), (12, 36), WALNUT)
    studs(d, (-38, 38), (-128, 30), 20, GOLD.base)
    with d.mapped(_bedding(d, (-36, 36), (-128, 28), 38, TEAL, 2)):
        d.line(rect(-28, -52, 58, 70, 6), GOLD.base, 2.4)
        d.fill(star(1, -22, 22, 0.45, 8), GOLD.tone(0.5))
    scrolled_end(32, 62, -1)
    with d.mapped(left_face(41)):
        d.line("M-28 -32q10 -12 18 0M28 -32q-10 -12 -18 0", GOLD.base, 2.4)
        jewel(d, 0, -32, 8, TEAL)


def four_poster(d):
    def pillar(u, v):
        iso.turned(d, u, v, [(7, 0), (9, 8), (7, 16), (8, 56), (4.5, 64), (7.5, 80), (4.5, 110), (4.5, 160)], GOLD)

    iso.shadow(d, (-44, 44), (-146, 44))
    pillar(-37, -138)
    with d.mapped(left_face(-138)):
        d.piece(rect(-35, -158, 70, 130), RED.shifted(-0.5), size="m")
    framed_back(d, symmetric("M0 -108C16 -108 18 -92 33 -90V-30H0"), left_face(-132), GOLD, CREAM, border=6,
                thickness=4)
    pillar(37, -138)
    iso.box(d, (-37, 37), (-132, 36), (12, 34), WALNUT)
    studs(d, (-37, 37), (-132, 36), 20, GOLD.base)
    with d.mapped(_bedding(d, (-35, 35), (-131, 34), 36, RED, 2)):
        d.line(rect(-27, -52, 56, 78, 6), GOLD.base, 2.4)
        d.fill(star(1, -12, 20, 0.5, 4), GOLD.tone(0.4))
    pillar(-37, 37)
    pillar(37, 37)
    with d.mapped(right_face(40)):
        d.piece("M92 -156Q102 -108 130 -88Q120 -60 122 -36H142V-156Z", RED)
        d.line("M110 -146Q116 -112 133 -90M128 -146 136 -92M134 -80 132 -42", RED.shade, 1.8)
        d.tube("M128 -87H142", GOLD, 4, 3)
    for plane, edges in ((left_face(42), spread(-42, 42, 4)), (right_face(42), spread(-42, 143, 7))):
        with d.mapped(plane):
            for left, right in zip(edges, edges[1:]):
                d.piece(f"M{left} -160C{left} -134 {right} -134 {right} -160Z", RED, 4, "s")
    iso.box(d, (-43, 43), (-144, 43), (156, 165), GOLD)
    eaves = [project(u, v, 165) for u, v in ((-38, -139), (-38, 38), (38, 38), (38, -139))]
    ridge = [project(0, 6, 192), project(0, -106, 192)]
    d.piece(polygon(hull(eaves + ridge), 5), RED, 3)
    d.fill([eaves[1], eaves[2], ridge[0]], RED.light, 0.45)
    for start, end in ((eaves[1], ridge[0]), (eaves[2], ridge[0]), (eaves[3], ridge[1]), ridge):
        d.line(f"M{start[0]} {start[1]}L{end[0]} {end[1]}", GOLD.base, 3)
    for spot in ridge:
        d.bead(*spot, 8, GOLD, 4)


def bed_of_dreams(d):
    halo(d, 10, -160, 180, 160, "#ffe9b0")
    iso.shadow(d, (-140, 40), (-140, 40), 40)
    for u, v in ((-124, -120), (20, -126), (-128, -40)):
        cloud(d, *project(u, v, 22), 1.3)
    with d.mapped(half_sheared(-50, -136, 132)):
        d.piece(CRESCENT.at(0, 0, 100, 8), GOLD)
        d.line("M-78 -6q8 9 17 1M-66 26q10 9 19 0", GOLD.outline, 3)
        d.glow(-80, 14, 13, 9, PINK.shade, 0.7)
        for x, y, length in ((22, -92, 34), (-8, -70, 40)):
            d.line(f"M{x} {y}v{length}", GOLD.outline)
            gold_star(d, x, y + length + 8, 13, SNOW, x)
    framed_back(d, symmetric("M0 -104C22 -104 30 -90 36 -82C56 -90 72 -78 70 -56V-20H0"), left_face(-122, -50), GOLD,
                VIOLET, [(x, -70) for x in (-48, -24, 0, 24, 48)] + [(-12, -86), (12, -86)])
    iso.box(d, (-120, 20), (-121, 24), (16, 42), GOLD, 10)
    with d.mapped(_bedding(d, (-117, 17), (-120, 22), 44, NAVY, 2)):
        d.line(rect(-108, -50, 118, 64, 8), GOLD.base, 2.4)
        for u, v, radius in ((-88, -30, 12), (-50, -16, 17), (-12, -32, 11), (-86, 0, 8), (-12, 0, 9)):
            d.fill(star(u, v, radius, rounding=1.5), GOLD.tone(0.5))
    for u, v, scale in ((26, -84, 1.1), (-116, 28, 1.2), (28, -36, 1.25), (-52, 32, 1.2), (18, 24, 1.45)):
        cloud(d, *project(u, v, 14), scale)
    for u, v, turn in ((-86, 40, -12), (38, -8, 14)):
        gold_star(d, *project(u, v, 14), 13, turn=turn)


def drawings():
    yield from family("Castle_Bed", straw_mattress, little_cot, patchwork_bed, brass_bed, sleigh_bed, four_poster,
                      bed_of_dreams)
