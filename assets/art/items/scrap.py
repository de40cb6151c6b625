"""Ruins and what is cleared out of them: boxes, planks and pots. Also the box that creatures carry."""

from artkit import CREAM, GREEN, IRON, PINK, RED, WALNUT, WOOD, Material, circle, iso, polygon, polyline, rect
from artkit.ornaments import CLAY, STRAW, arc, blossom, bow, disc, dots, leaf
from artkit.iso import left_face, project, right_face

from _catalogue import family, pictures
from _joinery import boards, on, rod

# Cooler and darker than the castle's own stone, so that a ruin stands out on the floor.
OLD_STONE = Material("#e2dcec", "#aaa0c4", "#73699a", "#352c54", cool=True)
DRIFTWOOD = WOOD.blended(OLD_STONE, 0.3)


def _block(d, u, v, z, half, height, turn=0):
    plan = rect(-half[0], -half[1], 2 * half[0], 2 * half[1], 4).at(u, v, turn=turn)
    iso.prism(d, plan, (z, z + height), OLD_STONE.shifted((u * 7 + z * 3) % 5 / 12 - 0.15))


def _boulder(d, x, y, radius):
    with d.at(x, y, radius):
        d.piece(polygon([(-1, 0), (-0.8, -0.8), (0.1, -1.15), (0.9, -0.6), (1, 0.1), (0.1, 0.4)], 0.25), OLD_STONE, 4.5)
        d.fill(polygon([(-0.7, -0.72), (0.1, -1.02), (0.7, -0.6), (-0.1, -0.35)], 0.15), OLD_STONE.light, 0.8)


def _moss(d, x, y, scale=1):
    with d.at(x, y, scale):
        d.piece("M-16 0Q-14 -9 0 -9T17 0Q18 8 11 7Q9 17 3 8Q-3 12 -7 6Q-17 9 -16 0Z", GREEN, 3, "flat")


def _ivy(d, *spots):
    d.line(polyline(spots), GREEN.outline, 2)
    for i, (x, y) in enumerate(spots):
        leaf(d, x, y, 17, 120 if i % 2 else -120)


def _crack(d, x, y):
    d.line(f"M{x} {y}l4 7 -5 5 4 8", OLD_STONE.outline, 1.6, 0.8)


def rubble(d):
    d.shadow(78)
    _block(d, -18, -14, 0, (22, 15), 26, 10)
    _block(d, 18, -14, 0, (13, 18), 22, -14)
    _block(d, -6, -12, 25, (20, 13), 22, -22)
    _moss(d, 2, -58)
    _block(d, 4, 22, 0, (20, 12), 20, 8)
    _crack(d, -28, -4)
    for x, y, radius in ((-56, 4, 12), (30, 20, 15), (58, 8, 9)):
        _boulder(d, x, y, radius)


def _column(d, z, height):
    """A fluted shaft snapped off at `height`."""
    with d.at(0, -z):
        iso.cylinder(d, 0, 0, 35, (0, 10), OLD_STONE)
        d.piece(f"M-28 -10V{-height}L-16 {-height - 16} -2 {-height - 8} 10 {-height - 4} 28 {12 - height}V-10"
                "A28 13 0 0 1 -28 -10Z", OLD_STONE)
        d.fill(f"M-27 {-height}L-16 {-height - 15} 10 {-height - 3} 27 {12 - height} 12 {22 - height} 0 {10 - height} "
               f"-14 {11 - height}Z", OLD_STONE.light, stroke=OLD_STONE.shade)
        d.line("".join(f"M{x} {26 - height + x * 0.3}V{-4 - abs(x) * 0.25}" for x in (-18, -6, 6, 18)),
               OLD_STONE.shade, 2.6)


def broken_column(d):
    d.shadow(86)
    _block(d, -4, -4, 0, (30, 30), 20)
    with on(d, -4, -4):
        _column(d, 20, 104)
        _ivy(d, (-24, -108), (-14, -90), (-22, -72), (-10, -54), (-18, -38))
    _crack(d, 24, -8)
    _moss(d, 34, -24, 0.8)
    for x, y, radius in ((-56, 8, 14), (46, 14, 19), (12, 30, 10)):
        _boulder(d, x, y, radius)


