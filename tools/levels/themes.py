"""The themes of the composed levels: what each makes of a floor plan's roles."""

from typing import NamedTuple


class Thing(NamedTuple):
    layer: str
    letter: str
    goal: str
    hits_wanted: int = 0  # of one that never leaves the board

    @property
    def is_only_for_goals(self):
        """It is in nobody's way, or cannot be got out of it, so without a goal it would be there for no reason."""
        return self.layer == "floor" or self.hits_wanted > 0


def solid(letter, goal, hits_wanted=0):
    return Thing("board", letter, goal, hits_wanted)


def present(colour):
    return solid(colour[0].upper(), f"{colour}-box")


def coloured_paper(colour):
    return Thing("floor", colour[0], f"{colour}-paper")


BOX, BANDED_BOX, IRON_BOX = (solid(letter, "box") for letter in "123")
MUSHROOM, TWO_MUSHROOMS, THREE_MUSHROOMS = (solid(letter, "mushroom") for letter in "mnM")
BELL, CROW = solid("L", "bell", 10), solid("W", "crow", 10)
CANDLE, GRAVESTONE, POTION = solid("C", "candle"), solid("T", "stone"), solid("P", "potion")
AMBER, SEA_AMBER = solid("A", "amber"), solid("Z", "amber2")
PAPER = Thing("floor", "p", "paper")
GRASS, HEATHER = Thing("floor", "w", "green-grass"), Thing("floor", "W", "violet-grass")
CHAIN, DOUBLE_CHAIN = Thing("chains", "1", "chain"), Thing("chains", "2", "chain")
ICE, WAX = Thing("coat", "i", "ice"), Thing("coat", "w", "wax")
FOG, IVY = Thing("cover", "f", "fog"), Thing("cover", "i", "ivy")

TOUGHER = {BOX: BANDED_BOX, BANDED_BOX: IRON_BOX, MUSHROOM: TWO_MUSHROOMS, TWO_MUSHROOMS: THREE_MUSHROOMS,
           CHAIN: DOUBLE_CHAIN}

# The levels that teach something after the first thirty. They are made by hand, like those.
LESSONS = {134: "presents", 139: "heather", 144: "fog", 151: "steel", 158: "coloured paper", 166: "wax", 173: "candle",
           183: "ivy", 194: "crow", 206: "amber", 221: "gravestone", 238: "sea amber"}


def after(lesson):
    return next(index for index, name in LESSONS.items() if name == lesson) + 1


class Theme(NamedTuple):
    setting: str  # ends the level's title
    since: int
    needs: str  # the role without which a plan would not show the theme
    colours: str  # the first may become a goal, and the last is dropped from a level that takes too long
    wall: Thing
    core: Thing
    carpet: Thing
    pattern: Thing
    held: Thing
    landmark: Thing

    def cast(self, is_tough):
        """The thing for each role."""
        cast = {"!": self.landmark, "P": POTION if self.needs == "P" else None, "=": self.wall, "%": self.core,
                "x": self.held, "o": self.carpet, "0": self.carpet, "O": self.pattern}
        return {role: TOUGHER.get(thing, thing) if is_tough else thing for role, thing in cast.items()}


WARM = "red yellow green blue violet"
LEAFY = "green red yellow blue violet"
COLD = "blue violet green yellow red"
GOLDEN = "yellow red blue violet green"
DUSKY = "violet blue yellow red green"

THEMES = (
    Theme("in the storeroom", 131, "=", WARM, BOX, BANDED_BOX, PAPER, PAPER, CHAIN, IRON_BOX),
    Theme("in the meadow", 131, "=", LEAFY, MUSHROOM, TWO_MUSHROOMS, GRASS, GRASS, CHAIN, THREE_MUSHROOMS),
    Theme("in winter", 131, "x", COLD, BOX, BANDED_BOX, PAPER, ICE, ICE, BELL),
    Theme("in the apothecary", 131, "P", DUSKY, BOX, BANDED_BOX, PAPER, PAPER, ICE, BELL),
    Theme("in the dungeon", 131, "x", GOLDEN, BOX, IRON_BOX, PAPER, PAPER, DOUBLE_CHAIN, BELL),
    Theme("at a garden party", after("presents"), "%", WARM, BOX, present("red"), GRASS, GRASS, CHAIN, BELL),
    Theme("at midwinter", after("presents") + 1, "%", COLD, present("blue"), present("violet"), PAPER, PAPER, ICE,
          BELL),
    Theme("on the moor", after("heather"), "O", DUSKY, MUSHROOM, THREE_MUSHROOMS, HEATHER, GRASS, CHAIN, BELL),
    Theme("in the marsh", after("fog"), "x", LEAFY, MUSHROOM, TWO_MUSHROOMS, HEATHER, HEATHER, FOG, BELL),
    Theme("in the steelworks", after("steel"), "X", GOLDEN, BOX, BANDED_BOX, PAPER, PAPER, CHAIN, BELL),
    Theme("in the library", after("coloured paper"), "O", DUSKY, BOX, BANDED_BOX, PAPER, coloured_paper("violet"),
          CHAIN, BELL),
    Theme("in the map room", after("coloured paper") + 2, "O", LEAFY, BOX, present("green"), PAPER,
          coloured_paper("green"), ICE, BELL),
    Theme("among the bees", after("wax"), "x", WARM, BOX, BANDED_BOX, GRASS, coloured_paper("yellow"), WAX, BELL),
    Theme("by candlelight", after("candle"), "!", DUSKY, BOX, BANDED_BOX, HEATHER, HEATHER, WAX, CANDLE),
    Theme("overgrown", after("ivy"), "x", LEAFY, BOX, THREE_MUSHROOMS, GRASS, HEATHER, IVY, BELL),
    Theme("in the herb garden", after("ivy") + 4, "P", LEAFY, MUSHROOM, TWO_MUSHROOMS, HEATHER, GRASS, IVY, BELL),
    Theme("at harvest", after("crow"), "!", GOLDEN, BOX, present("yellow"), GRASS, coloured_paper("yellow"),
          CHAIN, CROW),
    Theme("in the mine", after("amber"), "=", GOLDEN, AMBER, IRON_BOX, PAPER, PAPER, CHAIN, BELL),
    Theme("at midnight", after("gravestone"), "!", DUSKY, MUSHROOM, TWO_MUSHROOMS, HEATHER, GRASS, FOG, GRAVESTONE),
    Theme("under the glacier", after("sea amber"), "=", COLD, SEA_AMBER, BANDED_BOX, PAPER, coloured_paper("blue"),
          ICE, CROW),
    Theme("in the deep mine", after("sea amber") + 3, "%", WARM, AMBER, SEA_AMBER, HEATHER, HEATHER, CHAIN, CANDLE),
)
