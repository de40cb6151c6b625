"""The products of the store. Each tier of a kind is a grander thing, not merely more of the same."""

from functools import partial

from artkit import (BLUE, CREAM, GOLD, GREEN, NAVY, ORANGE, PINK, RED, TEAL, VIOLET, WALNUT, WOOD, circle,
                    polygon, polyline, ring_points, symmetric, taper)
from motifs import dragon, magic
from motifs.crystals import ROSE, gem
from motifs.easel import paint
from motifs.outlines import LEAF, ring_of_lobes, slab
from motifs.treasure import chest, coin, coin_stack, crown, gem_pile, gift, gold_mound, gold_star, sack

GROUND = 78


def _spilled(e, *places):
    for x, y in places:
        e.put(gem, x, y, 0.42, x * 0.4)


def _spell_orb(e, spell, material):
    e.piece(circle(0, 0, 46), GOLD, 6, "s")
    e.piece(circle(0, 0, 39), material, 3)
    e.put(spell, scale=0.72)


def _lightning(e, x, y, scale=0.6):
    e.put(_spell_orb, x, y, scale, spell=magic.spell_lightning, material=VIOLET)


def _star(e, x, y, scale=0.6):
    e.put(_spell_orb, x, y, scale, spell=magic.spell_star, material=NAVY)


def _fire(e, x, y, scale=0.6):
    e.put(_spell_orb, x, y, scale, spell=magic.spell_fireball, material=TEAL)


def _cart(e):
    e.piece(polygon([(-88, 0), (88, 0), (72, 60), (-72, 60)], 8), WOOD, size="m")
    e.line("M-80 22H80M-75 41H75", WOOD.outline, 1.8, 0.5)
    e.piece(slab(188, 15, 6, 2), GOLD, size="s")
    e.piece(circle(0, 32, 14), GOLD)
    e.bead(0, 32, 8, RED)
    for x in (-52, 52):
        e.piece(circle(x, 60, 24), WALNUT)
        e.line(sum(polyline([(x, 60), tip]) for tip in ring_points(x, 60, 20, 20, 8)), WOOD.light, 3.5)
        e.tube(circle(x, 60, 22), GOLD, 5, 4)
        e.bead(x, 60, 6.5, GOLD)


def gems_005(e):
    for x, y, scale, turn in ((0, 2, 1.05, 0), (-44, 44, 0.72, -28), (44, 46, 0.68, 26)):
        e.put(gem, x, y, scale, turn)


def gems_010(e):
    e.put(sack, 0, 14, 1.5, cloth=TEAL, contents=partial(gem_pile, rows=2, size=0.34))
    _spilled(e, (-66, 66), (66, 68))


def gems_020(e):
    e.put(gem_pile, 0, -8, rows=3, size=0.5)
    e.piece(symmetric("M0 44H16Q12 66 42 74V82H0"), GOLD)
    e.piece(symmetric("M0 -6H76C72 36 40 54 0 54"), GOLD, size="m")
    e.piece(slab(162, 13, 6, -5), GOLD, size="s")
    for x, y, material in ((-40, 20, BLUE), (0, 26, GREEN), (40, 20, BLUE)):
        e.bead(x, y, 8, material)
    _spilled(e, (-70, 66), (72, 68))


def gems_050(e):
    e.put(chest, 0, 10, 1.75, wood=VIOLET, contents=partial(gem_pile, rows=3, size=0.3))
    _spilled(e, (-82, 68), (84, 66), (56, 76))


def gems_100(e):
    e.put(gem_pile, 0, 8, rows=4, size=0.52)
    e.put(gem, 0, -52, 0.95)
    e.put(_cart, 0, 4)


def bundle_005(e):
    _lightning(e, 42, -24, 0.8)
    e.put(sack, -14, 22, 1.3)
    coin_stack(e, 56, 68, 4)
    _spilled(e, (-66, 66))


def bundle_020(e):
    _lightning(e, -54, -34, 0.7)
    _fire(e, 54, -34, 0.7)
    e.put(sack, 0, 12, 1.55, cloth=RED, contents=partial(gold_mound, width=62, height=30, jewels=(ROSE,)))
    coin_stack(e, -72, 68, 5)
    _spilled(e, (76, 58), (58, 72))


def bundle_100(e):
    _star(e, 0, -64)
    _lightning(e, -62, -40)
    _fire(e, 62, -40)
    e.put(gold_mound, 0, 4, 1.15, width=150, height=42, jewels=(ROSE, BLUE, ROSE, GREEN))
    e.put(_cart, 0, 4)


