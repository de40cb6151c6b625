"""What is left of each kind of egg. Every hatchling breaks out in its own way and leaves something behind."""

from artkit import BLUE, CREAM, GOLD, GREEN, IRON, NIGHT, ORANGE, PINK, RED, SNOW, WALNUT, WOOD, ellipse, path, taper
from artkit.ornaments import AQUA, PETAL, blossom, cloud, crown, flame, gold_star, leaf

from _catalogue import pictures
from _eggs import CREATURE_EGGS, SUPER_EGG

# Where a shell broke, from its left side to its right.
ZIGZAG = "L-31 -58 -22 -42 -8 -56 4 -40 18 -54 29 -42 41 -52"
FANGS = "L-36 -74 -24 -36 -12 -58 -2 -28 12 -52 22 -34 35 -70 42 -44"
SLANTED = "L-35 -72 -22 -58 -14 -64 -4 -42 8 -48 18 -28 30 -34 41 -28"
SCALLOPED = "Q-34 -60 -24 -40Q-12 -56 0 -36Q12 -56 24 -40Q34 -60 42 -44"
BATTLEMENTED = "V-54H-27V-38H-10V-52H9V-37H26V-54H42V-44"
CLEAN = "Q0 -24 42 -44"
CLEFT = "L-34 -70 -20 -52 -16 -36 -4 -30 0 -14 8 -32 18 -38 22 -54 34 -68 42 -44"
LID = path("M-37 -64C-30 -86 -16 -104 0 -104C16 -104 30 -86 37 -64L24 -56 14 -66 0 -54 -12 -66 -24 -55Z")


def _cup(d, egg, edge, contents=None):
    """The lower half, with whatever lies in it."""
    lining = egg.material._replace(light=SNOW.shade, base=SNOW.base, shade=SNOW.light)
    d.piece(ellipse(0, -46, 41, 16) if edge == CLEAN else
            "M-41 -46L-32 -62 -20 -58 -8 -68 6 -60 20 -66 28 -54 38 -48 30 -18H-30Z", lining, size="s")
    if contents:
        contents(d)
    egg.shell(d, path(f"M-42 -44{edge}C44 -14 24 0 0 0C-24 0 -42 -14 -42 -44Z"))


def _lid(d, egg, x, y, turn, scale=0.8):
    """The upper half, with its middle at x, y."""
    with d.at(x, y, scale, turn), d.at(0, 80):
        egg.shell(d, LID)


def mage(d, egg):
    with d.at(-6, 10, turn=-6):
        _cup(d, egg, ZIGZAG)
    with d.at(26, -50, turn=18), d.at(-6, 94):
        egg.before(d)


def enchantress(d, egg):
    def wand(d):
        d.tube("M-6 -20L26 -84", CREAM, 5)
        gold_star(d, 29, -90, 16, PINK, 14)

    with d.at(0, 10):
        _cup(d, egg, SLANTED, wand)
    d.sparkle(48, -52, 8, PINK.light)


def dragon(d, egg):
    with d.at(0, 10):
        _cup(d, egg, FANGS, lambda d: flame(d, 0, -30, 36))
    for x, y, turn in ((-46, 12, -50), (44, 14, 40)):
        d.piece(PETAL.at(x, y, 24, turn), ORANGE, 3.4, "flat")


def griffin(d, egg):
    def feathers(d):
        for turn, length, material in ((-24, 66, WOOD), (30, 60, CREAM), (4, 80, SNOW)):
            leaf(d, 0, -24, length, turn, material)

    with d.at(0, 10):
        _cup(d, egg, CLEFT, feathers)


def knight(d, egg):
    with d.at(-8, 8):
        with d.at(4, 50):
            egg.behind(d)
        _cup(d, egg, BATTLEMENTED)
    with d.at(42, 6, turn=24):
        d.tube("M-8 -18C-22 12 22 12 8 -18", IRON, 7, 3.4)


def deer(d, egg):
    def seedling(d):
        d.fill(ellipse(0, -44, 34, 12), WALNUT.base)
        d.tube("M0 -42Q-6 -64 2 -80", GREEN, 4.5)
        for turn in (-66, 58):
            leaf(d, -2, -54, 32, turn)
        blossom(d, 2, -86, 17, PINK)

    with d.at(0, 10):
        _cup(d, egg, SCALLOPED, seedling)


def elf(d, egg):
    with d.at(24, -30, 0.8, 52), d.at(0, 74):
        egg.before(d)
    with d.at(-14, 14, 0.92, -14):
        _cup(d, egg, ZIGZAG)
    leaf(d, 26, 18, 28, 80, ORANGE)


def jinn(d, egg):
    with d.at(0, 10):
        _cup(d, egg, CLEAN)
        d.tube("M-42 -44" + CLEAN, GOLD, 4)
        with d.at(0, -44, 1.5), d.at(0, 101):
            egg.before(d)


def naiad(d, egg):
    def pool(d):
        d.fill(ellipse(0, -42, 35, 13), BLUE.base, stroke=AQUA.light, width=2)
        d.bead(0, -52, 15, SNOW)

    d.fill(ellipse(4, 10, 60, 16), AQUA.base, 0.8, stroke=AQUA.light, width=2)
    _lid(d, egg, 6, -62, 14, 1)
    with d.at(0, 10):
        egg.behind(d)
        _cup(d, egg, CLEAN, pool)


def pirate(d, egg):
    def sail(d):
        d.tube("M-4 -30V-112", WALNUT, 5)
        d.piece("M0 -98Q42 -86 38 -56L0 -54Q10 -76 0 -98Z", CREAM, 4)
        d.piece("M-6 -114L-34 -104L-6 -96Z", NIGHT.shifted(0.4), 3.4, "flat")

    with d.at(0, 10, (1.12, 0.9), -7):
        _cup(d, egg, "L-30 -50 -20 -34 -8 -42 4 -32 18 -42 28 -34 43 -54", sail)


def sylph(d, egg):
    with d.at(0, -4, 0.9):
        with d.at(0, 26):
            egg.behind(d)
        _cup(d, egg, SCALLOPED)
    _lid(d, egg, 4, -82, 12, 0.75)
    cloud(d, 0, 4, 1.2)


def rainbow(d, egg):
    def arc_of_colour(d):
        for index, material in enumerate((RED, GOLD, GREEN, BLUE)):
            reach = 7 * index
            d.piece(taper(f"M{reach - 20} -30C{reach - 24} {reach * 1.2 - 104} {62 - reach} {reach * 1.2 - 112} "
                          f"{66 - reach} -22", 7, 7.5, 7), material, 2, "flat", material.tone(0.2))

    with d.at(-12, 10):
        _cup(d, egg, SLANTED, arc_of_colour)
    crown(d, 42, 8, 0.8)


SHELLS = {"Mage01": mage, "Mage02": enchantress, "Dragon01": dragon, "Griffin": griffin, "Centaur01": knight,
          "Centaur02": deer, "Elf": elf, "Jinn": jinn, "Naiad": naiad, "Pirate": pirate, "Sylph": sylph}


def _on_the_floor(d, painter, egg):
    d.shadow(58)
    painter(d, egg)


def drawings():
    for name, egg in CREATURE_EGGS.items():
        yield from pictures(f"{name}_Egg_Shell", _on_the_floor, SHELLS[name], egg)
    yield from pictures("Super_Egg_Shell", _on_the_floor, rainbow, SUPER_EGG)
