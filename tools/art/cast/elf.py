"""The wood elf: from an acorn cap and a leaf parasol to the Elf Lord in his autumn crown."""

from artkit import CREAM, GOLD, GREEN, ORANGE, RED, SKIN, WALNUT, WOOD, symmetric, taper
from artkit.ornaments import FOREST, STRAW, jewel, leaf

from .faces import FINE_FACE, KEEN, ROUND, ROUND_FACE, Gaze, face, far_ear, grin, laugh, pointed_ear, smile
from .gear import gleam, staff
from .hair import SWEPT, TOUSLED, fringe, lock, nape
from .person import BOOT, SLIPPER, Person, Sleeve, belt, cape, chin_shadow, front_panel, high_collar, robe

_HAIR = WALNUT.shifted(0.45)
_MAPLE = symmetric("M0 -50L8 -34 18 -40 17 -22 32 -26 26 -12 31 -6Q14 4 0 2")


def _acorn(d, x, y, size, nut=WOOD):
    with d.upright(x, y), d.at(scale=size):
        d.piece(symmetric("M0 -4H10Q12 12 0 17"), nut, 3)
        d.piece(symmetric("M0 -16H2V-11Q14 -10 13 0Q6 2 0 2"), WALNUT, 3)
        d.glint(-4, 7, 3, 1.4, 60)


def _maple_leaf(d, x, y, size, turn, colour):
    with d.at(x, y, size, turn):
        d.piece(_MAPLE, colour, 3.6)
        d.strands("M0 0V-40M0 -2L22 -20M0 -2L-22 -20", colour.tone(-1.2), 2)


