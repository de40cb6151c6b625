"""The water spirit, who rides a splash: from a drop with a bubble to the Pearl Queen."""

from artkit import BLUE, GOLD, PINK, SNOW, TEAL, WHITE, Material, circle, star, symmetric
from artkit.ornaments import AQUA

from .faces import FINE_FACE, KEEN, ROUND, ROUND_FACE, Gaze, face, far_ear, laugh, lips, smile
from .gear import gleam, staff
from .hair import PARTED, SWEPT, fringe, lock, long_hair
from .person import Person, Sleeve, chin_shadow

_SKIN = Material("#f6ffff", "#c8f4f4", "#84cce4", "#1f5484", cool=True)
_CORAL = PINK.shifted(-0.3)
_SCALLOP = symmetric("M0 -30Q7 -32 10 -25Q19 -28 20 -18Q29 -16 24 -7L8 4H0")


def _shell(d, x, y, size, material, turn=0):
    with d.at(x, y, size, turn):
        d.piece(_SCALLOP, material, 3.4)
        d.line("M2 0 10 -25M-2 0 -10 -25M5 1 20 -18M-5 1 -20 -18", material.tone(-1.2), 1.1)


def _fin(d):
    d.piece("M38 2Q48 -12 64 -14Q60 -6 61 -2Q66 2 66 6Q58 8 57 11Q58 16 56 21Q46 22 37 17Z", _CORAL.shifted(0.5), 3.4)
    d.strands("M41 7 59 -9M42 10 61 5M41 14 54 18", _CORAL.shade, 1.5)


def _bubble(d, x, y, radius):
    with d.upright(x, y):
        d.fill(circle(0, 0, radius), d.radial((0.5, AQUA.light, 0.4), (1, AQUA.base, 0.95)), stroke=AQUA.shade)
        d.glint(-0.35 * radius, -0.45 * radius, 0.34 * radius, opacity=1)


