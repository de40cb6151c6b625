"""Hair and hats, in a head's own units."""

from artkit import GOLD, SHADOW, ellipse, path, taper

from .faces import ROUND_FACE

# A fringe is its outline and the partings between its locks.
TOUSLED = ("M-43 6C-56 -22 -36 -52 2 -52C34 -52 55 -30 48 -2Q41 1 38 15Q31 4 30 -17Q22 -19 16 -28Q11 -17 -6 -12"
           "Q-1 -19 -3 -26Q-12 -18 -26 -17Q-22 -21 -22 -26Q-36 -17 -43 6Z",
           "M16 -27Q18 -36 14 -45M-3 -25Q0 -34 4 -42M-22 -25Q-18 -36 -10 -43M37 4Q41 -12 34 -30")
SWEPT = ("M-43 18C-58 -20 -38 -52 2 -52C38 -52 58 -24 47 10Q44 22 36 29C39 8 33 -17 19 -31C11 -20 -2 -15 -17 -14"
         "Q-10 -19 -8 -25C-17 -18 -30 -18 -36 -11Q-40 2 -43 18Z",
         "M19 -30Q20 -40 16 -49M-8 -24Q4 -32 10 -43M-38 -14Q-26 -34 -4 -42M41 14Q46 -14 28 -36")
PARTED = ("M-42 20C-58 -20 -38 -52 0 -52C38 -52 58 -24 47 12Q44 22 36 29C42 -8 14 -14 -9 -35C-20 -18 -43 -16 -42 20Z",
          "M-9 -34Q-9 -44 -5 -51M0 -36Q40 -22 42 12M-15 -36Q-42 -24 -44 0")
BANGS = ("M-45 20C-58 -20 -38 -52 2 -52C38 -52 58 -24 48 14Q44 27 34 31Q38 8 31 -15Q25 -13 20 -15L17 -24 13 -15"
         "Q0 -13 -9 -15L-11 -25 -15 -15Q-28 -14 -36 -16Q-41 4 -39 26Z",
         "M17 -23Q16 -36 10 -46M-11 -24Q-10 -36 -5 -46M41 20Q46 -8 32 -34")


def fringe(d, hair, style, face=ROUND_FACE):
    outline, partings = style
    with d.clipped(face):
        d.fill(path(outline).at(0.5, 4.5), "#a8485c", 0.28)
    d.piece(outline, hair, 4, "s")
    d.strands(partings, hair.tone(-1.1), 2)
    d.strands("M-38 -25Q-31 -38 -19 -42M-13 -33Q-9 -40 -2 -44M27 -40Q39 -31 42 -18", hair.tone(1), 3.4, 0.9)


def nape(d, hair):
    """Short hair behind the face."""
    d.piece("M-40 -20H48Q52 8 56 20Q49 22 46 19Q46 28 48 32Q34 34 24 26L-38 16Q-46 16 -49 12Q-44 0 -40 -20Z",
            hair.shifted(-0.5), 4, "s")


def long_hair(d, hair, length=1):
    """Waves that fall behind the shoulders, 110 units times `length` from the brow."""
    with d.at(0, -30, (1, length)):
        d.piece("M-40 0C-60 22 -48 42 -57 60C-66 80 -58 96 -44 100Q-48 104 -54 105C-40 112 -26 106 -20 98L28 102"
                "C38 116 62 116 72 104Q66 104 63 101C80 88 72 74 65 62C58 48 66 20 42 -6Z", hair, size="m")
        d.fill(ellipse(2, 70, 46, 40), d.radial((0.5, hair.outline, 0.7), (1, hair.outline, 0)))
        d.strands("M50 30C52 56 54 66 60 78Q64 92 52 102M42 66Q52 86 42 102M-46 52C-54 72 -54 86 -42 98",
                  hair.tone(-1.2), 2.4)
        d.strands("M55 26Q57 42 58 54M63 70Q69 80 67 90M-52 60Q-58 74 -56 84", hair.light, 2.6)


def lock(d, spine, hair, *widths):
    d.piece(taper(spine, *widths), hair, 3.6, "s")
    d.strands(str(path(spine).at(1.5, 1)), hair.tone(-1.1), 1.8)
    d.strands(str(path(spine).at(-0.2 * max(widths), -1)), hair.light, 2, 0.7)


class PointedHat:
    """`brim` is half its width. Draw `underside` before the face and `top` after the hair."""

    _BRIM = ("M-1 9C-.84 -11 -.35 -19 0 -19C.42 -20 .88 -12 1 4C.96 15 .73 12 .52 7"
             "C.28 0 -.28 0 -.52 9C-.7 15 -.96 19 -1 9Z")
    _CROWN = ("M-36 0C-28 -26 -22 -62 2 -73C22 -82 50 -72 58 -41C48 -51 37 -52 27 -46"
              "C27 -30 33 -15 38 -1C17 -8 -17 -8 -36 0Z")

    def __init__(self, cloth, band=GOLD, brim=66, height=1, turn=4, forward=False, piping=None):
        self.cloth, self.band, self.brim, self.height = cloth, band, brim, height
        self.turn, self.forward, self.piping = turn, forward, piping

    def worn(self, d):
        return d.at(2, -33, turn=self.turn)

    def underside(self, d):
        with self.worn(d), d.at(scale=(self.brim, 1)):
            d.piece("M-.96 12C-.6 -10 .6 -14 .96 6C.85 32 -.8 38 -.96 12Z", self.cloth.shifted(-1.3), size="flat")

    def top(self, d):
        with d.clipped(ROUND_FACE), self.worn(d):
            d.fill(ellipse(0, 2, 50, 11), SHADOW, 0.2)
        with self.worn(d):
            d.piece(path(self._BRIM).at(scale=(self.brim, 1)), self.cloth, size="s")
            if self.piping:
                edge = path("M-.94 9C-.84 14 -.67 10 -.53 5.5C-.28 -4 .28 -4 .53 3.5C.7 7.5 .88 10 .95 4")
                d.line(edge.at(scale=(self.brim, 1)), self.piping, 2)
            with d.at(0, -9, (1, self.height), flip=self.forward):
                d.piece(self._CROWN, self.cloth, size="m")
                d.strands("M28 -46Q21 -53 11 -51M29 -33Q23 -38 15 -35", self.cloth.tone(-1.2))
            d.piece("M-38 -8 -33 -20Q0 -30 33 -21L39 -9Q0 -18 -38 -8Z", self.band, 3.2)

    @property
    def tip(self):
        """Where a charm hangs, within `worn`."""
        return -58 if self.forward else 58, -4 - 41 * self.height
