"""The two centaurs: a knight on a ginger horse's body, and the forest's keeper on a deer's."""

from contextlib import contextmanager

from artkit import BLUE, CREAM, GINGER, GOLD, GREEN, IRON, NAVY, PINK, RED, SKIN, SNOW, WALNUT, WOOD, ellipse
from artkit.ornaments import AQUA, FOREST, SHIELD, SILVER, SPRING_GREEN, blossom, dots, jewel, leaf

from .faces import FINE_FACE, KEEN, ROUND, ROUND_FACE, Gaze, face, far_ear, grin, laugh, lips, pointed_ear, smile
from .figure import rounded
from .gear import gleam, staff
from .hair import PARTED, SWEPT, TOUSLED, fringe, lock, long_hair, nape
from .person import Build, Person, Sleeve, belt, chin_shadow, robe

_HAIR = WALNUT.shifted(0.45)
_BARREL = "M-44 -74C-52 -50 -40 -28 -16 -28C6 -26 24 -32 46 -34C70 -38 72 -80 44 -82C28 -84 14 -76 0 -80Z"
HORSESHOE = "M-6 -8C-13 2 -6 9 0 9S13 2 6 -8"


class Centaur(Person):
    """A person from the waist up, set on a body that is drawn 80 units to the back."""

    coat = None
    hoof = WALNUT
    leg_width = 1

    @property
    def build(self):
        return self.by_level(Build(0.72, 0.62, 0.86), Build(0.82, 0.76, 0.9), Build(0.94, 0.92, 0.93),
                             Build(1.06, 1.1, 0.97))

    def horse_tail(self, d):
        raise NotImplementedError

    def markings(self, d):
        """What lies on the animal's back."""

    def top(self, d):
        """What is worn from the waist up."""
        raise NotImplementedError

    def draw(self, d):
        width, height = self._animal_size
        with d.limb("shadow"), d.at(scale=width):
            d.shadow(78, 30, 8)
        self.draw_upright(d, *self._seat)

    @property
    def _animal_size(self):
        return self.by_level((0.7, 0.64), (0.82, 0.8), (0.96, 0.98), (1.1, 1.14))

    @property
    def _seat(self):
        """Where the soles would be, had the person legs."""
        width, height = self._animal_size
        return -21 * width, -76 * height + 56 * self.build.height

    @contextmanager
    def _on_the_animal(self, d):
        """Leaves the person's units for the animal's."""
        x, y = self._seat
        with d.at(scale=(1 / self.build.width, 1 / self.build.height)), d.at(-x, -y, self._animal_size):
            yield

    def trail(self, d):
        with self._on_the_animal(d), d.limb("tail", (58, -70)):
            self.horse_tail(d)

    def _leg(self, d, x, y, shade, hind):
        coat, width = self.coat.shifted(shade), self.leg_width
        spine = (f"M{x - 3} -54C{x - 6} -36 {x + 7} -34 {x + 1} {y - 10}" if hind
                 else f"M{x + 2} -46Q{x - 2} -26 {x} {y - 10}")
        d.piece(rounded(spine, (30 if hind else 24) * width, 16 * width, 14 * width), coat, size="s")
        with d.at(x, y, (width, 1)):
            d.piece("M-8 -10H9L11 1Q0 6 -12 1Z", self.hoof.shifted(shade), 3.6)
            d.piece("M-8 -17H9L12 -6 6 -8 1 -4 -4 -8 -11 -5Z", CREAM.shifted(shade), 2.6)

    def legs(self, d):
        with self._on_the_animal(d), d.limb("leg_back", (-2, -46)):
            self._leg(d, 30, -10, -0.6, True)
            self._leg(d, -34, 2, -0.6, False)

    def before_body(self, d):
        with self._on_the_animal(d), d.limb("leg_front", (21, -46)), d.fading_upwards(-34, -47):
            self._leg(d, 54, 0, -0.15, True)
            self._leg(d, -12, 12, -0.15, False)

    def clothes(self, d):
        with self._on_the_animal(d):
            d.piece(_BARREL, self.coat, size="m")
            with d.clipped(_BARREL):
                d.fill(ellipse(-34, -56, 17, 24), CREAM.base, 0.85)
            self.markings(d)
        self.top(d)


