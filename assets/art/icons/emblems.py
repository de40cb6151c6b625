"""The coloured icons: currencies, marks, menus, spells and quests."""

from functools import partial

from artkit import (BLUE, CREAM, GOLD, GREEN, IRON, NAVY, NIGHT, ORANGE, PINK, RED, SKIN, SNOW, STONE, TEAL, VIOLET,
                    WALNUT, WHITE, WOOD, circle, ellipse, polygon, rect, star, symmetric)
from motifs import crystals, dragon, magic, treasure
from motifs.easel import paint
from motifs.outlines import BOLT, CRESCENT, HEART, arch, polar, slab

_TICK = polygon([(-43, 2), (-27, -14), (-11, 5), (27, -39), (44, -23), (-10, 38)], 6)


def check(e):
    e.piece(_TICK, GREEN, 7, "m")
    e.line("M27 -30L-6 8", WHITE, 3, 0.6)


def lock(e):
    e.tube("M-19 0V-17C-19 -45 19 -45 19 -17V0", IRON, 10, 6)
    e.piece(slab(68, 53, 13, 17), GOLD, 6)
    e.fill("M-4 17A8 8 0 1 1 4 17L6 32H-6Z", "#5e2a0c")
    e.glint(-21, 0, 7, 2.8, -15)


def secret(e):
    e.piece(circle(0, 0, 44), VIOLET.shifted(-0.3))
    e.line(circle(0, 0, 37), VIOLET.light, 1.6, 0.6, dash="2 6")
    e.tube("M-14 -13C-13 -32 16 -31 15 -13C14 -2 0 -3 0 9", GOLD, 11)
    e.bead(0, 26, 6.5, GOLD, 4.5)
    e.shine(32, -30, 12)


def no_connection(e):
    for radius in (24, 44, 64):
        x, y = polar(radius, 42, 0, 32)
        e.tube(f"M{-x:.1f} {y:.1f}A{radius} {radius} 0 0 1 {x:.1f} {y:.1f}", BLUE, 10)
    e.bead(0, 30, 8, BLUE, 5)
    e.bead(29, 27, 17, RED, 5)
    e.line("M22 20L36 34M36 20L22 34", WHITE, 5)


def sleep(e):
    e.piece(CRESCENT.at(-4, 4), GOLD, 6)
    e.line("M-32 10Q-26 17 -19 12M-16 28Q-9 32 -4 27", GOLD.outline, 2.4)
    e.fill(ellipse(-29, 22, 5, 3.4), PINK.base, 0.8)
    e.tube("M5 -20H20L5 -4H20", BLUE, 5.5)
    e.tube("M29 -41H41L29 -28H41", BLUE, 4.5)


def energy(e):
    e.piece(BOLT.at(scale=(1.2, 1)), GREEN, 6)
    e.line("M0 -38L-22 2", WHITE, 3, 0.7)


def clock(e):
    e.piece(slab(20, 12, 4, -41), GOLD)
    e.piece(circle(0, 4, 40), GOLD, 6)
    e.fill(circle(0, 4, 30), e.linear("#ffefc8", WHITE), edge=GOLD.outline, width=3)
    e.fill(sum(circle(*polar(24, hour * 90, 0, 4), 2.4) for hour in range(4)), WOOD.shade)
    e.line("M0 -14V4L13 12", NAVY.shade, 5.5)
    e.bead(0, 4, 4, RED, 2)


def hourglass(e):
    glass = e.piece(symmetric("M0 -36H25C27 -12 6 -8 6 0C6 8 27 12 25 36H0"), SNOW.blended(BLUE, 0.3))
    with e.clipped(glass):
        e.fill("M-30 -20H30L1.5 0V18L30 34V40H-30V34L-1.5 18V0Z", ORANGE)
    for y in (-39, 39):
        e.piece(slab(66, 12, 5, y), WOOD)
    e.glint(-16, -25, 6, 2.2, 70)


def door(e):
    e.piece(arch(0, 44, 80, 90), STONE)
    e.line("M-40 20H40M-40 -4H40M-30 -32L-18 -20M30 -32L18 -20M0 -46V-30", STONE.outline, 1.6, 0.6)
    e.piece(arch(0, 44, 54, 76), WOOD, 4)
    e.line("M-13 -26V43M0 -31V43M13 -26V43", WOOD.outline, 1.4, 0.55)
    e.line("M-25 -6H25M-25 28H25", IRON.shade, 5)
    e.put(lock, 0, 9, 0.34)