class Naiad(Person):
    skin = _SKIN

    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(TEAL, ROUND if level < 4 else KEEN, True, self.by_level(1.1, 1.04, 1, 1))
        self.sleeve = Sleeve(None, "short", self.by_level(None, None, SNOW, GOLD))
        self.lift = self.by_level(12, 16, 18, 18)

    def draw(self, d):
        with d.limb("shadow"), d.at(scale=self.build.width):
            d.shadow(66, opacity=0.25)
            d.piece("M-52 2C-60 -18 -20 -22 4 -20C40 -24 68 -10 54 6C52 22 16 22 0 20C-24 26 -52 18 -52 2Z",
                    AQUA._replace(outline=AQUA.shade), 3, "flat", d.radial(BLUE.base, AQUA.base, AQUA.light))
            d.strands("M-38 2Q-26 14 0 13M14 12Q36 10 42 -2", WHITE, 2.6)
            splash = ((-50, -14, -30), (60, -8, 40), (-62, -4, -65), (68, 6, 75))
            for x, y, turn in splash[:self.level]:
                d.piece(symmetric("M0 0Q9 -14 5 -18Q3 -20 0 -20").at(x, y, turn=turn), AQUA.blended(BLUE, 0.4), 2.4)
        self.draw_upright(d, 0, -self.lift)

    def legs(self, d):
        """She has none."""

    def trail(self, d):
        with d.limb("tail", (0, -56)):
            with d.upright(55, -20), d.at(scale=self.by_level(0.95, 1, 1, 1.05), turn=58):
                d.piece(symmetric("M0 -16Q8 -34 28 -36Q30 -8 4 6H0"), _CORAL, 4, "s")
                d.strands("M3 -2Q10 -20 22 -29M-3 -2Q-10 -20 -22 -29", PINK.light, 2.4)
            fish = d.piece("M-19 -64C-38 -36 -26 2 8 2C30 2 48 -4 60 -22Q36 -16 26 -26C20 -34 30 -46 21 -64Z",
                           AQUA.blended(TEAL, 0.6), size="m")
            with d.clipped(fish):
                for row in range(5):
                    d.line(f"M{-36 + row % 2 * 6} {-48 + row * 10}" + "q6 9 12 0" * 7, AQUA.light, 1.4, 0.8)

    def clothes(self, d):
        chest = d.piece("M-12 -102Q-24 -97 -22 -82L-18 -58H20L24 -82Q25 -98 12 -102Z", _SKIN, size="s")
        d.piece("M-22 -86Q-14 -91 -6 -84Q8 -92 24 -86L21 -58H-19Z", _CORAL, 3, "s")
        with d.clipped(chest):
            chin_shadow(d)
        frill = GOLD if self.level == 4 else AQUA
        d.piece("M-20 -63Q0 -57 22 -63Q32 -54 31 -45Q20 -44 16 -50Q8 -40 -6 -50Q-16 -42 -29 -47Q-28 -56 -20 -63Z",
                frill, 3)
        if self.level > 1:
            with d.upright(-6, -68):
                _shell(d, 0, 0, 0.42, GOLD if self.level == 4 else SNOW)
        if self.level > 2:
            for x, y in ((-16, -95), (10, -95), (-10, -91), (3, -92), (-4, -90)):
                d.bead(x, y, 3, SNOW, 2)

    def hair(self, d):
        if self.level > 1:
            long_hair(d, BLUE, self.by_level(0, 0.66, 0.88, 1))

    def head(self, d):
        shape = ROUND_FACE if self.level < 3 else FINE_FACE
        if self.level == 1:
            d.piece("M-40 -30C-60 0 -54 30 -34 32H36C64 34 66 -4 46 -30Z", BLUE.shifted(-0.4), size="m")
        if self.level < 3:
            lock(d, "M0 -42C-2 -62 10 -76 28 -70", BLUE, 44, 18, 1)
        elif self.level == 3:
            for x, side in ((-18, -0.9), (22, 1)):
                with d.at(x, -44, (side, 1)):
                    d.tube("M0 0Q8 -14 6 -32M4 -10Q18 -12 22 -26M6 -20 -4 -28", _CORAL, 7)
        else:
            _shell(d, 2, -40, 2.1, _CORAL.shifted(0.4))
        far_ear(d, _fin)
        face(d, BLUE.outline, self.by_level(laugh, smile, laugh, lips), _SKIN, shape)
        fringe(d, BLUE, SWEPT if self.level < 4 else PARTED, shape)
        _fin(d)
        if self.level == 1:
            d.bead(28, -34, 6, SNOW)
        elif self.level == 2:
            d.piece(star(0, 0, 16, 0.5, rounding=4).at(30, -34, turn=14), _CORAL, 3.4)
            d.bead(30, -34, 3, SNOW, 2)
        else:
            if self.level == 4:
                d.piece("M-36 -34 -38 -50 -20 -46 -6 -60 12 -48 36 -54 38 -36Q0 -46 -36 -34Z", GOLD, 3.4)
                d.bead(-4, -64, 11, SNOW)
            for x, y, radius in ((-32, -36, 4), (36, -37, 4), (-21, -41, 5), (23, -42, 5), (9, -44, 5), (-6, -44, 7)):
                d.bead(x, y, radius, SNOW, 2.4)

    def holding(self, d):
        if self.level == 1:
            _bubble(d, -20, -20, 19)
            _bubble(d, -34, -52, 8)
        elif self.level == 2:
            _shell(d, -8, -6, 0.95, SNOW, -20)
            d.bead(-12, -14, 7, PINK)
            _bubble(d, -30, -48, 7)
        elif self.level == 3:
            with staff(d, _CORAL, 46, 62, -22):
                d.tube("M0 0Q-18 -6 -16 -32M0 0Q16 -8 14 -36M-15 -16 -26 -22M13 -18 22 -24", _CORAL, 6)
                d.bead(-1, -22, 9, SNOW)
        else:
            with staff(d, GOLD, 56, 74, -19, 5):
                gleam(d, 0, -24, 40, AQUA.light)
                d.piece(symmetric("M0 -54 8 -38H3V-8Q14 -8 14 -26H9L19 -44 24 -24H20Q20 2 0 2"), GOLD, 3.4, "s")
                d.bead(0, -2, 7, SNOW)
