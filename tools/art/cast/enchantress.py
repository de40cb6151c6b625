"""The enchantress: from pigtails and a small hat to the Moon Queen."""

from artkit import GOLD, NIGHT, PINK, SNOW, VIOLET, circle
from artkit.ornaments import AQUA, SILVER, bow, gold_star, jewel

from .faces import FINE_FACE, KEEN, ROUND, ROUND_FACE, Gaze, face, laugh, lips, smile
from .gear import cup, gleam, moon, staff, stars
from .hair import BANGS, PARTED, PointedHat, fringe, lock, long_hair
from .person import BOOT, SLIPPER, Person, Sleeve, belt, cape, front_panel, mantle, robe


class Enchantress(Person):
    hose = SNOW

    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(VIOLET, ROUND if level < 4 else KEEN, True, self.by_level(1.08, 1.04, 1, 1))
        self.sleeve = Sleeve(SNOW, "short") if level < 3 else Sleeve(VIOLET, "bell", SNOW if level == 3 else GOLD)
        self.shoe = (BOOT if level < 3 else SLIPPER, PINK.shifted(-0.6))
        self.hat = PointedHat(VIOLET, SNOW if level < 3 else PINK, self.by_level(50, 62, 76, 0),
                              self.by_level(0.56, 0.74, 0.94, 0), -8, True, SNOW.base if level == 3 else None)

    def hair(self, d):
        if self.level > 2:
            long_hair(d, PINK, self.by_level(0, 0, 1.05, 1.3))
            return
        length = self.by_level(0.75, 1.1)
        for x, side in ((-36, -0.8), (46, 1)):
            with d.at(x, -4, (side, length)):
                lock(d, "M0 0C26 -2 16 30 20 42Q22 54 32 54", PINK, 12, 28, 22, 1)
            bow(d, x + 8 * side, -6, 0.5, VIOLET)

    def head(self, d):
        shape = ROUND_FACE if self.level < 3 else FINE_FACE
        if self.level < 4:
            self.hat.underside(d)
        else:
            gleam(d, 0, -78, 52)
            moon(d, 2, -74, 40, GOLD, -45, 4.4)
        face(d, PINK.tone(-1.5), self.by_level(laugh, smile, laugh, lips), shape=shape)
        if self.level > 2:
            lock(d, "M43 0C52 20 40 34 46 48Q50 60 38 70", PINK, 10, 15, 14, 1)
        fringe(d, PINK, BANGS if self.level < 4 else PARTED, shape)
        if self.level == 4:
            d.tube("M-41 -22Q-22 -36 -9 -28Q14 -42 46 -24", GOLD, 3.6)
            jewel(d, -9, -27, 7, VIOLET)
            gold_star(d, 2, -82, 17, SNOW)
            return
        self.hat.top(d)
        with self.hat.worn(d):
            moon(d, -2, -22 - 28 * self.hat.height, 5 + 7 * self.hat.height, SNOW, outline=0)
            gold_star(d, *self.hat.tip, 8, PINK)
            if self.level == 3:
                d.line("M68 12V30", SILVER.shade, 1.4)
                moon(d, 68, 36, 8, SNOW)

    def tail(self, d):
        if self.level == 4:
            cape(d, NIGHT, 0, 80, GOLD)
            stars(d, [(58, -30, 4), (66, -17, 3)])

    def clothes(self, d):
        hem, flare = self.by_level((-28, 38), (-30, 42), (-12, 44), (-6, 52))
        frill = [(flare * t + 1, hem - 2 + 8 * (1 - t * t)) for t in (-0.9, -0.56, -0.2, 0.18, 0.56, 0.92)]
        d.piece(sum(circle(x, y, flare * 0.19) for x, y in frill), SNOW, 3.4, "s")
        robe(d, VIOLET, hem, flare, self.by_level(None, PINK, None, GOLD), 19)
        if self.level > 2:
            front_panel(d, PINK, hem, 18, SNOW if self.level == 3 else GOLD)
            moon(d, -8, -26, 7, SNOW, outline=0)
            stars(d, [(26, -26, 4), (22, -42, 2.6), (-31, -24, 3)], SNOW.base)
        if self.level == 1:
            moon(d, -7, -54, 11, SNOW, outline=0)
        else:
            belt(d, GOLD if self.level == 4 else PINK, None, 19)
            moon(d, -7, -57, 8, SNOW)
        mantle(d, SNOW, GOLD if self.level == 4 else None)
        d.bead(-7, -86, 4.4, PINK)

    def holding(self, d):
        if self.level == 1:
            with staff(d, SILVER, 30, 10, -62, 5):
                moon(d, 0, -12, 16, GOLD)
        elif self.level == 2:
            with staff(d, SILVER, 42, 20, -48, 5):
                moon(d, 0, -16, 19, GOLD)
                gold_star(d, 4, -18, 8, SNOW)
                bow(d, 0, 6, 0.55, VIOLET)
        else:
            metal = GOLD if self.level == 4 else SILVER
            with staff(d, metal, 46, 70, -22, 5):
                moon(d, 0, -25, 24, metal, -67)
                d.bead(0, -29, 12, AQUA if self.level == 4 else PINK)
                cup(d, metal)
