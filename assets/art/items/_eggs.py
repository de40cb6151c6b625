"""How each kind of egg is marked. An egg stands on 0,0 and is about 100 tall."""

from typing import Callable, NamedTuple, Optional

from artkit import (BLUE, CREAM, GINGER, GOLD, GREEN, IRON, NAVY, NIGHT, ORANGE, PINK, RED, SNOW, TEAL, VIOLET, WALNUT,
                    WOOD, Material, circle, ellipse, symmetric, taper)
from artkit.ornaments import (AQUA, CRESCENT, FOREST, PETAL, SPRING_GREEN, band, blossom, cloud, crown, dots, gold_star,
                              jewel, leaf, wing)

EGG = symmetric("M0 -104C24 -104 42 -66 42 -40C42 -14 24 0 0 0")


class Egg(NamedTuple):
    """`marks` paints on the shell; `behind` and `before` add what sticks out of it."""

    material: Material
    marks: Callable
    behind: Optional[Callable] = None
    before: Optional[Callable] = None

    def shell(self, d, shape=EGG):
        # Marks and shell are shaded as one, so that the marks curve with it.
        d.piece(shape, self.material, size="flat")
        with d.group(filter=d.form(self.material, "m")), d.clipped(shape):
            d.fill(EGG, self.material)
            self.marks(d)

    def draw(self, d):
        if self.behind:
            self.behind(d)
        self.shell(d)
        d.glint(-19, -76, 10, 4.5, -58, 0.7)
        if self.before:
            self.before(d)


def _scallops(d, y, width, drop, paint, edge):
    """A row of hanging scallops, and everything above it."""
    row = f"M{-4.5 * width} {y}" + f"c0 {drop} {width} {drop} {width} 0" * 9
    d.fill(row + f"V-110H{-4.5 * width}Z", paint, stroke=edge, width=1.6)


def _stars(d):
    d.fill(band(0, -32, 46, 9), GOLD)
    gold_star(d, 2, -52, 19, turn=8)
    for x, y, radius in ((-27, -44, 7), (30, -40, 6), (14, -82, 7)):
        d.sparkle(x, y, radius, GOLD.light)


def _mage_hat(d):
    with d.at(6, -94, turn=12):
        d.piece(ellipse(0, 0, 31, 9), NAVY, 4)
        d.piece("M-18 -2Q-10 -38 10 -38Q22 -36 26 -24Q14 -30 11 -24L18 -2Q0 6 -18 -2Z", NAVY, 4)
        d.line("M-16 -5Q0 2 16 -5", GOLD.base, 4)
        d.bead(26, -22, 4, GOLD)


def _moons(d):
    d.fill("M-46 -30Q-24 -8 0 -20T46 -22V4H-46Z", PINK)
    d.piece(CRESCENT.at(0, -52, 20), SNOW, 2.4, "flat")
    for x, y, radius in ((14, -62, 7), (-29, -42, 6), (30, -38, 6), (6, -86, 5)):
        d.sparkle(x, y, radius, PINK.light)


def _dragon_scales(d):
    for i, y in enumerate((-14, -27, -40, -53)):
        with d.at(i % 2 * 8):
            _scallops(d, y, 16, 14, TEAL.tone(0.22 * i - 0.3), TEAL.tone(-1.2))
    d.fill(ellipse(12, -78, 6, 8) + ellipse(-6, -62, 4, 5) + ellipse(28, -60, 4, 6), ORANGE.light)


def _dragon_frill(d):
    for x, y, turn, size in ((38, -40, 86, 22), (32, -68, 62, 28), (16, -92, 36, 30), (-4, -98, 0, 24)):
        d.piece(symmetric("M0 -1Q.34 -.5 .42 .2").at(x, y, size, turn), ORANGE, 4)


def _feathers(d):
    d.fill(dots(((-22, -22), (4, -14), (24, -28), (-6, -32)), 3.4), WALNUT.base)
    for y, offset, paint in ((-52, 0, CREAM.shade), (-66, 9, SNOW.light)):
        with d.at(offset):
            _scallops(d, y, 18, 22, paint, WALNUT.base)


def _wings(material):
    def behind(d):
        for _ in d.both_sides():
            with d.at(28, -50, 0.72):
                wing(d, material)
    return behind


def _horseshoe(d):
    d.piece(band(0, -36, 46, 16), NAVY, 2.4, "flat")
    d.line("M-32 -13Q0 2 32 -13", GOLD.base, 4, dash="0 11")
    shoe = "M-11 -70C-28 -30 28 -30 11 -70"
    d.tube(shoe, IRON, 9, 3.4)
    d.line(shoe, IRON.outline, 2.2, dash="0 10")


def _plume(d):
    d.piece(taper("M-2 -98C0 -132 38 -128 42 -88", 10, 24, 3), NAVY, size="s")
    d.line("M4 -108C14 -122 32 -116 37 -102", NAVY.light, 1.6)


def _dapples(d):
    d.fill(dots(((-24, -48), (22, -56), (0, -34), (-4, -66), (28, -26), (-22, -20)), 6), CREAM.light)


def _antlers(d):
    for _ in d.both_sides():
        d.tube("M14 -92Q32 -102 32 -126M26 -104 44 -110M24 -102 18 -118", WOOD.shifted(0.5), 6, 4)


def _garland(d):
    for x, y, radius, material in ((-24, -86, 8, SNOW), (24, -86, 8, SNOW), (0, -82, 12, PINK)):
        blossom(d, x, y, radius, material)