def fallen_arch(d):
    iso.shadow(d, (-140, 36), (-130, 30), 50)
    _block(d, -50, -66, 0, (88, 34), 14)
    plane = left_face(-52, -50, 14)
    iso.board(d, "M-76 0V-104Q-76 -176 -4 -182L12 -176 4 -162 10 -146Q-42 -150 -42 -100V0Z", plane, 30, OLD_STONE)
    iso.board(d, "M40 0V-84L50 -96 60 -84 76 -74V0Z", plane, 30, OLD_STONE)
    with d.mapped(plane):
        d.line("M-76 -26h34M-76 -52h34M-76 -78h34M-76 -104h34M-69 -138l31 14M-44 -170l20 28M-58 -26v-26M-60 -78v-26"
               "M40 -26h36M40 -52h36M58 0v-26M60 -52v-18", OLD_STONE.outline, 1.6, 0.7)
        _ivy(d, (-36, -170), (-54, -152), (-58, -130), (-68, -112), (-58, -92), (-66, -72))
        _ivy(d, (-10, -150), (-14, -132), (-8, -116))
        _moss(d, 62, -84)
    for u, v, z, half, turn in ((-48, -42, 14, (20, 13), 24), (-104, 6, 0, (22, 15), -12), (-98, 4, 24, (15, 12), 20),
                                (14, -6, 0, (15, 22), 14), (-34, 12, 0, (21, 14), -20)):
        _block(d, u, v, z, half, 24, turn)
    _moss(d, -50, -38)
    for x, y, radius in ((-146, -46, 13), (112, -34, 19), (-6, 24, 14), (78, -12, 11)):
        _boulder(d, x, y, radius)
    blossom(d, -88, -18, 8, PINK)


def _tied_box(d, half, height, paper, string, width):
    iso.box(d, (-half, half), (-half, half), (0, height), paper, 3)
    for corners in (((0, half, 0), (0, half, height), (0, -half, height)),
                    ((half, 0, 0), (half, 0, height), (-half, 0, height))):
        d.tube(polyline([project(*corner) for corner in corners]), string, width, 2.4)


def small_parcel(d):
    d.shadow(58)
    _tied_box(d, 24, 32, STRAW.blended(WOOD, 0.5), CREAM, 3)
    d.tube("M0 -32C-26 -56 -30 -28 0 -32C26 -56 30 -28 0 -32", CREAM, 3, 3)
    with d.mapped(left_face(24)):
        d.fill(rect(-19, -22, 13, 10, 1), CREAM.light, stroke=WOOD.shade, width=1)


def _crate(d, u, v, z, half, wood):
    height = half * 1.9
    iso.box(d, (u - half, u + half), (v - half, v + half), (z, z + height), wood, 2)
    with d.mapped(iso.floor(z + height)):
        boards(d, (u - half, u + half), (v - half, v + half), 3, wood)
    for plane, tone in ((left_face(v + half, u, z), 0), (right_face(u + half, v, z), -0.8)):
        with d.mapped(plane):
            inset = rect(6 - half, 6 - height, 2 * half - 12, height - 12)
            d.fill(inset, wood.tone(tone - 0.7), stroke=wood.outline)
            with d.clipped(inset):
                d.line(f"M{-half} 0L{half} {-height}", wood.outline, 10)
                d.line(f"M{-half} 0L{half} {-height}", wood.tone(tone + 0.2), 7)
            d.fill(dots([(x, y) for x in (3 - half, half - 3) for y in (-3, 3 - height)], 1.5), IRON.light)


def wooden_crate(d):
    d.shadow(70)
    _crate(d, 0, 0, 0, 28, WOOD)


def stack_of_crates(d):
    d.shadow(90)
    _crate(d, -20, 16, 0, 21, WOOD.shifted(-0.2))
    _crate(d, 20, -14, 0, 23, WOOD)
    _crate(d, -4, -4, 42, 22, WOOD.shifted(0.3))
    with on(d, 28, 28, 0, 0.6):
        _tied_box(d, 24, 32, STRAW.blended(WOOD, 0.5), CREAM, 4)


def carried_box(d):
    with d.at(0, -20):
        _crate(d, 0, 0, 0, 21, WOOD.shifted(0.3))
        bow(d, 0, -42, 0.8, RED)


def _plank(d, u, v, z, wood, thickness=9):
    iso.box(d, u, v, (z, z + thickness), wood, 2)
    with d.mapped(iso.floor(z + thickness)):
        boards(d, u, v, 1, wood)


def old_plank(d):
    iso.shadow(d, (-44, 44), (-16, 16), 6)
    iso.board(d, "M-46 0V-11H44V0Z", left_face(15), 30, DRIFTWOOD)
    with d.mapped(iso.floor(11)):
        boards(d, (-44, 44), (-14, 14), 1, DRIFTWOOD)
        d.line(circle(-12, 4, 5) + "M43 -4 26 -2M-45 6l12 -2M2 8q14 3 26 0", DRIFTWOOD.outline, 1.4, 0.8)
    d.tube("M26 -2V-18l7 -7", IRON, 3.4, 3)
    d.tube("M29 -29 37 -21", IRON, 3, 3)
    _moss(d, -30, -28, 0.65)


