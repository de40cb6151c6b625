"""The sky pirate: from a cabin kid with a wooden sword to the captain, parrot and all."""

from artkit import BLUE, GOLD, GREEN, IRON, NAVY, NIGHT, RED, SNOW, WALNUT, WHITE, WOOD, circle, ellipse, rect
from artkit.ornaments import SILVER, dots

from .faces import KEEN, ROUND, TAN, Gaze, ear, face, grin, laugh
from .gear import gleam
from .hair import TOUSLED, fringe, lock, nape
from .person import BOOT, Person, Sleeve, belt, cape, chin_shadow, robe

_HAIR = NIGHT.blended(WALNUT, 0.45)
_ANCHOR = "M0 -9V12M-7 -4H7M-12 4Q-9 13 0 13Q9 13 12 4" + str(circle(0, -12.5, 3.4))


class Pirate(Person):
    skin = TAN
    back_arm = "M-17 -87Q-30 -66 -47 -72"

    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(BLUE, ROUND if level < 3 else KEEN, size=self.by_level(1.05, 1.02, 1, 0.98))
        self.sleeve = self.by_level(Sleeve(RED, "short"), Sleeve(SNOW), Sleeve(RED, cuff=NIGHT), Sleeve(RED, cuff=GOLD))
        if level == 4:
            self.front_arm = "M22 -84Q38 -62 60 -74"
        self.hose = self.by_level(NAVY, NAVY, SNOW, SNOW)
        self.shoe = (BOOT, WALNUT if level < 3 else NIGHT)

    def leg(self, d, x, y, shade):
        super().leg(d, x, y, shade)
        if self.level > 1:
            with d.upright(x, y):
                d.piece("M-12 -27Q0 -23 13 -27L11 -15Q0 -11 -10 -15Z", self.shoe[1].shifted(shade + 0.7), 3.4)
                if self.level > 2:
                    d.line(rect(-13, -8, 7, 7, 1.5), GOLD.base, 2)

    def head(self, d):
        for spine in ("M44 -18Q62 -26 76 -12", "M44 -16Q60 -6 62 16") if self.level < 4 else ():
            lock(d, spine, RED, 5, 15, 1)
        nape(d, _HAIR)
        if self.level == 4:
            for x, y in ((46, 30), (-44, 24)):
                d.piece(circle(x, y, 11), _HAIR, 4)
        face(d, _HAIR.outline, self.by_level(laugh, grin, grin, grin), TAN)
        if self.level == 1:
            d.piece(rect(-8, -3.5, 16, 7, 2.5).at(25, 24, turn=-24), SNOW, 1.6, "flat")
        elif self.level == 4:
            d.piece("M-9 21C2 15 10 24 20 15C19 30 0 28 -9 24C-16 28 -30 29 -30 16C-24 23 -17 16 -9 21Z", _HAIR, 1.6,
                    "flat")
            d.piece("M-14 35Q-7 37 0 34Q0 46 -9 50Q-9 42 -14 35Z", _HAIR, 1.6, "flat")
        fringe(d, _HAIR, TOUSLED)
        ear(d, TAN)
        if self.level > 1:
            d.tube(circle(46, 25, 5.5), GOLD, 2.4, 2.4)
        scarf = d.piece("M-45 -16C-52 -68 54 -72 51 -8Q20 -36 -45 -16Z", RED, size="m")
        with d.clipped(scarf):
            d.fill(dots(((-30, -33), (-12, -46), (-4, -31), (14, -47), (22, -31), (38, -35), (44, -20)), 3.6), WHITE)
        if self.level > 1:
            self._hat(d)

    def _hat(self, d):
        trim = GOLD if self.level > 2 else SNOW
        with d.at(*self.by_level(0, (6, -46, 0.72, 12), (2, -36, 1, 5), (2, -35, 1.16, 5))):
            if self.level == 4:
                lock(d, "M10 -36C20 -78 60 -76 72 -52", SNOW, 6, 24, 22, 2)
                lock(d, "M20 -28C40 -58 72 -48 78 -22", BLUE, 6, 19, 17, 2)
            edge = "M-62 -8Q-42 -10 -34 -32Q-8 -62 26 -36Q40 -12 66 -12"
            d.piece(edge + "Q64 8 44 9Q-4 -4 -44 10Q-60 8 -62 -8Z", NIGHT.shifted(0.3), size="m")
            d.tube(edge, trim, 5, 3)
            with d.at(-5, -20, 0.95):
                d.line(_ANCHOR, trim.base, 3.2)

    def tail(self, d):
        if self.level > 2:
            cape(d, RED.shifted(-0.4), -20, self.by_level(0, 0, 50, 62), GOLD if self.level == 4 else None)

    def clothes(self, d):
        shirt = robe(d, SNOW, self.by_level(-32, -36, -40, -40), 26, waist=25)
        with d.clipped(shirt):
            d.line("".join(f"M-30 {y}Q-4 {y + 12} 32 {y}" for y in (-90, -72, -54, -36)), RED.base, 8)
            chin_shadow(d)
        if self.level == 1:
            return
        with d.at(y=8):
            belt(d, GOLD if self.level == 2 else WALNUT, None if self.level == 2 else GOLD, 25)
        cloth, hem, flare = self.by_level(0, (NIGHT.shifted(0.4), -54, 27), (RED, -28, 34), (RED, -20, 39))
        for side in (f"M4 -101H14Q27 -98 27 -80Q26 -62 {flare + 1} {hem - 3}Q24 {hem + 4} 14 {hem + 2}Q2 -70 4 -101Z",
                     f"M-14 -101Q-26 -97 -25 -80Q-25 -62 {-flare} {hem - 4}L{9 - flare} {hem}Q-14 -70 -14 -101Z"):
            coat = d.piece(side, cloth, 3.4, "s")
            if self.level == 4:
                with d.clipped(coat):
                    d.line(side, GOLD.base, 5.5)
        if self.level > 2:
            for x, y in ((12, -76), (13, -64), (16, -52)):
                d.bead(x, y, 2.6, GOLD, 2)
            d.piece("M-14 -100H2Q4 -88 0 -84Q2 -78 -7 -72Q-15 -78 -13 -84Q-17 -88 -14 -100Z", SNOW, 2.6)

    def shoulder(self, d):
        if self.level < 4:
            return
        with d.upright(27, -88):
            d.piece("M-10 0H14L17 12Q4 15 -8 10Z", GOLD.shifted(-0.3), 3)
            d.line("M-3 3V11M3 3 4 12M9 3 11 12", GOLD.outline, 1)
            d.piece(ellipse(2, 0, 14, 5.5, 10), GOLD, 3)
        with d.upright(68, -83):
            self._parrot(d)

    @staticmethod
    def _parrot(d):
        lock(d, "M2 -4Q10 10 10 28", BLUE, 9, 10, 2)
        lock(d, "M-2 -38Q2 -52 14 -50", RED, 6, 8, 1)
        d.piece("M-13 -30C-14 -46 10 -46 10 -28C18 -14 12 2 0 2C-14 0 -14 -16 -13 -30Z", GREEN, 3.6)
        d.piece("M2 -22Q18 -18 14 4Q-2 -4 2 -22Z", RED, 2.6)
        d.piece("M-10 -35Q-24 -34 -19 -20Q-16 -26 -9 -25Z", GOLD, 2.6)
        d.fill(circle(-3, -32, 4.4), WHITE)
        d.fill(circle(-3.6, -32, 2.5), NIGHT.outline)

    def holding(self, d):
        if self.level == 2:
            with d.at(-3, 25, 2, 6):
                d.tube(_ANCHOR, IRON, 3.4)
                d.piece("M-15 8 -14 -1 -7 5ZM15 8 14 -1 7 5Z", IRON, 3)
            return
        with d.at(turn=-26):
            d.tube("M0 12V-10", WALNUT, 6)
            if self.level == 1:
                d.piece("M-6 -10V-48L0 -58 6 -48V-10Z", WOOD, 4)
                d.line("M0 -16V-48", WOOD.shade, 1.5)
                d.tube("M-13 -12H13", WALNUT.shifted(0.4), 6)
                return
            if self.level == 4:
                gleam(d, -4, -52, 40)
            d.piece("M-5 -10Q-16 -50 -4 -74Q0 -82 10 -88Q6 -74 11 -66Q2 -40 5 -10Z",
                    SILVER if self.level == 3 else GOLD, 3.6)
            d.strands("M-2 -16Q-10 -50 0 -74", WHITE, 2.6)
            d.tube("M12 -12H-8Q-22 0 -2 14", GOLD, 4.5)
            d.bead(0, -12, 3.6, RED)
