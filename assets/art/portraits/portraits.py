"""The speakers of the dialogs: each figure's own head, set on shoulders that are drawn in the head's units."""

from artkit import (BLUE, CREAM, GOLD, INTERFACE, NAVY, NIGHT, PINK, RED, SHADOW, SKIN, SNOW, TEAL, VIOLET, WALNUT,
                    WOOD, ellipse, path)
from artkit.ornaments import FOREST, SILVER, blossom, jewel, leaf
from cast.centaurs import HORSESHOE, Deer, Knight
from cast.dragon import Dragon
from cast.figure import Figure
from cast.gear import stars
from cast.griffin import Griffin
from cast.mage import Mage
from cast.people import PALE, PINE, PLUM, POISON, Evelina, Merlin, Morgana

FRAME = (-210, -520, 420, 520)
_SHOULDERS = "M-14 42C-40 46 -50 60 -54 120H62C58 60 46 46 18 42Z"


def _shoulders(d, cloth, width=1, neck=None):
    if neck:
        d.piece("M-12 24H14L16 50Q0 62 -14 50Z", neck.shifted(-0.7), 3.4, "flat")
    with d.at(scale=(width, 1)):
        outline = d.piece("M-14 46C-40 48 -50 60 -54 120H62C58 60 46 48 18 46Q-4 60 -14 46Z" if neck else _SHOULDERS,
                          cloth)
        with d.clipped(outline):
            d.strands("M-36 70Q-32 90 -34 124M40 70Q35 90 38 124", cloth.outline, 2.4, 0.6)
            if not neck:
                d.fill(ellipse(2, 40, 38, 15), SHADOW, 0.22)


def merlin(d):
    _shoulders(d, NAVY, 1.42)
    for stole in ("M32 42 52 50Q62 80 58 120H36Z", "M-32 42 -50 50Q-60 80 -56 120H-38Z"):
        with d.clipped(d.piece(stole, RED, 3.4)):
            d.line(stole, GOLD.base, 4)
    stars(d, [(70, 80, 5), (47, 76, 4), (-64, 82, 4)])


def morgana(d):
    _shoulders(d, PINE, 0.95, SKIN)
    for side in ("M-4 58Q8 54 16 44Q48 48 55 76Q20 90 -4 58Z", "M-4 58Q-12 54 -13 44Q-42 48 -49 74Q-22 86 -4 58Z"):
        with d.clipped(d.piece(side, VIOLET, 3.4)):
            d.line(side, GOLD.base, 3.6)
    d.bead(-4, 59, 7.5, GOLD)
    d.bead(-4, 59, 4.8, TEAL, 1.6)
    for y in (74, 83):
        d.bead(-5, y, 2.4, GOLD, 2)


def evelina(d):
    _shoulders(d, NIGHT, 0.95, PALE)
    d.piece("M-14 60H6L12 120H-24Z", PLUM, 2.4)
    d.piece("M-13 42Q-4 54 16 42Q44 50 66 46Q62 58 50 62L54 70 32 68 28 76 12 68 -4 82 -16 68"
            "L-28 74 -30 66 -48 68 -44 60"
            "Q-56 56 -58 46Q-36 50 -13 42Z", NIGHT.shifted(0.45), 3.4)
    d.tube("M-15 45Q-4 62 17 45", SILVER, 2.6, 2.4)
    jewel(d, -4, 62, 8, POISON)


def mage(d):
    _shoulders(d, BLUE, 0.9)
    stars(d, [(-6, 75, 9)])
    d.piece("M18 44Q44 32 62 44L52 50 56 62Q34 60 18 44Z", RED, 3.6)
    d.piece("M-28 34H30Q38 58 -4 60Q-34 56 -28 34Z", RED, 3.6)
    d.strands("M-22 46Q0 56 26 44", RED.outline, 2, 0.5)


def dragon(d):
    for side in (-0.85, 1):
        with d.at(24 * side, 78, (0.72 * side, 0.85)):
            Dragon().wing(d)
    body = d.piece("M-26 30C-42 56 -46 90 -44 120H50C50 84 42 54 28 30Z", TEAL)
    belly = d.piece("M-22 36C-34 60 -38 90 -36 120H16C18 84 14 58 6 36Z", CREAM, 2)
    with d.clipped(belly):
        d.line("M-34 62Q-10 72 14 63M-38 80Q-10 90 18 81", CREAM.tone(-1.3), 1.6)
    with d.clipped(body):
        d.fill(ellipse(0, 40, 44, 14), SHADOW, 0.22)


def griffin(d):
    for side in (-0.95, 1):
        with d.at(38 * side, 92, (0.66 * side, 0.8), -26 * side):
            Griffin().wing(d)
    d.piece("M-30 30C-46 56 -48 90 -46 120H52C52 84 46 54 32 30Z", WOOD)
    d.piece("M-32 30Q-44 54 -38 72L-31 66Q-28 78 -18 84L-14 76Q-8 84 0 88L4 76Q12 80 20 78L19 66"
            "Q28 68 34 64Q34 46 28 30Z", SNOW)
    d.line("M-26 58q6 8 12 0q6 8 12 0q6 8 12 0", SNOW.shade, 1.8)


def centaur(d):
    _shoulders(d, NAVY, 0.95, SKIN)
    d.tube("M-15 46Q-4 61 18 46", CREAM, 4, 3)
    d.piece("M28 48 38 53Q20 90 -14 120H-30Q10 88 28 48Z", WALNUT.shifted(0.4), 3)
    d.tube(path(HORSESHOE).at(-17, 76, 1.1), SILVER, 3.6, 2.6)


def deer(d):
    _shoulders(d, PINK, 0.86, SKIN)
    for x, y, turn in ((-16, 50, -118), (20, 50, 116), (-8, 56, -160), (8, 56, 152)):
        leaf(d, x, y, 22, turn, FOREST)
    for x, y, radius in ((-16, 51, 6), (17, 51, 6.5), (-1, 57, 8)):
        blossom(d, x, y, radius, SNOW)


# Who it is, their shoulders, and where the middle of the head goes at what size.
SPEAKERS = {
    "MERLIN": (Merlin(), merlin, (0, -228, 2.26)),
    "MORGANA": (Morgana(), morgana, (-4, -214, 2.46)),
    "EVILINA": (Evelina(), evelina, (6, -232, 2.44)),
    "MAGE": (Mage(), mage, (8, -236, 2.7)),
    "DRAGON": (Dragon(), dragon, (6, -244, 2.8)),
    "GRIFFIN": (Griffin(), griffin, (4, -250, 2.85)),
    "CENTAUR": (Knight(), centaur, (16, -246, 2.7)),
    "SEANTAUR": (Deer(), deer, (10, -238, 2.7)),
}


def portrait(who, shoulders, place, looks_left):
    d = Figure(INTERFACE, scale=1, ink=1.5, view=FRAME)
    x, y, size = place
    with d.at(x, y, size, flip=not looks_left):
        who.put_hair(d, 0, 0, 1)
        with d.limb("body", (0, -y / size)):
            shoulders(d)
        who.put_head(d, 0, 0, 1)
    return d.svg()


def drawings():
    for name, sitting in SPEAKERS.items():
        yield name, portrait(*sitting, looks_left=name == "MORGANA")