class Knight(Centaur):
    coat = GINGER

    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(BLUE, ROUND if level < 3 else KEEN, size=self.by_level(1.06, 1.03, 1, 0.98))
        self.metal = GOLD if level == 4 else SILVER
        self.hoof = GOLD if level == 4 else WALNUT
        self.sleeve = self.by_level(Sleeve(NAVY, "short"), Sleeve(NAVY, "short", WALNUT), Sleeve(IRON, cuff=NAVY),
                                    Sleeve(NAVY, cuff=GOLD))

    def horse_tail(self, d):
        lock(d, "M58 -70C90 -90 80 -46 88 -32Q92 -24 100 -24", _HAIR, 8, 24, 18, 1)

    def markings(self, d):
        if self.level == 1:
            return
        hem = self.by_level(0, -50, -32, -26)
        edge = f"M4 {hem}Q24 {hem + 6} 42 {hem - 4}"
        with d.clipped(d.piece(edge + "Q46 -70 40 -84Q22 -84 4 -79Z", NAVY, 3.6, "s")):
            d.line(edge, self.metal.base, 10)
        if self.level > 2:
            d.piece("M-46 -72Q-24 -60 2 -74L0 -60Q-16 -52 -28 -40Q-42 -48 -47 -60Z", self.metal, 3.4)
            jewel(d, -27, -55, 5, RED if self.level == 4 else NAVY)

    def top(self, d):
        robe(d, NAVY, -50, 27)
        if self.level > 2:
            plate = d.piece("M-14 -101Q-26 -94 -24 -78L-21 -62H23L26 -80Q26 -96 14 -101Z", self.metal, 3.4, "s")
            with d.clipped(plate):
                d.line("M-7 -98Q-10 -78 -7 -60", self.metal.shade, 1.6)
                chin_shadow(d)
            d.glint(-15, -80, 5, 2, -70)
        else:
            with d.upright(-7, -78):
                d.line(HORSESHOE, SILVER.base, 3.4)
        with d.at(y=2):
            belt(d, WALNUT, GOLD if self.level > 1 else None)

    def shoulder(self, d):
        if self.level > 2:
            with d.upright(38, -62):
                d.piece(SHIELD.at(scale=24), self.metal, 4)
                d.piece(SHIELD.at(scale=18), NAVY, 2)
                d.line(HORSESHOE, self.metal.base, 3.4)

    def head(self, d):
        if self.level > 2:
            lock(d, "M4 -56C6 -100 62 -96 66 -40", NAVY if self.level == 3 else RED, 8, 28, 24, 2)
        elif self.level == 1:
            d.piece("M-16 -46Q-20 -62 -8 -70L-4 -58Q4 -72 18 -72L15 -58Q28 -64 38 -58L28 -42Z", _HAIR, 4, "s")
        nape(d, _HAIR)
        far_ear(d, pointed_ear, SKIN, 0.85)
        face(d, WALNUT.outline, self.by_level(laugh, grin, grin, grin))
        if self.level == 4:
            d.piece("M38 10Q44 40 14 50L12 46Q4 56 -8 60L-12 52 -18 54Q-38 44 -41 24Q-30 38 -20 35"
                    "Q-8 40 4 35Q30 34 38 10Z", _HAIR, 3, "s")
        fringe(d, _HAIR, TOUSLED)
        pointed_ear(d, SKIN, 0.85)
        if self.level == 1:
            lock(d, "M48 -18Q62 -24 72 -12", NAVY, 4, 11, 1)
            d.piece("M-46 -20Q0 -40 50 -15L49 -25Q0 -50 -43 -29Z", NAVY, 3.4)
        elif self.level == 2:
            lock(d, "M8 -58Q18 -84 46 -80", NAVY, 4, 16, 13, 1)
            d.piece("M-42 -28C-42 -74 46 -76 48 -26Z", IRON, size="m")
            d.piece("M-58 -18Q-46 -36 0 -36Q50 -36 64 -14Q0 -34 -58 -18Z", IRON, 4, "s")
            d.glint(-18, -50, 10, 3.6, -25)
        else:
            self._helm(d)

    def _helm(self, d):
        if self.level == 4:
            self._helm_wing(d, -40, -0.8)
        d.piece("M-46 -12C-56 -76 58 -80 52 -6L50 22Q40 28 33 22Q38 -6 30 -22Q-4 -32 -40 -20Z", self.metal, size="m")
        visor = "M-52 -22Q-50 -40 -14 -54Q20 -50 44 -20Q-2 -36 -52 -22Z"
        d.piece(visor, self.metal.shifted(0.2), 3.4, "s")
        d.line("M-32 -38V-31M-21 -43V-33M-9 -44V-34M3 -42V-34", self.metal.outline, 2.6)
        if self.level == 4:
            self._helm_wing(d, 44, 1)
        d.bead(42, -21, 5, RED if self.level == 4 else GOLD)

    @staticmethod
    def _helm_wing(d, x, side):
        with d.at(x, -22, (side, 1)):
            d.piece("M-4 0Q-2 -34 26 -50Q30 -38 22 -28L32 -30Q32 -18 20 -12L28 -10Q20 4 -4 4Z", SNOW, 3.4)

    def holding(self, d):
        if self.level == 1:
            with staff(d, WOOD, 58, 16, -28, 5):
                d.piece("M-2 0Q-18 -6 -36 2L-27 11 -34 22Q-18 16 -2 22Z", NAVY, 3.4)
                d.bead(0, -2, 4.5, GOLD)
        elif self.level == 2:
            with staff(d, WOOD, 66, 60, -20, 5):
                d.piece("M-2 4Q-20 0 -38 8L-27 14 -36 24Q-18 20 -2 24Z", NAVY, 3.4)
                d.piece("M0 -28Q12 -8 0 2Q-12 -8 0 -28Z", SILVER, 3.4)
        else:
            with staff(d, WALNUT, 10, 36, -18):
                if self.level == 4:
                    gleam(d, 0, -80, 38)
                with d.clipped(d.piece("M-10 -6 -1.5 -116H1.5L10 -6Z", SNOW, 4, "s")):
                    d.line("".join(f"M-12 {y}l24 -14" for y in range(-14, -110, -24)),
                           (RED if self.level == 4 else NAVY).base, 9)
                d.piece("M-9 -16H9Q11 -6 18 -1Q0 6 -18 -1Q-11 -6 -9 -16Z", self.metal, 3.4)