def bundle_of_planks(d):
    iso.shadow(d, (-44, 44), (-26, 26), 6)
    for z, shift, tone in ((0, 0, -0.3), (11, -4, 0.1), (22, 2, 0.4)):
        for v in (-22, 1):
            _plank(d, (shift - 42 + v / 8, shift + 42 + v / 8), (v, v + 21), z, WOOD.shifted(tone), 11)
    for u in (-22, 20):
        d.tube(polyline([project(u, 23, 0), project(u, 23, 33), project(u, -22, 33)]), STRAW, 4.5, 3)


def carpenters_bench(d):
    iso.shadow(d, (-44, 44), (-28, 28))
    for u in (-28, 28):
        rod(d, (u, -4, 44), (u, -22, 0), WALNUT, 9)
        rod(d, (u, 4, 44), (u, 24, 0), WALNUT.shifted(0.4), 9)
        rod(d, (u, -14, 16), (u, 16, 16), WALNUT.shifted(0.4), 5)
    _plank(d, (-46, 46), (-17, 17), 42, WOOD.shifted(0.5), 14)
    with d.mapped(right_face(14, z=56)), d.at(turn=-24):
        d.piece("M-30 -8 22 -24V4l-6 -4 -3 4 -6 -4 -3 4 -6 -4 -3 4 -6 -4 -3 4 -6 -4 -3 4 -7 -3Z", IRON, 4, "s")
        d.tube(rect(22, -21, 17, 21, 6), RED, 6, 4)
    with on(d, -26, 2, 56):
        d.tube("M-14 6 8 -8", WOOD, 5, 3.4)
        d.piece(rect(-7, -13, 14, 26, 4).at(8, -9, turn=-34), IRON.shifted(-0.5), 4)
    d.tube("M-52 14c-8 -12 10 -16 10 -6c0 6 -8 4 -5 0M8 28c-8 -12 10 -16 10 -6c0 6 -8 4 -5 0", CREAM, 2.6, 2.6)


def pot_shards(d):
    d.shadow(60)
    d.piece("M-30 -22 -24 -46 -10 -38 2 -54 14 -38 28 -40 30 -20 0 -4Z", CLAY.shifted(-1.1), size="flat")
    with d.clipped(d.piece("M-32 -26 -20 -16 -10 -28 2 -14 16 -26 31 -22C32 14 -32 14 -32 -26Z", CLAY)):
        d.line(arc(0, -18, 32), CREAM.base, 3)
    d.piece("M26 18 36 -4 58 4Q52 22 26 18Z", CLAY, 4)
    d.piece("M-56 4 -38 -2 -26 18Q-48 20 -56 4Z", CLAY, 4)


def cracked_pot(d):
    d.shadow(64)
    with d.clipped(iso.turned(d, 0, 0, [(24, 0), (44, 30), (40, 52), (26, 68)], CLAY.shifted(-0.3))):
        d.line(arc(0, -52, 42), CREAM.shade, 3, dash="7 6")
        d.line("M10 -60l-7 14 9 9 -8 12 5 12M12 -37l12 3", CLAY.outline, 2.2)
        d.fill("M-28 -26 -16 -32 -8 -18 -16 -8 -26 -12Z", CLAY.outline)
    d.piece(disc(0, -70, 31), CLAY, 4)
    d.fill(disc(0, -70, 23) + "M2 -62 10 -52 20 -64Z", CLAY.outline)
    d.piece("M-58 12 -46 0 -32 8 -36 20Z", CLAY, 4)


def potters_wheel(d):
    d.shadow(80)
    iso.cylinder(d, 0, 0, 60, (0, 14), OLD_STONE)
    d.line(disc(0, -14, 44), OLD_STONE.shade, 1.6, dash="30 12")
    iso.cylinder(d, 0, 0, 11, (14, 46), WALNUT)
    iso.cylinder(d, 0, 0, 48, (44, 54), WOOD)
    with d.clipped(iso.turned(d, 0, 0, [(22, 54), (17, 60), (29, 80), (15, 102), (21, 114)], CLAY.shifted(0.2))):
        d.line(sum(arc(0, -z, 30) for z in (72, 82, 92)), CLAY.shade, 1.4)
    d.piece(disc(0, -115, 21), CLAY.shifted(0.3), 3)
    d.fill(disc(0, -115, 14), CLAY.tone(-1.5))
    d.glint(-15, -84, 7, 2.6, -60, 0.6)
    d.piece("M28 0Q30 -16 42 -14T54 -2Q42 8 28 0Z", CLAY, 4)


def drawings():
    yield from family("Castle_Ruins", rubble, broken_column, fallen_arch)
    yield from family("Castle_Box", small_parcel, wooden_crate, stack_of_crates)
    yield from family("Castle_Plank", old_plank, bundle_of_planks, carpenters_bench)
    yield from family("Castle_Pot", pot_shards, cracked_pot, potters_wheel)
    yield from pictures("CarriedBox", carried_box)