def creat_010(e):
    e.put(dragon.egg, 0, -2, 1.5)
    e.put(dragon.nest, 0, 52, 1.5)
    _spilled(e, (-74, 68))
    e.put(coin, 74, 66, 0.42)


def creat_050(e):
    e.tube("M-70 24C-76 -108 76 -108 70 24", WOOD, 9)
    for x, y, turn, shell, spots in ((0, -14, 0, VIOLET, PINK), (-40, 6, -16, ORANGE, CREAM), (40, 6, 16, BLUE, CREAM)):
        e.put(dragon.egg, x, y, 0.95, turn, shell=shell, spots=spots)
    basket = e.piece(symmetric("M0 26H76Q70 82 40 82H0"), WOOD, size="m")
    with e.clipped(basket):
        for row in range(4):
            e.line("".join(f"M{x + row % 2 * 12} {42 + row * 11}q8 5 16 0" for x in range(-80, 80, 24)),
                   WOOD.tone(-1.3), 2.4)
    e.tube("M-78 25Q0 36 78 25", WOOD, 12)
    e.put(gold_star, 0, 38, 0.4)


def creat_100(e):
    e.put(dragon.jewelled_egg, -68, 26, 0.95, -14, shell=VIOLET)
    e.put(dragon.jewelled_egg, 70, 26, 0.95, 14, shell=RED)
    e.put(gold_mound, 0, GROUND, width=210, height=34, jewels=(ROSE, BLUE))
    e.put(dragon.hatchling, 0, 8, 1.55)
    e.put(crown, 4, -76, 0.42, 8)


def offer_001(e):
    e.put(gift, 0, 16, 1.4, paper=GREEN, ribbon=RED)
    e.put(coin, 58, 62, 0.46)


def offer_002(e):
    _lightning(e, -52, -18, 0.75)
    e.put(gift, 8, 14, 1.45, paper=BLUE)
    coin_stack(e, -62, 68, 3)
    _spilled(e, (72, 66))


def offer_005(e):
    e.put(gift, 26, 2, 1.6, paper=VIOLET)
    e.put(gift, -54, 40, 0.95, -6, paper=ORANGE, ribbon=TEAL)
    e.put(magic.bomb, 66, 54, 0.68, halo=False)
    _spilled(e, (4, 70))


def offer_010(e):
    e.put(chest, 0, 12, 1.7, wood=RED, contents=partial(gold_mound, width=78, height=22))
    _star(e, -34, -34)
    _fire(e, 34, -34)
    coin_stack(e, -82, 70, 4, 18)
    _spilled(e, (82, 66))


def offer_050(e):
    def hoard(e):
        e.put(dragon.jewelled_egg, 0, -27, 0.58, shell=PINK)
        gold_mound(e, 80, 13)

    e.put(gold_mound, 0, GROUND + 4, width=216, height=70)
    e.put(chest, 0, 6, 1.7, wood=NAVY, contents=hoard)
    e.put(crown, -72, 56, 0.58, -14)
    _lightning(e, 76, 56, 0.54)


def level_001(e):
    coin_stack(e, -24, 50, 9, 30)
    coin_stack(e, -62, 66, 5, 26)
    e.put(gem, 40, 14, 0.9, 14)
    e.put(coin, -4, 54, 0.62)
    _spilled(e, (66, 64))


def iap_tree(e):
    e.piece(taper("M0 60Q-8 20 2 -10", 26, 15, 18), WALNUT)
    e.piece(symmetric("M0 50H36L28 86H0"), NAVY)
    e.piece(slab(84, 13, 6, 51), GOLD, size="s")
    e.piece(ring_of_lobes(62, 34, 11, 21, 0, -34), GREEN.shifted(-0.3), size="l")
    for index, (x, y) in enumerate(ring_points(-4, -42, 50, 28, 9)):
        e.fill(LEAF.at(x, y, 0.36, index * 70), GREEN.light, 0.7)
    for x, y in ((-54, -30), (-20, -62), (26, -60), (56, -28), (-22, -8), (22, -20)):
        e.put(gem, x, y, 0.36, x * 0.3)
    _spilled(e, (-58, 72), (58, 74))


GOODS = (gems_005, gems_010, gems_020, gems_050, gems_100, bundle_005, bundle_020, bundle_100, creat_010, creat_050,
         creat_100, offer_001, offer_002, offer_005, offer_010, offer_050, level_001, iap_tree)


def on_display(e, good):
    e.rests(GROUND, 96)
    good(e)
    for x, y, radius in ((-88, -62, 10), (90, -74, 7)):
        e.shine(x, y, radius, "#fff8d0")


def drawings():
    for good in GOODS:
        yield good.__name__, paint(partial(on_display, good=good), 220, 200, trim=False)
