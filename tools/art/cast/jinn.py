"""The lamp spirit, who hovers on a curl of smoke: from a topknot to the Sultan's turban."""

from artkit import CREAM, GOLD, NAVY, NIGHT, ORANGE, RED, SNOW, VIOLET, Material, circle, ellipse, rect, symmetric
from artkit.ornaments import flame, jewel, tassel

from .faces import KEEN, ROUND, Gaze, face, far_ear, grin, laugh, pointed_ear
from .gear import gleam
from .hair import lock
from .person import Build, Person, Sleeve, belt, chin_shadow

_SKIN = Material("#c4d0ff", "#8c9cf8", "#6260d8", "#241c6c", cool=True)


def _lamp(d):
    """With the tip of its spout at 0,0."""
    d.tube("M52 8C72 -4 72 24 50 22", GOLD, 4)
    d.piece("M26 26H40L46 35Q33 39 20 35Z", GOLD, 3.6)
    d.piece("M-3 -1H5Q10 10 20 8Q34 2 50 8C60 18 48 29 33 29C14 29 4 16 -3 -1Z", GOLD, 4, "s")
    d.piece("M25 7Q35 -6 45 7Q35 10 25 7Z", RED, 3)
    d.bead(35, -2, 2.8, GOLD, 2.4)
    d.glint(24, 14, 5, 2, 10)


class Jinn(Person):
    skin = _SKIN
    sleeve = Sleeve(None, "short", GOLD)
    back_arm = "M-17 -87Q-32 -66 -50 -76"

    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(GOLD, ROUND if level < 3 else KEEN, size=self.by_level(1.08, 1.03, 0.98, 0.94))
        self.lift = self.by_level(22, 24, 22, 20)

    @property
    def build(self):
        return self.by_level(Build(0.76, 0.56, 0.88), Build(0.9, 0.76, 0.92), Build(1.1, 0.96, 0.95),
                             Build(1.34, 1.16, 1))

    def legs(self, d):
        """He has none."""

    def trail(self, d):
        with d.limb("tail", (0, -56)):
            with d.upright(4, 0), d.at(scale=self.by_level(0.95, 0.85, 0.78, 0.72)):
                _lamp(d)
            d.piece("M-25 -60C-38 -36 -20 -24 -4 -22C8 -20 4 -12 -4 -9Q-10 -2 4 2Q0 -3 6 -5C30 -12 36 -38 26 -60Z",
                    NAVY,
                    size="m", paint=d.linear(NAVY.base, VIOLET.base, VIOLET.light))
            d.strands("M-22 -44Q-14 -30 4 -30M18 -46Q24 -22 6 -11", VIOLET.light, 3)

    def clothes(self, d):
        chest = d.piece("M-13 -102Q-28 -97 -26 -82Q-28 -66 -24 -54Q0 -44 26 -54Q29 -68 28 -82Q28 -98 13 -102Z", _SKIN,
                        size="m")
        with d.clipped(chest):
            chin_shadow(d)
        d.strands("M-9 -68Q-7 -64 -4 -68", _SKIN.outline, 1.6)
        if self.level > 1:
            for side in ("M6 -101H14Q29 -98 29 -80L28 -64Q6 -62 6 -101Z",
                         "M-14 -101Q-29 -97 -27 -80V-66Q-14 -66 -14 -101Z"):
                with d.clipped(d.piece(side, NAVY.shifted(-0.4), 3, "s")):
                    d.line(side, GOLD.base, 4.5)
        with d.at(y=5):
            belt(d, GOLD if self.level == 4 else RED, None, 25)
        if self.level > 2:
            jewel(d, -7, -52, 7, RED if self.level == 4 else GOLD)
            d.tube("M-16 -98Q-8 -72 10 -98", GOLD, self.by_level(0, 0, 2.5, 5))

    def shoulder(self, d):
        if self.level == 4:
            with d.upright(25, -87):
                d.piece("M-12 2Q-6 -12 10 -8Q16 -8 21 -14Q24 6 6 9Q-4 9 -12 2Z", GOLD, 3.4)
                d.bead(5, 0, 3, RED, 2)

    def head(self, d):
        far_ear(d, pointed_ear, _SKIN)
        if self.level == 1:
            lock(d, "M4 -44C-4 -72 22 -86 34 -72Q40 -60 26 -60", NIGHT.shifted(0.4), 10, 22, 14, 2)
        if self.level > 2:
            with d.at(-7, 32, self.by_level(0, 0, 0.6, 1)):
                d.piece("M-24 -6Q0 -14 32 -8Q24 14 6 22Q2 32 12 34Q-6 40 -10 22Q-22 12 -24 -6Z", NIGHT, 3.4, "s")
        face(d, NIGHT.outline, self.by_level(laugh, grin, grin, grin), _SKIN)
        if self.level > 2:
            for side in (1, -0.78):
                with d.at(-9, 21, (side * self.by_level(0, 0, 0.8, 1.1), 1)):
                    d.piece("M0 -1C10 -5 18 4 26 -1Q29 -5 26 -8C38 -4 32 8 18 6Q6 5 0 2Z", NIGHT, 1.4, "flat")
        pointed_ear(d, _SKIN)
        d.tube(circle(44, 26, 6), GOLD, 2.6, 2.4)
        self.by_level(self._topknot, self._fez, self._turban, self._turban)(d)

    @staticmethod
    def _topknot(d):
        d.glint(-18, -30, 10, 4, -25, 0.5)
        d.piece(rect(-8, -50, 23, 11, 4), GOLD, 3.4)
        jewel(d, -8, -22, 4.5, RED)

    @staticmethod
    def _fez(d):
        d.piece("M-34 -26Q-10 -54 36 -28Q16 -32 4 -29Q0 -20 -12 -20Q-7 -24 -8 -29Z", NIGHT, 3)
        with d.at(6, -36, turn=10):
            d.piece("M-28 2 -21 -32Q0 -40 21 -32L28 2Q0 -6 -28 2Z", RED, size="m")
            d.tube("M-27 1Q0 -7 27 1", GOLD, 5)
            d.line("M0 -35Q28 -42 32 -22", GOLD.shade, 2.2)
            tassel(d, 32, -22)

    def _turban(self, d):
        cloth = CREAM if self.level == 4 else SNOW
        with d.at(1, -22, self.by_level(0, 0, 0.92, 1.1), 3):
            d.piece(symmetric("M0 -72Q6 -60 20 -56Q32 -48 28 -34H0"), GOLD if self.level == 4 else RED, 4)
            d.piece("M-42 4C-72 -16 -52 -54 0 -52C56 -54 76 -14 46 8Q24 -8 -9 -8Q-28 -6 -42 4Z", cloth, size="m")
            d.strands("M-9 -12Q14 -44 46 -38M-6 -10Q30 -28 56 -16M-12 -14Q-24 -38 -42 -38M-12 -10Q-34 -22 -54 -14",
                      NAVY.base if self.level == 4 else cloth.tone(-1.3), 4)
            if self.level == 4:
                lock(d, "M-10 -24C-22 -52 -14 -74 -36 -76", RED, 4, 17, 15, 1)
            d.piece(ellipse(-9, -19, 12, 14.5), GOLD, 3)
            jewel(d, -9, -19, 8.5, RED)

    def holding(self, d):
        """A wish, burning above his fist."""
        if self.level == 4:
            gleam(d, -8, -32, 36, ORANGE.light)
        if self.level == 1:
            d.sparkle(-10, -24, 12, GOLD.base)
        else:
            flame(d, -8, -16, self.by_level(0, 15, 19, 23))
