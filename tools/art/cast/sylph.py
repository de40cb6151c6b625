"""The air fairy, with a cloud for hair: from a little breeze to the Dawn Queen."""

from artkit import BLUE, GOLD, GREEN, ORANGE, PINK, SKIN, SNOW, WHITE, circle, path, ring_points, star
from artkit.ornaments import AQUA, PETAL, blossom, cloud, dots, jewel

from .faces import FINE_FACE, KEEN, ROUND, ROUND_FACE, Gaze, face, laugh, lips, pointed_ear, smile
from .figure import rounded
from .gear import gleam, staff
from .hair import BANGS, SWEPT, fringe, lock
from .person import Build, Person, Sleeve, belt, robe

_WING = "M0 0C2 -34 34 -66 72 -68C78 -34 44 2 0 0Z"
_HAIR = SNOW.blended(PINK, 0.3)._replace(outline="#7a4a86")


class Sylph(Person):
    front_arm = "M22 -85Q36 -80 46 -68"

    def __init__(self, level=1):
        super().__init__(level)
        self.gaze = Gaze(BLUE, ROUND if level < 4 else KEEN, True, self.by_level(1.1, 1.04, 1, 1))
        self.sleeve = Sleeve(SNOW if level > 1 else None, "short", GOLD if level == 4 else None)
        self.lift = self.by_level(30, 32, 34, 34)

    @property
    def build(self):
        return self.by_level(Build(0.7, 0.54, 0.88), Build(0.78, 0.74, 0.9), Build(0.86, 0.98, 0.92),
                             Build(0.98, 1.2, 0.96))

    def wing(self, d):
        edge = GOLD if self.level == 4 else AQUA._replace(outline=BLUE.shade)
        vanes = ((0.72, 86), (1, 22)) if self.level < 3 else ((0.62, 108), (0.82, 62), (1.1, 14))
        for size, turn in vanes:
            with d.at(scale=size * self.by_level(1.2, 1.25, 1.25, 1.36), turn=turn):
                d.piece(_WING, edge, 3.6, "flat")
                d.fill(path(_WING).at(4, -3, 0.88),
                       d.linear(WHITE, AQUA.base, PINK.light if self.level > 2 else AQUA.base,
                                                           start=(0, 1), end=(1, 0)))
                d.strands("M6 -6Q26 -26 46 -34Q62 -44 54 -52Q46 -52 48 -44", WHITE, 2.8, 1)

    def leg(self, d, x, y, shade):
        """They trail behind her."""
        kick = 10 if x > 0 else 2
        d.piece(rounded(f"M{x * 0.7} -42Q{x * 0.6 - 4} -24 {x * 0.7 + kick} {y - 14}", 17, 11), SKIN.shifted(shade), 4,
                "s")
        with d.upright(x * 0.7 + kick, y - 12):
            d.piece("M-7 -4Q0 -1 7 -6Q12 6 0 15Q-9 14 -7 -4Z", GOLD if self.level == 4 else PINK.shifted(-0.5), 3.4)

    def clothes(self, d):
        length = self.by_level(40, 42, 46, 52)
        layers = ((SNOW, 1.14, (-36, 36, -13, 13)), (PINK, 1, (-46, 46, -24, 24, 0)))
        for cloth, reach, turns in layers[self.level < 3:]:
            for turn in turns:
                d.piece(PETAL.at(-turn * 0.16 - 2, -66, length * reach, 180 + turn), cloth, 3.4, "s")
        robe(d, PINK.shifted(-0.2), -58, 17, waist=17)
        belt(d, GOLD if self.level == 4 else SNOW, None, 17)
        if self.level == 4:
            jewel(d, -6, -58, 6, AQUA)
        elif self.level > 1:
            blossom(d, -6, -58, 7, AQUA)

    def hair(self, d):
        if self.level == 4:
            gleam(d, 2, -66, 58)
            d.piece(star(2, -50, 56, 0.68, 14, 2), GOLD, 3.6, "s")
            d.piece(circle(2, -50, 34), ORANGE.blended(PINK, 0.5), 2.4, "flat")
        if self.level > 2:
            lock(d, "M30 -20C70 0 44 34 64 50C76 58 90 46 82 36", _HAIR, 30, 30, 18, 2)
        d.piece("M-40 -26C-56 0 -50 22 -54 26Q-40 34 -30 26H34Q48 36 60 24C50 16 60 -6 46 -28Z", _HAIR.shifted(-0.5),
                size="s")

    @staticmethod
    def _cloud_bun(d, x, y, size, side):
        with d.at(x, y, (side * size, size)):
            d.piece(dots(ring_points(0, 0, 11, 9, 6, -70), 9) + circle(0, 0, 10), SNOW, 4, "s")
            d.strands("M-8 4C-10 -10 10 -10 8 2Q4 8 0 2", BLUE.tone(0.4), 2.6)

    def head(self, d):
        shape = ROUND_FACE if self.level < 3 else FINE_FACE
        if self.level == 1:
            self._cloud_bun(d, 6, -58, 1.05, 1)
        else:
            self._cloud_bun(d, -40, -42, 0.92, -1)
        face(d, _HAIR.outline, self.by_level(laugh, laugh, smile, lips), shape=shape)
        fringe(d, _HAIR, BANGS if self.level < 3 else SWEPT, shape)
        pointed_ear(d, SKIN, 0.85)
        if self.level > 1:
            self._cloud_bun(d, 44, -40, 1.05, 1)
        if self.level == 4:
            d.piece("M-28 -40 -30 -56 -16 -50 -5 -68 8 -52 26 -58 24 -41Q-4 -49 -28 -40Z", GOLD, 3)
            jewel(d, -5, -52, 5, PINK)
        else:
            blossom(d, 28, -32, self.by_level(9, 9, 11), PINK.shifted(-0.4))

    def holding(self, d):
        if self.level == 1:
            with staff(d, GREEN, 48, 10, -36, 3.6):
                d.piece(dots(ring_points(0, -8, 13, 13, 9), 7) + circle(0, -8, 13), SNOW, 3)
                d.line("".join(f"M0 -8L{x} {y}" for x, y in ring_points(0, -8, 13, 13, 9)), SNOW.shade, 1.4)
                d.bead(0, -8, 4, GOLD, 2)
        elif self.level == 2:
            with staff(d, SNOW, 54, 14, -32, 4):
                for turn, paper in ((0, PINK), (90, BLUE), (180, GOLD), (270, GREEN)):
                    d.piece(path("M0 0V-27Q16 -18 13 -6Z").at(turn=turn), paper, 3)
                d.bead(0, 0, 4, SNOW, 2.4)
        elif self.level == 3:
            with staff(d, SNOW, 36, 12, -34, 4):
                lock(d, "M0 0C-30 -16 -44 10 -34 28S-54 62 -66 44", PINK.shifted(-0.4), 3, 12, 6, 12, 1)
                d.bead(0, 0, 5, GOLD)
        else:
            with staff(d, GOLD, 52, 46, -24, 4.6):
                d.piece(star(0, -18, 24, 0.64, 10, 1.5), GOLD, 3.4)
                d.bead(0, -18, 11, ORANGE)
                cloud(d, 0, 0, 0.55)