def shop(e):
    e.fill(slab(68, 40, 0, 6), WALNUT.outline)
    e.tube("M-35 -14V30M35 -14V30", WOOD, 7)
    for x, y, material in ((-17, 14, GREEN), (17, 14, VIOLET), (0, 12, GOLD)):
        e.bead(x, y, 11, material, 4)
    e.piece(slab(84, 23, 5, 31), WOOD)
    e.line("M-34 31H34", WOOD.shade)
    for stripe in (-2, 2, -1, 1, 0):
        top, hem = stripe * 14, stripe * 19
        e.piece(f"M{top - 7} -42h14L{hem + 9.5} -14c0 15 -19 15 -19 0Z", CREAM if stripe % 2 else RED, 4, "s")


def quests(e):
    with e.at(-2, -1, turn=-8):
        e.piece("M-29 -34H29Q24 0 30 34H-28Q-34 0 -29 -34Z", CREAM)
        e.piece(rect(-38, -43, 74, 15, 7), CREAM)
        e.piece(rect(-35, 28, 74, 15, 7), CREAM)
        e.line("M-4 -16H18M-4 0H16M-18 15H2", "#b9804a", 4)
        e.line("M-21 -17l4 4 7 -8M-21 -1l4 4 7 -8", "#3aa52c", 3.5)
    e.piece("M20 26L14 46L23 42L28 48L30 30L38 45L41 38L47 39L36 22Z", RED, 4)
    e.bead(28, 20, 13, RED, 4)
    e.fill(star(28, 20.5, 7.5), "#ffd0a0")


def hint(e):
    e.line("M-44 -14H-38M44 -14H38M-35 -41L-30 -36M35 -41L30 -36", ORANGE.base, 5)
    e.piece(slab(27, 24, 9, 33), IRON)
    e.line("M-12 30H12M-11 37H11", IRON.outline, 1.8, 0.7)
    e.piece(symmetric("M0 -44C30 -44 38 -14 22 4Q14 13 14 23H0"), GOLD.shifted(0.3))
    e.line("M-5 21L-10 -6Q-5 1 0 -7Q5 1 10 -6L5 21", ORANGE.shade, 2.6)
    e.glint(-14, -28, 9, 4.5, -42)


def video(e):
    e.piece(slab(80, 54, 8, 16), NAVY)
    with e.at(-40, -11, turn=-15):
        bar = e.piece(rect(0, -18, 81, 17, 4), NIGHT)
        with e.clipped(bar):
            e.fill(sum(polygon([(x + 8, -18), (x + 19, -18), (x + 11, 0), (x, 0)]) for x in (4, 29, 54)), WHITE)
    e.piece(polygon([(-12, -2), (20, 16), (-12, 34)], 4), SNOW, 0, "s")
    e.bead(-34, -13, 4.5, GOLD)


def merge(e):
    for step, material in enumerate((RED, BLUE, GREEN)):
        with e.at(turn=step * 120, y=5):
            e.piece(polygon([(-9, -50), (9, -50), (9, -38), (20, -38), (0, -17), (-20, -38), (-9, -38)], 3), material)
    e.put(treasure.gold_star, 0, 4, 0.46)


def bell(e):
    e.tube(circle(0, -38, 6), GOLD, 4)
    e.bead(0, 35, 9, ORANGE, 5)
    e.piece(symmetric("M0 -34C24 -34 26 -12 28 4Q30 16 38 22H0"), GOLD)
    e.piece("M-38 19Q0 14 38 19Q44 26 38 31Q0 36 -38 31Q-44 26 -38 19Z", GOLD, 4.5, "s")
    e.glint(-15, -14, 11, 3.2, -72)


def wrench(e):
    with e.at(turn=42):
        e.piece("M-8 -50V-31L0 -26L8 -31V-50C30 -42 27 -14 9 -8V42C9 54 -9 54 -9 42V-8C-27 -14 -30 -42 -8 -50Z", IRON,
                size="s")
        e.piece(slab(22, 42, 10, 30), RED)


def social_friends(e):
    e.piece(slab(86, 86, 24), TEAL)
    for x, y, scale, material in ((15, -2, 0.85, SNOW.shifted(-0.6)), (-11, 3, 1, SNOW)):
        with e.at(x, y, scale):
            e.piece(circle(0, -15, 12) + "M-22 27C-22 -4 22 -4 22 27Z", material._replace(outline=TEAL.outline), 4, "s")


def social_photos(e):
    for turn, x in ((12, 8), (-9, -5)):
        with e.at(x, 0, turn=turn):
            e.piece(slab(70, 80, 6), SNOW, size="s")
            e.fill(slab(56, 52, 3, -7), e.linear(BLUE.base, "#ffd8c0"))
            e.fill(circle(13, -19, 7), GOLD.light)
            e.fill("M-28 19V8L-12 -12L4 8L13 -1L28 14V19Z", GREEN.shade)
    e.piece(HEART.at(28, 28, 0.38), RED, 4)


