"""The dragon: a round baby in half its shell, who grows neck, snout, horns and wings."""

from artkit import CREAM, GOLD, ORANGE, RED, SHADOW, SNOW, TEAL, ellipse, path, taper
from artkit.ornaments import FLAME, dots, jewel

from .faces import KEEN, ROUND, Gaze, open_mouth, tear
from .figure import Character, rounded
from .gear import gleam

# Bodies stand about 100 and 170 units tall: the outline, the belly, and the seams across it.
_CHUBBY = ("M-24 -104C-44 -78 -52 -40 -38 -20C-22 -4 30 -4 44 -22C54 -46 36 -78 22 -106Z",
           "M-22 -98C-38 -72 -44 -40 -32 -22Q-12 -10 8 -17C18 -40 12 -70 2 -98Z",
           "M-32 -72Q-12 -62 10 -71M-38 -54Q-12 -43 13 -53M-37 -35Q-12 -24 13 -35")
_TALL = ("M-20 -178C-14 -150 -50 -126 -52 -78C-53 -48 -42 -24 -20 -17C10 -8 48 -12 56 -36C64 -76 30 -104 27 -134"
         "Q25 -156 28 -178Z",
         "M-17 -168C-18 -144 -46 -122 -47 -78C-47 -52 -38 -30 -20 -22Q0 -16 12 -22C18 -60 -2 -92 0 -124Q4 -148 5 -168Z",
         "M-25 -140Q-12 -133 2 -138M-37 -120Q-20 -110 0 -117M-45 -99Q-22 -87 4 -96M-47 -76Q-20 -63 9 -73"
         "M-43 -52Q-16 -39 13 -50")


def _claws(d, places, size=1):
    for x, y in places:
        with d.at(x, y, size):
            d.piece("M-3 -3Q1 -7 4 -2Q2 3 -4 5Z", CREAM._replace(outline=TEAL.outline), 2, "flat")


