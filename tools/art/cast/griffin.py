"""The griffin: a fluffy chick on a cub's body, who grows into his wings and at last a crown."""

from artkit import CREAM, GOLD, NAVY, ORANGE, RED, SNOW, WALNUT, WOOD, ellipse, path, taper
from artkit.ornaments import crown, dots, jewel

from .faces import KEEN, ROUND, Gaze, blush, open_mouth, tear
from .figure import Character, rounded
from .gear import gleam
from .hair import lock

_BARREL = "M-44 -84C-56 -54 -42 -26 -16 -26C6 -24 24 -30 44 -30C70 -34 70 -76 42 -78C26 -80 14 -76 0 -90Z"
_FEATHER = "M0 6C16 14 48 10 62 -2C46 -12 16 -12 0 -6Z"


class Griffin(Character):
    tilt = -2

    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(ORANGE, ROUND if level < 3 else KEEN, size=self.by_level(1.22, 1.14, 1.06, 1.02),
                         near=(13, -2),
                         far=(-28, -4))

    def head(self, d):
        tufts = self.by_level(0.7, 0.9, 1.1, 1.2)
        with d.at(-26, -30, (-0.8 * tufts, tufts)):
            self._ear(d)
        if self.level < 4:
            for spine in ("M6 -38Q14 -58 30 -58", "M-4 -38Q-4 -62 12 -70", "M-10 -38Q-20 -50 -14 -60"):
                lock(d, spine, SNOW, 14, 12 + self.level, 1)
        d.piece("M0 -44C28 -44 45 -28 47 -6Q52 4 60 8Q54 13 49 13Q52 22 58 28Q48 31 41 28Q40 38 42 44Q30 44 23 38"
                "Q18 46 8 50Q3 45 1 41Q-8 46 -18 46L-18 39Q-28 40 -38 37L-34 31Q-46 28 -52 20L-44 16"
                "C-48 -22 -32 -44 0 -44Z", SNOW, size="m")
        with d.at(28, -28, tufts):
            self._ear(d)
        blush(d, (30, 16), (-37, 14), 0.55)
        d.strands("M2 -25Q13 -17 27 -17M-20 -25Q-27 -19 -37 -18" if d.sad else
                  "M1 -20Q13 -28 28 -21M-19 -22Q-28 -28 -38 -21", WOOD.shade, 2.6 + 0.5 * self.level, 1)
        with d.at(-11, 12, self.by_level(0.82, 0.95, 1.1, 1.2)):
            self._beak(d)
        if d.sad:
            tear(d, 22, 10)
        if self.level == 4:
            gleam(d, 0, -66, 46)
            with d.at(0, -42, turn=5):
                crown(d, 0, 0, 1.15)

    @staticmethod
    def _ear(d):
        d.piece("M-10 -4Q0 -28 26 -34Q26 -24 21 -18L27 -17Q22 2 6 8Z", SNOW, 4)
        d.fill("M0 -3Q6 -18 19 -25Q17 -6 6 2Z", WOOD.tone(0.4))

    @staticmethod
    def _beak(d):
        if not d.sad:
            d.piece("M-13 8 16 4Q12 24 -2 24Q-11 22 -13 8Z", GOLD.shifted(-0.5), 3)
            open_mouth(d, "M-10 8 13 5Q9 19 -1 19Q-8 18 -10 8Z", GOLD.outline, ellipse(1, 18, 7, 4.5))
        d.piece("M0 -10Q10 -6 18 3Q6 10 -6 10Q-13 12 -17 20C-28 8 -18 -12 0 -10Z", GOLD, 3.2, "s")
        d.fill(ellipse(-2, -2, 1.8, 1.2), GOLD.outline)
        d.glint(-12, -2, 4.5, 1.8, -50)

    def wing(self, d, shade=0):
        tips = self.by_level(CREAM, CREAM, SNOW, GOLD)
        fan = ((6, 0.72), (-16, 0.9), (-38, 1.08), (-60, 1.22))
        for stuff, reach in ((tips, 1), (WOOD, 0.66)):
            for turn, length in fan:
                with d.at(scale=(length * reach, 0.55 + 0.45 * reach), turn=turn):
                    d.piece(_FEATHER, stuff.shifted(shade), 3.6, "s")
                    d.strands("M20 0Q38 1 54 -2", stuff.shade, 1.3)
        for turn in (-8, -36, -62):
            d.piece(path(_FEATHER).at(-3, 2, (0.46, 0.8), turn), WOOD.shifted(shade + 0.4), 3, "s")

    @staticmethod
    def _legs(d, front, hind, shade):
        fur, scales = WOOD.shifted(shade), GOLD.shifted(shade)
        with d.at(*hind):
            d.piece(rounded("M-4 -48C-8 -32 8 -28 2 -10", 34, 19, 16) + ellipse(-3, -5, 15, 9), fur, size="m")
            d.line("M-11 -4V2M-3 -3V3", fur.outline, 1.6)
        with d.at(*front):
            d.piece(rounded("M0 -30V-8", 13, 12) + rounded("M0 -7Q-10 -8 -16 -1", 10, 8) + rounded("M0 -7 -5 3", 10, 9)
                    + rounded("M1 -7 8 1", 10, 8), scales, 4, "s")
            d.line("M-5 -18H4M-5 -13H4", scales.shade, 1.3)
            d.piece("M-11 -58H14Q17 -36 11 -21L5 -26 0 -19 -5 -26 -11 -21Q-15 -40 -11 -58Z", fur, 4, "s")

    def _trunk(self, d, neck):
        with d.clipped(d.piece(_BARREL, WOOD, size="m")):
            d.fill(dots(((40, -62), (52, -56), (42, -48)), 3), WOOD.shade, 0.6)
        if self.level == 4:
            edge = "M8 -44Q30 -36 52 -48"
            with d.clipped(d.piece(edge + "Q54 -68 42 -80L4 -82Z", RED, 3.6, "s")):
                d.line(edge, GOLD.base, 10)
        d.piece(f"M-42 {neck}C-48 -92 -60 -72 -52 -50L-45 -55Q-42 -42 -32 -35L-27 -45Q-20 -40 -12 -40L-11 -52"
                f"Q-2 -50 5 -53L1 -64Q8 -66 13 -72Q2 -90 2 {neck}Z", SNOW, size="m")
        d.line("M-40 -66q5 7 10 0q5 7 10 0q5 7 10 0", SNOW.shade, 1.8)
        if self.level > 2:
            d.tube("M-48 -88Q-26 -70 5 -88", GOLD if self.level == 4 else NAVY, 6.5)
            jewel(d, -27, -75, self.by_level(0, 0, 6, 9), RED if self.level == 4 else GOLD)

    def draw(self, d):
        size, wings, head, neck = self.by_level(((0.76, 0.72), 1, 0.96, -92), ((0.9, 0.94), 1.15, 1, -94),
                                                ((1.04, 1.16), 1.4, 1, -108), ((1.18, 1.36), 1.5, 1.06, -114))
        with d.at(scale=size):
            with d.limb("shadow"):
                d.shadow(74, 28, 6)
            with d.limb("wing_back", (-38, -72)), d.upright(-38, -72), d.at(scale=(-0.8 * wings, wings), turn=8):
                self.wing(d, -0.3)
            with d.limb("tail", (56, -56)):
                d.piece(taper("M54 -56C66 -26 94 -26 90 -48", 10, 7, 6), WOOD, 4, "s")
                d.piece("M90 -42C74 -50 82 -66 96 -74Q94 -66 100 -62C106 -52 100 -42 90 -42Z", WALNUT.shifted(0.4), 4)
            with d.limb("leg_back", (0, -46)):
                self._legs(d, (-34, 2), (28, -8), -0.6)
            with d.limb("body", (0, -46)):
                self._trunk(d, neck)
            with d.limb("leg_front", (20, -46)), d.fading_upwards(-30, -42):
                self._legs(d, (-6, 12), (52, 2), -0.15)
            with d.limb("wing_front", (20, -66)), d.upright(20, -66), d.at(scale=wings,
                                                                           turn=-6 if self.level > 1 else 14):
                self.wing(d, 0)
        self.put_head(d, -22 * size[0], neck * size[1] - 26 * head, head)
