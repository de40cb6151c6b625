"""The boy mage: from a wand and a hand-me-down hat to the Archmage."""

from artkit import BLUE, CREAM, GINGER, GOLD, NAVY, RED, SKIN, VIOLET, WALNUT, WOOD, ellipse
from artkit.ornaments import AQUA, crystal, gold_star, jewel

from .faces import KEEN, ROUND, Gaze, face, far_ear, grin, laugh, pointed_ear, smile
from .gear import cup, gleam, staff, stars
from .hair import TOUSLED, PointedHat, fringe, nape
from .person import BOOT, SLIPPER, Person, Sleeve, belt, cape, front_panel, high_collar, mantle, robe


class Mage(Person):
    hose = NAVY

    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(WOOD, self.by_level(ROUND, ROUND, ROUND, KEEN), size=self.by_level(1.06, 1.03, 1, 0.98))
        self.sleeve = Sleeve(BLUE, "bell", self.by_level(None, CREAM, CREAM, GOLD))
        self.shoe = self.by_level((BOOT, WALNUT), (BOOT, WALNUT), (SLIPPER, RED), (SLIPPER, GOLD))
        self.hat = PointedHat(BLUE, self.by_level(GOLD, GOLD, NAVY, GOLD), self.by_level(54, 62, 68, 76),
                              self.by_level(0.58, 0.74, 0.92, 1.08), 7, piping=GOLD.base if level > 2 else None)

    def head(self, d):
        self.hat.underside(d)
        far_ear(d, pointed_ear, SKIN)
        nape(d, GINGER)
        face(d, GINGER.tone(-1.4), self.by_level(laugh, grin, laugh, smile), freckles=True)
        fringe(d, GINGER, TOUSLED)
        pointed_ear(d, SKIN)
        self.hat.top(d)
        with self.hat.worn(d):
            stars(d, self.by_level([(-2, -37, 7)], [(-2, -42, 9)], [(-6, -46, 8), (14, -38, 4), (12, -64, 5)],
                                   [(2, -66, 6), (20, -44, 4), (26, -76, 4)]))
            if self.level < 3:
                d.bead(*self.hat.tip, 5.5, GOLD)
            else:
                gold_star(d, *self.hat.tip, 10)
            if self.level == 4:
                d.piece("M-38 -8 -42 -38 -24 -26 -7 -54 12 -28 38 -40 39 -9Q0 -18 -38 -8Z", GOLD, 3.4)
                jewel(d, -7, -27, 8, RED)

    def tail(self, d):
        if self.level == 4:
            high_collar(d, RED)
        if self.level > 1:
            cape(d, *self.by_level(None, (RED, -24, 50), (NAVY, -10, 60), (RED, -2, 74, GOLD)))

    def clothes(self, d):
        hem = self.by_level(-22, -26, -13, -9)
        robe(d, BLUE, hem, self.by_level(33, 33, 37, 42), self.by_level(None, GOLD, CREAM, GOLD))
        if self.level == 1:
            stars(d, [(-7, -46, 12)])
            d.piece("M14 -88Q32 -96 44 -86L36 -82 38 -72Q24 -76 14 -88Z", RED, 3.4)
            d.piece("M-24 -102H26Q28 -74 -4 -72Q-27 -76 -24 -102Z", RED, 3.4)
            return
        if self.level > 2:
            front_panel(d, self.by_level(None, None, NAVY, CREAM), hem)
            stars(d, [(22, -32, 5), (-29, -28, 3.2)])
        belt(d, WALNUT if self.level < 4 else RED)
        mantle(d, self.by_level(None, RED, NAVY, RED), GOLD if self.level > 2 else None)
        d.bead(-7, -87, 4.5, GOLD)

    def holding(self, d):
        if self.level == 1:
            with staff(d, WOOD, 36, 10, -28):
                gold_star(d, 0, -8, 17)
        elif self.level == 2:
            with staff(d, WOOD, 50, 62, -16):
                crystal(d, 0, -2, 40, VIOLET)
                cup(d, WOOD)
        elif self.level == 3:
            with staff(d, WALNUT.shifted(0.4), 56, 68, -17):
                gold_star(d, 0, -21, 22)
                d.bead(0, -20, 5.5, BLUE)
                cup(d)
        else:
            with staff(d, GOLD, 50, 74, -17):
                gleam(d, 0, -24, 42)
                d.tube(ellipse(0, -25, 23, 23), GOLD, 3.6)
                d.bead(0, -25, 15, AQUA)
                stars(d, [(0, -24, 8)], AQUA.light)
                gold_star(d, 0, -52, 9)
                cup(d)