class Dragon(Character):
    tilt = -3

    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(ORANGE, ROUND if level < 3 else KEEN, size=self.by_level(1.3, 1.22, 1.08, 1), near=(12, -5),
                         far=(-27, -9))
        self.horn = GOLD if level == 4 else CREAM

    def _horn(self, d, x, y, size, turn):
        with d.at(x, y, size * self.by_level(0.55, 0.85, 1.15, 1.4), turn):
            if self.level == 4:
                d.piece("M6 -10Q20 -12 28 -22Q26 -4 8 0Z", self.horn, 3.6)
            outline = d.piece("M-10 0C-9 -18 2 -32 18 -40C12 -26 11 -12 10 2Q0 8 -10 0Z", self.horn, 4, "s")
            with d.clipped(outline):
                d.line("M-10 -10Q0 -4 12 -8M-4 -21Q3 -16 14 -18", self.horn.shade, 1.4)

    def head(self, d):
        snout = self.by_level(-2, 2, 9, 13)
        self._horn(d, -20, -36, 0.85, -20)
        d.piece("M-6 -42Q-4 -60 9 -63Q9 -52 16 -42Z", ORANGE, 4)
        with d.at(42, 0, self.by_level(0.7, 0.8, 0.85, 0.95)):
            d.piece("M-4 -14Q14 -29 32 -26Q24 -19 24 -13Q32 -10 36 -2Q26 0 22 4Q26 10 26 19Q10 18 -4 10Z", ORANGE, 4)
            d.strands("M2 -6Q12 -18 26 -23M4 -1Q16 -6 30 -4M2 4Q14 7 22 15", ORANGE.tone(-1.1), 1.8)
        if self.level == 4:
            d.piece("M-46 34Q-50 54 -36 68Q-36 60 -31 57Q-26 66 -14 68Q-18 60 -14 54Q-6 58 2 56L4 34Z", SNOW, 3.6)
        skull = d.piece(f"M-41 -18C-36 -54 28 -57 46 -21C59 6 47 38 10 42C-14 46 {-42 - snout} 46 {-53 - snout} 30"
                        f"C{-62 - snout} 16 {-53 - snout} 2 -43 2Q-44 -10 -41 -18Z", TEAL, size="m")
        with d.clipped(skull):
            d.fill(ellipse(-26 - snout / 2, 22, 38 + snout / 2, 22),
                   d.radial((0.4, TEAL.light, 0.7), (1, TEAL.light, 0)))
        d.fill(dots(((36, -17), (42, -6), (3, -35)), 2.7), TEAL.shade, 0.55)
        d.glint(-16, -35, 10, 3.6, -18, 0.6)
        d.glint(-42 - snout, 9, 5, 1.8, -14, 0.6)
        d.fill(ellipse(-47 - snout, 16, 1.7, 2.5) + ellipse(-32 - snout, 17, 2.4, 2.7), TEAL.outline)
        d.fill(ellipse(30, 18, 9, 5.5), "#ffb0a4", 0.85)
        self._horn(d, 25, -35, 1, 8)
        self._mouth(d, snout)
        if self.level == 1:
            self._shell_cap(d)
        elif self.level == 4:
            d.piece("M0 -21C8 -34 28 -32 40 -20Q32 -20 28 -22L29 -17Q16 -26 0 -21Z"
                    "M-18 -24C-24 -34 -38 -32 -48 -22Q-34 -27 -18 -24Z", SNOW, 2.6)
            jewel(d, -9, -33, 6, RED)
        else:
            d.strands("M1 -25Q13 -32 26 -24M-36 -28Q-28 -33 -20 -28", TEAL.tone(-1.6), 3, 1)

    def _mouth(self, d, snout):
        if d.sad:
            d.fill(taper("M-34 32Q-18 24 -2 33", 1, 2.6, 1), TEAL.outline)
            d.strands("M1 -28Q12 -21 27 -20M-20 -31Q-27 -25 -37 -24", TEAL.outline, 3, 1)
            tear(d, 20, 9)
            return
        open_mouth(d, f"M{-24 - snout / 2} 29Q-6 30 8 22C6 42 -18 45 {-24 - snout / 2} 29Z", TEAL.outline,
                   ellipse(-7, 38, 11, 6), "M-5 26 0 34 4 23Z")
        d.line(f"M{-36 - snout} 27Q-14 34 9 21M6 18Q12 19 13 24", TEAL.outline, 2.2)

    @staticmethod
    def _shell_cap(d):
        with d.at(-2, -44, turn=-8):
            shell = d.piece("M-24 4C-24 -30 22 -32 24 3L16 -2 9 7 0 -1 -8 8 -16 0Z", CREAM, 3.6)
            with d.clipped(shell):
                d.fill(ellipse(8, -13, 5, 3.6) + ellipse(-11, -9, 3.4, 2.8), TEAL.tone(0.4))

    def wing(self, d):
        arm = "M0 0C10 -6 20 -20 27 -38C42 -40 56 -30 62 -14"
        d.piece(arm + "Q52 -20 48 -10L47 -1Q36 -8 30 6Q18 0 4 11Z", ORANGE, size="m")
        d.strands("M27 -37Q44 -22 47 -2M27 -37Q33 -14 30 5", ORANGE.tone(-1.2), 1.5, 1)
        if self.level > 1:
            d.piece("M24 -38Q23 -44 27 -49Q28 -43 31 -38Z", self.horn, 3, "flat")
        d.piece(taper(arm, 6, 4.6, 4, 1.4), TEAL, 3.6, "s")

    def _tail(self, d):
        if self.level > 2:
            d.piece("M48 -30 54 -47 62 -33 70 -52 78 -36Z", ORANGE, 3.6)
        if self.level == 4:
            gleam(d, 88, -72, 34)
        d.piece(FLAME.at(84, -54, self.by_level(17, 19, 20, 23), 12), GOLD if self.level == 4 else ORANGE, 4, "s")
        d.piece("M24 -44C54 -24 76 -28 84 -62C102 -24 72 2 24 -12Z", TEAL, size="m")

    @staticmethod
    def _leg(d, x, y, shade):
        skin = TEAL.shifted(shade)
        with d.at(x, y):
            d.piece(ellipse(4, -28, 19, 22) + "M-22 0C-25 -16 16 -24 20 -3Q18 5 0 5Q-18 6 -22 0Z", skin, size="m")
            d.strands("M-9 -13Q2 -8 12 -10", skin.tone(-1.4), 2)
            d.line("M1 -36q4 5 8 0q4 5 8 0M5 -28q4 5 8 0", skin.shade, 1.4)
            _claws(d, ((-19, 0), (-10, 2), (-1, 3)))

    def _trunk(self, d, outline, belly, seams):
        if self.level > 2:
            d.piece("M22 -168 44 -160 28 -146 48 -134 32 -122 58 -108 42 -98 68 -80 50 -70Z", ORANGE, 4, "s")
        d.piece(outline, TEAL, size="m")
        d.piece(belly, CREAM, 2.4, "s")
        with d.clipped(belly):
            d.line(seams, "#d9a868", 1.8)
        with d.clipped(outline):
            d.fill(ellipse(0, path(outline).bounds()[1] + 8, 44, 20), SHADOW, 0.2)
        if self.level == 3:
            d.tube("M-25 -146Q0 -130 26 -146", RED, 6)
            d.bead(-8, -133, 7, GOLD)
        elif self.level == 4:
            d.piece("M-25 -148Q0 -134 27 -150L30 -130Q10 -122 -14 -100Q-30 -114 -36 -130Z", GOLD, 4)
            jewel(d, -12, -123, 10, RED)
            for x, y in ((8, -132), (20, -137)):
                d.bead(x, y, 3, TEAL, 2)

    def draw(self, d):
        size, wings, head = self.by_level((0.78, 1, 0.98), (0.98, 1.25, 1), (0.94, 1.75, 1), (1.1, 1.9, 1.06))
        tall = self.level > 2
        shoulder = -106 if tall else -78
        with d.at(scale=size):
            with d.limb("shadow"):
                d.shadow(72, 27, 6)
            for name, x, span in (("wing_back", -26, -0.85), ("wing_front", 26, 1)):
                with d.limb(name, (x, shoulder)), d.at(x, shoulder + 6, (span * wings, wings), -6 * span * tall):
                    self.wing(d)
            with d.limb("tail", (30, -28)), d.at(scale=1.15 if tall else 1):
                self._tail(d)
            with d.limb("leg_back", (-22, -32)):
                self._leg(d, -28 - 6 * tall, -3, -0.4)
            with d.limb("arm_back", (-28, shoulder + 4)), d.at(-28 - 8 * tall, shoulder + 4, 1.15 if tall else 1):
                d.piece(rounded("M0 0Q-12 10 -25 2", 18, 17), TEAL.shifted(-0.2), size="s")
                _claws(d, ((-32, -2), (-30, 6)), 0.7)
            with d.limb("body", (0, -30)):
                self._trunk(d, *(_TALL if tall else _CHUBBY))
            with d.limb("leg_front", (30, -30)), d.at(28 + 6 * tall, 5, 1.2 if tall else 1):
                self._leg(d, 0, 0, 0)
            with d.limb("arm_front", (22, shoulder + 2)), d.at(22, shoulder + 2, 1.15 if tall else 1):
                d.piece(rounded("M0 0Q0 16 -17 18", 18, 17), TEAL, 4, "s")
                _claws(d, ((-25, 15), (-22, 23)), 0.7)
        self.put_head(d, 0, (-162 if tall else -94) * size - 32 * head, head)