class Elf(Person):
    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(GREEN, ROUND if level < 3 else KEEN, size=self.by_level(1.06, 1.03, 1, 0.98))
        self.sleeve = self.by_level(Sleeve(FOREST, "short"), Sleeve(CREAM), Sleeve(FOREST, cuff=WALNUT),
                                    Sleeve(FOREST, "bell", GOLD))
        if level > 2:
            self.back_arm = "M-17 -86Q-38 -72 -64 -72"
        self.hose = self.by_level(SKIN, ORANGE, STRAW, CREAM)
        self.shoe = (BOOT, WALNUT) if level == 3 else (SLIPPER, GOLD if level == 4 else WOOD)

    def head(self, d):
        ears, shape = self.by_level(1.2, 1.35, 1.45, 1.55), ROUND_FACE if self.level < 3 else FINE_FACE
        if self.level == 4:
            self._leaf_crown(d)
        nape(d, _HAIR)
        far_ear(d, pointed_ear, SKIN, ears)
        face(d, WALNUT.outline, self.by_level(laugh, grin, smile, grin), shape=shape, freckles=self.level < 3)
        fringe(d, _HAIR, self.by_level(TOUSLED, TOUSLED, SWEPT, TOUSLED), shape)
        if self.level > 2:
            lock(d, "M40 14Q46 36 38 56", _HAIR, 9, 11, 2)
        pointed_ear(d, SKIN, ears)
        self.by_level(self._acorn_cap, self._leaf_cap, self._feathered_cap, self._circlet)(d)

    @staticmethod
    def _acorn_cap(d):
        with d.at(2, -30, turn=6):
            d.piece(taper("M2 -34Q2 -48 12 -54", 11, 7, 8), WALNUT, 4)
            leaf(d, 0, -38, 30, -52)
            cap = d.piece("M-50 4C-56 -52 56 -52 52 4Q50 10 42 7Q0 -6 -42 8Q-49 10 -50 4Z", WOOD, size="m")
            with d.clipped(cap):
                for row, y in enumerate((-30, -21, -12)):
                    d.line(f"M{-66 + row % 2 * 7} {y}" + "q7 11 14 0" * 9, WOOD.tone(-1.2), 1.6)
            d.tube("M-48 5Q0 -9 49 4", WALNUT.shifted(0.4), 7)

    @staticmethod
    def _leaf_cap(d):
        with d.at(2, -30, turn=6):
            d.piece("M-44 0C-44 -40 -10 -58 26 -54Q56 -50 72 -22Q56 -32 44 -30Q50 -14 48 2Z", FOREST, size="m")
            d.strands("M44 -30Q36 -38 24 -38", FOREST.outline, 2.4, 0.6)
            _acorn(d, 73, -12, 0.75)
            for x, y, turn, colour in ((-30, 2, -82, ORANGE), (-14, -2, -74, GOLD), (30, 1, 88, ORANGE),
                                       (12, -4, 78, RED), (0, -4, -48, ORANGE)):
                leaf(d, x, y, 29, turn, colour)

    @staticmethod
    def _feathered_cap(d):
        with d.at(2, -32, turn=2):
            lock(d, "M24 -10Q36 -54 70 -66", RED, 4, 20, 20, 1)
            d.piece("M-44 -2Q-26 -30 12 -54Q22 -56 28 -44Q44 -20 48 2Z", FOREST, size="m")
            lock(d, "M30 -8Q48 -36 76 -38", ORANGE, 4, 16, 15, 1)
            d.piece("M-70 8Q-20 -14 44 -24Q54 -10 52 8Q0 -4 -70 8Z", FOREST.shifted(0.5), size="s")
            _acorn(d, 30, -11, 0.62, GOLD)

    @staticmethod
    def _leaf_crown(d):
        for reach, turns in ((62, (-58, 58, -30, 30, 0)), (44, (-74, 74, -44, 44, -15, 15))):
            for turn in turns:
                colour = GOLD if reach < 50 else ORANGE if abs(turn) == 30 else RED
                leaf(d, 1 + turn * 0.36, -40 + abs(turn) * 0.16, reach - abs(turn) * 0.22, turn * 0.9, colour)

    @staticmethod
    def _circlet(d):
        d.piece("M-44 -22 -44 -38 -26 -38 -9 -56 12 -41 46 -42 48 -25Q14 -36 -9 -26Q-24 -32 -44 -22Z", GOLD, 3.4)
        jewel(d, -9, -38, 7.5, GREEN)

    def tail(self, d):
        if self.level == 3:
            cape(d, ORANGE, -22, 60)
        elif self.level == 4:
            high_collar(d, RED)
            cape(d, ORANGE, -6, 76, GOLD)

    def clothes(self, d):
        if self.level == 4:
            robe(d, FOREST, -14, 36, GOLD, 21)
            front_panel(d, CREAM, -14, 12)
        else:
            robe(d, FOREST, -44, 26)
            for x, turn in ((-20, 204), (22, 154), (10, 170), (-7, 186)):
                leaf(d, x, -60, self.by_level(44, 40, 33), turn, FOREST.shifted(0.35))
        if self.level == 3:
            vest = d.piece("M-22 -96H22L25 -60H-23Z", WOOD, 3, "s")
            with d.clipped(vest):
                d.line("M-7 -96V-60M-12 -82 -2 -76M-2 -82 -12 -76M-12 -73 -2 -67M-2 -73 -12 -67", WALNUT.shade, 1.5)
                chin_shadow(d)
        if self.level > 1:
            belt(d, WALNUT, None, 23)
            _acorn(d, -7, -58, 0.6, GOLD)
        for x, turn, colour in ((-12, 228, ORANGE), (8, 122, RED), (2, 154, GOLD), (-6, 190, ORANGE)):
            with d.upright(x, -100):
                leaf(d, 0, 0, self.by_level(27, 27, 24, 28), turn, colour)

    def holding(self, d):
        if self.level == 1:
            with staff(d, WOOD, 44, 10, -30, 4.5):
                _maple_leaf(d, 0, 0, 1.1, -8, ORANGE)
        elif self.level == 2:
            with staff(d, WOOD, 52, 62, -22):
                leaf(d, 0, 14, 26, -60)
                _acorn(d, 0, -12, 1.35, ORANGE)
        else:
            wood = GOLD if self.level == 4 else WOOD
            with d.at(scale=self.by_level(0, 0, 0.9, 0.95), turn=-6):
                if self.level == 4:
                    gleam(d, -4, -30, 44)
                    for y, turn in ((-22, -50), (-40, -30), (22, -130), (40, -150)):
                        leaf(d, abs(y) / 4 - 6, y, 22, turn)
                d.line("M17 -58V58", CREAM.outline, 1.6)
                for side in (1, -1):
                    with d.at(scale=(1, side)):
                        d.piece(taper("M0 -2C-10 26 6 42 16 54Q20 62 12 68", 9, 9, 6, 2), wood, 3.6, "s")