def extra_moves(e):
    e.piece(circle(0, 0, 43), BLUE)
    e.put(magic.spell_shuffle, scale=0.68)
    e.bead(30, 30, 16, GREEN, 5)
    e.line("M22 30H38M30 22V38", WHITE, 6)


def three_crystals(e):
    for x, y, colour in ((0, -21, "blue"), (-24, 19, "red"), (24, 18, "yellow")):
        e.put(crystals.crystal, x, y, 0.56, colour=colour)


def level_flag(e):
    e.piece("M-40 44Q-24 20 0 22Q24 24 34 44Z", GREEN)
    e.piece("M-14 -38C4 -48 22 -28 44 -36L36 -18L44 2C22 10 4 -10 -14 0Z", RED)
    e.fill(star(12, -19, 11, rounding=1), GOLD.base)
    e.tube("M-16 -38V30", WOOD, 6)
    e.bead(-16, -42, 5.5, GOLD, 4)


def nested_egg(e):
    e.put(dragon.egg, 0, -7, 0.9)
    e.put(dragon.nest, 0, 26, 0.88)


def open_chest(e):
    e.put(treasure.chest, 0, 3, contents=partial(treasure.gold_mound, width=78, height=26))


def hand(e):
    """The fingertip is the origin."""
    with e.lifted(4), e.at(turn=-28):
        e.piece("M-11 11C-11 -4 11 -4 11 11V44C14 34 29 36 30 47C34 39 47 42 47 53C52 47 63 51 62 62C62 84 58 96 50 108"
                "H0C-8 96 -24 84 -33 68C-38 56 -24 50 -17 59L-11 67Z", SKIN, 6, "m")
        e.line("M11 44V58M30 47V61M47 53V64M-11 67Q-9 76 -4 80", SKIN.outline, 2.4, 0.8)
        e.fill(rect(-6, 4, 12, 14, 6), "#ffb8c0")
        e.glint(-2, 8, 3, 1.6, -60)
        e.piece(polygon([(-6, 108), (56, 108), (62, 134), (-12, 134)], 6), VIOLET, 6)
        e.piece(rect(-8, 102, 66, 12, 6), GOLD, 5, "s")
        e.piece(star(25, 124, 7), GOLD, 0)


def arrow(e):
    """The tip is the origin."""
    outline = polygon([(0, 2), (-44, -50), (-19, -48), (-22, -100), (22, -100), (19, -48), (44, -50)], 7)
    with e.lifted(3):
        e.line(outline, WHITE, 12)
        e.piece(outline, GOLD.blended(ORANGE, 0.3), 6, "m")
    e.line("M-13 -91L-11 -54", WHITE, 4, 0.7)


DRAWN_HERE = (check, lock, secret, no_connection, sleep, energy, clock, hourglass, door, shop, quests, hint, video,
              merge, bell, wrench, social_friends, social_photos, extra_moves)
BORROWED = (treasure.coin, treasure.coins, treasure.heart, treasure.mana, treasure.key, treasure.crown, treasure.gift,
            treasure.trophy, crystals.gem, *magic.SPELLS)
RENAMED = {
    "star": treasure.gold_star,
    "dark_crystal": crystals.cluster,
    "creatures": lambda e: e.put(dragon.hatchling, 0, 3, 0.92),
    "collection": treasure.spellbook,
    "powerup_row": partial(magic.line_power, halo=False),
    "powerup_column": partial(magic.line_power, upright=True, halo=False),
    "powerup_area": partial(magic.bomb, halo=False),
    "quest_AllDoneDaily": treasure.trophy,
    "quest_LevelDaily": three_crystals,
    "quest_MergeDaily": merge,
    "quest_TreasuryDaily": open_chest,
    "quest_BuyItemDaily": shop,
    "quest_BuyEggDaily": nested_egg,
    "quest_SleepDaily": sleep,
    "quest_Level": level_flag,
    "quest_Crystal": crystals.cluster,
    "quest_Door": door,
    "quest_Facebook": social_friends,
    "quest_Instagram": social_photos,
}


def drawings():
    motifs = {motif.__name__: motif for motif in DRAWN_HERE + BORROWED} | RENAMED
    for name, motif in motifs.items():
        # Rewards and spells are also shown large, in popups.
        shown_large = motif in BORROWED or name.startswith("powerup")
        yield name, paint(motif, 108, 108, scale=2.4 if shown_large else 1.6, trim=False)
    yield "hand", paint(hand, 160, 160, (-30, -12))
    yield "arrow", paint(arrow, 110, 124, (-55, -110))