def _deer_ear(d):
    d.piece("M38 2Q50 -18 74 -12Q68 14 40 14Z", SPRING_GREEN, 3.6)
    d.fill("M44 5Q53 -9 67 -8Q60 8 44 5Z", PINK.tone(0.4))


class Deer(Centaur):
    coat = SPRING_GREEN
    leg_width = 0.78

    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(GREEN, ROUND if level < 4 else KEEN, True, self.by_level(1.08, 1.04, 1, 1))
        self.hoof = GOLD if level == 4 else WALNUT
        self.sleeve = Sleeve(PINK, "short", self.by_level(None, None, FOREST, GOLD))

    def horse_tail(self, d):
        d.piece("M54 -68Q54 -92 78 -100Q84 -72 62 -62Z", CREAM, 4)

    def markings(self, d):
        d.fill(dots(((22, -68), (36, -72), (50, -68), (30, -57), (45, -56), (57, -55), (14, -56)), 3.6), CREAM.light)
        if self.level == 4:
            d.line("M0 -74Q10 -34 40 -42Q58 -50 56 -78", GOLD.shade, 3.4)
            for x, y in ((8, -50), (30, -41), (52, -52)):
                blossom(d, x, y, 8, PINK)
        if self.level > 2:
            for x, turn in ((-40, 200), (-28, 186), (-14, 172), (-2, 156)):
                leaf(d, x, -72, 27, turn, FOREST)

    def top(self, d):
        robe(d, PINK, -52, 25, waist=20)
        if self.level == 4:
            belt(d, GOLD, None, 21)
            jewel(d, -7, -57, 6, GREEN)
            return
        for x, y in ((-19, -54), (21, -54), (8, -50), (-6, -50)):
            blossom(d, x, y, 7.5, SNOW)

    def hair(self, d):
        if self.level > 2:
            long_hair(d, GOLD, self.by_level(0, 0, 0.82, 1))
        else:
            d.piece("M-40 -26C-58 0 -54 26 -44 32L-30 28H34Q46 38 58 30C52 16 62 -4 46 -28Z", GOLD.shifted(-0.4),
                    size="m")

    def _antler(self, d):
        horn = GOLD if self.level == 4 else WOOD
        beams = self.by_level("M0 0Q6 -8 5 -20M4 -9 14 -14", "M0 0Q14 -14 10 -36M7 -11Q18 -12 24 -22M11 -22 1 -29",
                              "M0 0Q24 -18 16 -52M9 -9Q28 -10 36 -26M18 -26Q6 -30 3 -40M19 -34 31 -44",
                              "M0 0Q32 -20 20 -66M10 -8Q38 -8 48 -30M22 -28Q8 -32 4 -46M24 -38Q36 -42 40 -56"
                              "M34 -14 33 -28M23 -50 12 -59")
        d.tube(beams, horn, 6.5, 4)
        for x, y in self.by_level((), (), ((35, -27),), ((47, -31), (21, -66))):
            blossom(d, x, y, 7.5, PINK)

    def head(self, d):
        shape = ROUND_FACE if self.level < 3 else FINE_FACE
        for x, side in ((-20, -0.88), (22, 1)):
            with d.at(x, -46, (side, 1)):
                self._antler(d)
        far_ear(d, _deer_ear)
        face(d, GOLD.outline, self.by_level(smile, laugh, laugh, lips), shape=shape, freckles=True)
        if self.level == 2:
            for x, y, radius in ((37, 56, 5), (39, 46, 7), (41, 35, 8), (42, 24, 8)):
                d.piece(ellipse(x, y, radius, radius + 1), GOLD, 3.2)
        fringe(d, GOLD, SWEPT if self.level < 3 else PARTED, shape)
        _deer_ear(d)
        wreath = ((30, -34, 11, PINK), (13, -42, 8, SNOW), (-33, -33, 8, SNOW), (-20, -41, 9, PINK),
                  (-4, -45, 11, PINK))
        leaf(d, 34, -32, 24, 100, FOREST)
        for x, y, radius, petals in wreath[:self.by_level(1, 2, 5, 4)]:
            blossom(d, x, y, radius, petals)
        if self.level == 4:
            d.piece("M-16 -38Q-18 -54 -5 -70Q8 -54 6 -39Q-5 -34 -16 -38Z", GOLD, 3)
            jewel(d, -5, -48, 6, GREEN)

    def holding(self, d):
        if self.level == 1:
            with staff(d, GREEN, 36, 10, -36, 4):
                leaf(d, 0, 22, 20, -60)
                blossom(d, 0, -8, 18, SNOW, petals=7)
        elif self.level == 2:
            d.tube("M-18 24C-18 -8 18 -8 18 24", WOOD, 4)
            for x, y, petals in ((-12, 19, PINK), (12, 19, AQUA), (0, 17, SNOW)):
                blossom(d, x, y, 9, petals)
            d.piece("M-22 24H22Q20 46 0 46T-22 24Z", WOOD, 3.6)
            d.line("M-19 32H19M-14 40H14", WOOD.shade, 1.6)
        else:
            with staff(d, WOOD if self.level == 3 else GOLD, 50, 84, -22, 5):
                if self.level == 4:
                    gleam(d, 0, -16, 38, PINK.light)
                for turn in (-120, 120, -60):
                    leaf(d, 0, -8, 32, turn, FOREST)
                blossom(d, 0, -14, self.by_level(0, 0, 16, 21), PINK)
                if self.level == 4:
                    blossom(d, 0, -14, 11, SNOW)
