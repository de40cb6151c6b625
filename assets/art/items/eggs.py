"""Eggs in their nests, and baskets of them."""

from artkit import GOLD, RED, VIOLET, WOOD
from artkit.ornaments import STRAW, arc, bow, disc, halo, jewel, leaf, tassel

from _catalogue import pictures
from _eggs import CREATURE_EGGS, LUCKY_EGG, SUPER_EGG
from _joinery import cushion


def nested_egg(d, egg):
    d.shadow(66)
    d.piece(disc(0, -10, 50), STRAW.shifted(-1.2), size="flat")
    with d.at(0, -2, 1.05):
        egg.draw(d)
    d.piece("M-52 -14Q0 10 52 -14C56 28 -56 28 -52 -14Z", STRAW)
    for straw in ("M-56 -10Q-34 6 -12 4", "M-44 6Q-20 16 4 12", "M-4 2Q24 4 56 -12", "M14 13Q36 10 50 0"):
        d.tube(straw, STRAW.shifted(0.3), 3.4, 2.6)
    leaf(d, -46, -4, 22, -78)


def super_egg(d):
    halo(d, 0, -90, 112, 112)
    d.shadow(84)
    cushion(d, (-34, 34), (-34, 34), (0, 18), RED)
    for x, y in ((-63, -14), (63, -14), (0, 14)):
        tassel(d, x, y)
    with d.at(0, -8, 1.3):
        SUPER_EGG.draw(d)


def _basket(d, wicker, lining, families):
    d.shadow(88)
    d.tube("M-68 -52C-76 -190 76 -190 68 -52", wicker, 10)
    d.line("M-68 -52C-76 -190 76 -190 68 -52", wicker.shade, 9, 0.7, dash="0 16")
    d.piece(disc(0, -52, 72), lining.shifted(-0.8), size="flat")
    spots = ((-18, -56, -8), (22, -56, 10), (-42, -30, -14), (42, -30, 14), (0, -16, 0))
    for (x, y, turn), name in zip(spots, families):
        with d.at(x, y, 0.62, turn):
            CREATURE_EGGS[name].shell(d)
            d.glint(-19, -76, 10, 4.5, -58, 0.7)
    with d.clipped(d.piece("M-73 -52A73 32 0 0 0 73 -52L58 2A58 25 0 0 1 -58 2Z", wicker)):
        for row, y in enumerate((-38, -27, -16, -5)):
            d.line(arc(row % 2 * 10 - 5, y - 2, 76 - 3 * row), wicker.shade, 6, 0.8, dash="8 13")
    d.tube("M-73 -52A73 32 0 0 0 73 -52", lining, 11)


def egg_basket(d):
    _basket(d, WOOD.shifted(0.4), STRAW, ("Mage02", "Centaur02", "Dragon01", "Centaur01", "Mage01"))
    bow(d, 0, -154, 1.2, RED)


def rare_egg_basket(d):
    _basket(d, GOLD, VIOLET, ("Elf", "Sylph", "Naiad", "Pirate", "Jinn"))
    for _ in d.both_sides():
        tassel(d, 72, -48, RED)
        jewel(d, 36, -22, 7, RED)
    bow(d, 0, -156, 1.5, VIOLET)
    jewel(d, 0, -158, 11, RED)
    d.sparkle(-70, -140, 10)
    d.sparkle(76, -122, 8)


def drawings():
    for name, egg in CREATURE_EGGS.items():
        yield from pictures(f"{name}_Egg_01", nested_egg, egg)
    yield from pictures("Random_Egg", nested_egg, LUCKY_EGG)
    yield from pictures("Super_Egg", super_egg)
    yield from pictures("Basket_Eggs", egg_basket)
    yield from pictures("Basket_Eggs2", rare_egg_basket)