def _autumn_leaves(d):
    d.line("M-44 -30Q-14 -8 0 -28T44 -34", GOLD.base, 2)
    for x, y, turn, material in ((-26, -20, -10, ORANGE), (-2, -26, -16, GOLD), (16, -36, 130, ORANGE),
                                 (16, -36, 36, RED)):
        leaf(d, x, y, 24, turn, material)


def _acorn_cap(d):
    d.tube("M0 -104Q0 -118 10 -122", WALNUT, 6, 4)
    with d.clipped(d.piece("M-43 -66C-40 -122 40 -122 43 -66Q0 -50 -43 -66Z", WALNUT.shifted(0.5))):
        d.line("".join(f"M{x} -112l50 60M{x + 50} -112l-50 60" for x in range(-90, 50, 15)), WALNUT.outline, 1.3, 0.55)
    leaf(d, 2, -110, 28, -62, GREEN)


def _gilt_bands(d):
    for y in (-82, -30):
        d.piece(band(0, y - 12, 46, 8), GOLD, 2.4, "flat")
    for _ in d.both_sides():
        d.line("M14 -38c10 10 24 -2 17 -11c-5 -5 -12 2 -6 5", GOLD.base, 2.6)
    d.piece(PETAL.at(0, -22, (48, 42)), GOLD, 2.4, "flat")
    jewel(d, 0, -40, 8, RED)


def _smoke_curl(d):
    d.piece(taper("M0 -100C-22 -112 -4 -140 14 -130C24 -122 14 -112 8 -119", 8, 14, 3), VIOLET.shifted(0.6), 4, "s")
    d.piece(ellipse(0, -101, 13, 6), GOLD, 4)


def _waves(d):
    for y, material in ((-44, BLUE.shifted(0.3)), (-22, BLUE.shifted(-0.6))):
        d.fill(f"M-56 {y}" + "q8 -16 22 -13q-8 8 6 13" * 4 + "V4H-56Z", material, stroke=SNOW.light, width=2.2)
    d.line(circle(16, -74, 5) + circle(2, -66, 3), SNOW.light, 1.8)


def _coral(d):
    d.tube("M34 -10Q58 -26 56 -66M52 -32 68 -44M55 -48 44 -62M-34 -10Q-54 -20 -56 -48M-50 -26 -66 -30", PINK, 8)


def _pearls(d):
    for x, y, radius in ((-15, -99, 5.5), (15, -99, 5.5), (0, -105, 9)):
        d.bead(x, y, radius, SNOW)


def _stripes(d):
    for y in (-62, -42, -22):
        d.fill(band(0, y - 12, 48, 9), SNOW.light)
    d.tube("M0 -52V-16M-9 -44H9M-16 -28Q-12 -14 0 -14T16 -28", GOLD, 5, 4)


def _pirate_hat(d):
    with d.at(2, -84, turn=8):
        brim = "M-46 4Q-34 -6 -26 -22Q0 -44 26 -22Q34 -6 46 4Q0 -6 -46 4Z"
        d.piece(brim, NIGHT.shifted(0.4))
        d.line("M-41 1Q-31 -7 -24 -20Q0 -40 24 -20Q31 -7 41 1", GOLD.base, 2.6)
        d.line("M-8 -22 8 -8M8 -22 -8 -8", SNOW.light, 4)


def _breeze(d):
    d.line("M-34 -52H6a9 9 0 1 0 -9 -11M-20 -40H22a6 6 0 1 0 -5 -9", SNOW.light, 3.4)
    for x in (-24, 24):
        cloud(d, x, -10, 0.8)


def _confetti(d):
    spots = ((-30, -52, RED), (28, -62, BLUE), (-22, -18, GREEN), (28, -24, VIOLET), (4, -92, ORANGE), (4, -4, PINK))
    for x, y, material in spots:
        d.fill(circle(x, y, 9), material)
    d.tube("M0 -44Q2 -28 10 -24", GREEN, 3, 3)
    for turn in (0, 90, 180, 270):
        d.piece(symmetric("M0 0C16 -8 12 -24 0 -15").at(0, -50, turn=turn + 40), GREEN, 3, "flat")


def _rainbow(d):
    for i, material in enumerate((RED, ORANGE, GOLD, GREEN, BLUE, VIOLET)):
        d.fill(f"M-50 {-108 + 16 * i}q50 26 100 0V10H-50Z", material.tone(0.2))
    d.line("M-44 -40 -30 -24 -15 -36 0 -18 15 -36 30 -24 44 -40", GOLD.light, 3)
    gold_star(d, 0, -54, 17, SNOW)


CREATURE_EGGS = {
    "Mage01": Egg(BLUE, _stars, before=_mage_hat),
    "Mage02": Egg(VIOLET, _moons, before=lambda d: gold_star(d, 0, -108, 14, PINK)),
    "Dragon01": Egg(TEAL, _dragon_scales, _dragon_frill),
    "Griffin": Egg(WOOD, _feathers, _wings(WOOD.shifted(0.3))),
    "Centaur01": Egg(GINGER, _horseshoe, _plume),
    "Centaur02": Egg(SPRING_GREEN, _dapples, _antlers, _garland),
    "Elf": Egg(FOREST, _autumn_leaves, before=_acorn_cap),
    "Jinn": Egg(NAVY, _gilt_bands, before=_smoke_curl),
    "Naiad": Egg(AQUA, _waves, _coral, _pearls),
    "Pirate": Egg(RED, _stripes, before=_pirate_hat),
    "Sylph": Egg(PINK, _breeze, _wings(AQUA.shifted(0.5))),
}
LUCKY_EGG = Egg(CREAM, _confetti)
SUPER_EGG = Egg(GOLD, _rainbow, _wings(GOLD), lambda d: crown(d, 0, -100, 0.7))
