"""The rooms of the castle. Run build.py after any change.

A closed room hides the three tiles behind it, and a door can only be in a room's two near walls. So the castle opens
from its front corner backwards, and gardens lie wherever a late room would stand in front of an early one.
"""

from dataclasses import dataclass

from lattice import Box

OPEN, FOGGED, CLOSED = 1, 0, -2
CAMPAIGN_AFTER_FIRST = range(5, 33)
WOODEN_FLOORS = ("planks", "parquet", "walnut")


@dataclass(frozen=True)
class Room:
    number: int
    name: str
    box: Box
    floor: str
    roof: str = ""  # a style of roofs.py and its shingles
    after: int | None = None  # the room its door leads from
    keys: int = 0
    score: int = 0
    holds: str = ""  # "count x tag"; furnishing.py finds them places
    cuts: tuple = ()  # (column, row, width, height) within the box that have no floor
    rug: str = ""
    patches: tuple = ()  # (style, box) where the floor is not the room's own; later ones lie on top
    inlays: tuple = ()  # (picture, column, row) of whatever else lies flat on the floor
    state: int = CLOSED
    door: tuple | None = None  # its tile, where the story needs it in one place
    crystal: tuple | None = None
    buildings: tuple = ()  # (kind, column, row)
    fixed: tuple = ()  # (tag, column, row)
    free: tuple = ()  # tiles where the story's characters stand
    garden: str = ""  # a design of gardens.py
    scenery: bool = False

    @property
    def follows(self):
        """The room whose clearing wakes its door. The campaign keeps its order even where a door faces an older room."""
        return self.number - 1 if self.number in CAMPAIGN_AFTER_FIRST else self.after

    @property
    def blanks(self):
        return sorted({tile for cut in self.cuts for tile in self.box.part(*cut).tiles()})

    @property
    def tiles(self):
        return sorted(set(self.box.tiles()) - set(self.blanks))


def corners(size):
    return tuple((column, row, size, size) for column in (0, -size) for row in (0, -size))


def paid(number, name, box, floor, roof, rug, holds):
    sign = ("unlockRoom", box.column + 1, box.row + 1)
    return Room(number, name, box, floor, roof, holds=holds, rug=rug, buildings=(sign,))


def garden(number, name, box):
    return Room(number, name, box, "garden", state=OPEN, garden=name, scenery=True)


def landmark(number, name, box, roof):
    return Room(number, name, box, "flagstone", roof, scenery=True)


FIRST_ROOMS = [
    Room(0, "courtyard", Box(27, 27, 14, 15), "sandstone", state=OPEN, after=3, door=(33, 27),
         patches=(("garden", Box(36, 34, 5, 8)), ("garden", Box(33, 38, 3, 4)), ("garden", Box(35, 27, 6, 4)),
                  ("garden", Box(27, 29, 2, 6)), ("garden", Box(29, 27, 3, 3)), ("glazed", Box(30, 31, 5, 6)),
                  ("glazed", Box(33, 27, 1, 4)), ("glazed", Box(35, 33, 6, 1)), ("flagstone", Box(31, 32, 3, 4))),
         inlays=(("inlay_star", 29.5, 38.5), ("petals", 37, 32), ("petals", 35, 35.6), ("weeds", 39.5, 31.5),
                 ("weeds", 32.5, 37.5), ("weeds", 27.5, 35.5), ("weeds", 32.5, 28.5),
                 ("stepping_stone_1", 37.1, 38.4), ("stepping_stone_2", 36.6, 37.7), ("stepping_stone_1", 36, 37.2)),
         cuts=((0, 0, 2, 2), (-1, 0, 1, 1)),
         buildings=(("furnitureGenerator", 33, 32), ("furnitureGenerator", 33, 35), ("furnitureGenerator", 31, 32),
                    ("furnitureGenerator", 31, 35), ("treeMoney", 37, 34), ("creatureHouse", 38, 38),
                    ("reserveItems", 34, 39)),
         fixed=(("Flowerpot_02", 40, 31), ("Flowerpot_02", 40, 35), ("Box_01", 37, 27), ("Box_01", 38, 28),
                ("Plank_01", 28, 30), ("Pot_01", 31, 41), ("Pot_01", 32, 41), ("Ruins_01", 27, 33))),
    Room(1, "treasure vault", Box(41, 29, 7, 9), "mosaic", "keep navy", 0, keys=1, door=(41, 33),
         buildings=(("goldGenerator", 44, 31), ("treasury", 44, 35)), holds="2xTreasure_01 2xTreasure_02 1xChest_01"),
    Room(2, "seer's parlour", Box(48, 31, 7, 7), "marble", "observatory plum", 1, keys=3, cuts=((-1, 0, 1, 1),),
         buildings=(("ballVideos", 51, 34),),
         holds="3xEssenceBlue_01 3xEssenceGold_01 3xEssencePink_01 2xCandelabra_02"),
    Room(3, "entrance hall", Box(30, 20, 7, 7), "mosaic", state=OPEN, after=45, door=(33, 20), cuts=((-2, 0, 2, 2),),
         fixed=(("Chair_01", 33, 23), ("Chair_01", 35, 24), ("Chair_01", 34, 25), ("Chair_02", 36, 26),
                ("Chair_02", 35, 26), ("Table_01", 34, 22), ("Table_01", 33, 22), ("Table_01", 32, 20),
                ("Vase_01", 31, 20), ("Vase_01", 30, 21), ("Vase_01", 30, 23), ("Vase_01", 31, 22), ("Vase_01", 31, 23),
                ("BookCase_01", 36, 24), ("BookCase_01", 36, 25), ("BookCase_01", 32, 26),
                ("Flowerpot_01", 30, 26), ("Flowerpot_01", 31, 26), ("Flowerpot_01", 30, 24),
                ("Random_Egg", 36, 22), ("Random_Egg", 36, 23))),
    Room(45, "gate hall", Box(28, 9, 7, 11), "flagstone", state=FOGGED, score=20, crystal=(32, 14),
         fixed=(("Prison_Yellow", 30, 14),),
         free=((32, 17), (33, 16), (33, 17), (31, 15), (31, 11), (32, 10), (33, 13)),
         holds="3xSofa_01 3xBed_01 3xCandelabra_01 3xTable_02 2xChair_01 2xPlank_01 1xRuins_01"),
]

CAMPAIGN = [
    Room(4, "guardroom", Box(35, 9, 7, 11), "planks", "manor clay", 45, 1, 25, door=(35, 13), crystal=(38, 14),
         free=((38, 17),),
         holds="3xBed_01 3xWardrobe_01 5xChair_01 3xTable_02 3xArmchair_01 3xBox_01 2xRuins_01 1xChest_01 "
               "3xMage01_Egg_01"),
    Room(5, "kitchen", Box(38, 20, 9, 7), "terracotta", "gatehouse navy", 4, 2, 40, cuts=((0, -2, 2, 2),),
         crystal=(41, 23), fixed=(("Prison_Green", 45, 25),),
         holds="3xTable_02 5xChair_02 3xVase_02 3xPot_01 3xFlowerpot_01 2xRuins_01"),
    Room(6, "old workshop", Box(47, 18, 9, 9), "planks", "halls copper", 5, 4, 120, rug="green",
         holds="3xWardrobe_02 3xBookCase_02 3xTable_01 3xCandelabra_02 3xPlank_02 1xRuins_02 2xMage01_Egg_01"),
    Room(7, "guest room", Box(56, 15, 7, 10), "parquet", "gables clay", 6, 6, 200, rug="red",
         holds="5xBed_02 3xWardrobe_02 3xArmchair_02 3xVase_02 3xCandelabra_02 2xRuins_01 1xChest_02"),
    # Its door curses all the player has, and its own furniture is the way out, so its crystal asks little.
    Room(8, "haunted gallery", Box(63, 12, 8, 9), "marble", "spires plum", 7, 8, 120, cuts=((0, 0, 1, 2), (-2, 0, 2, 1)),
         holds="3xSofa_02 3xVase_03 3xCandelabra_03 3xArmchair_02 3xEssenceDark_01 3xChair_02 1xRandom_Egg"),
    Room(9, "dining hall", Box(63, 21, 8, 10), "walnut", "manor navy", 8, 9, 300, rug="red",
         holds="3xTable_03 6xChair_03 3xCandelabra_02 3xVase_02 3xSofa_02 2xRuins_02 1xPrison_Brown"),
    Room(10, "potting shed", Box(71, 16, 8, 9), "terracotta", "roof_garden clay", 9, 10, 450, cuts=((-2, 0, 2, 3),),
         holds="5xFlowerpot_02 3xFlowerpot_03 3xVase_03 3xTable_02 3xPot_02 1xRuins_02 2xGriffin_Egg_01"),
    Room(11, "reading room", Box(71, 25, 9, 7), "parquet", "halls plum", 10, 11, 600, cuts=((0, -1, 1, 1),), rug="blue",
         holds="5xBookCase_03 3xArmchair_03 3xCandelabra_03 3xTable_02 2xEssenceBlue_01 1xChest_02"),
    Room(12, "armoury", Box(62, 31, 9, 8), "flagstone", "gables copper", 9, 11, 750,
         holds="3xWardrobe_03 3xTable_03 3xChair_03 3xBox_03 3xTreasure_02 1xRuins_03 1xPrison_Blue"),
    Room(13, "nursery", Box(71, 32, 8, 8), "planks", "keep copper", 12, 12, 900, cuts=((0, -1, 1, 1),), rug="rose",
         holds="3xBed_03 3xSofa_03 3xFlowerpot_03 3xArmchair_03 3xDragon01_Egg_01 1xRuins_01"),
    Room(14, "music room", Box(41, 38, 8, 8), "walnut", "manor plum", 1, 12, 1100, door=(42, 38), rug="blue",
         holds="3xSofa_03 3xArmchair_03 3xCandelabra_04 3xChair_03 3xVase_03 1xChest_03"),
    Room(15, "bathhouse", Box(49, 38, 7, 9), "mosaic", "observatory copper", 14, 13, 1300,
         holds="5xVase_03 3xFlowerpot_04 3xSofa_03 3xWardrobe_03 3xEssenceBlue_02 1xRuins_02 1xNaiad_Egg_01"),
    Room(16, "rotunda", Box(56, 39, 8, 8), "marble", "spires navy", 15, 14, 1500, cuts=corners(1), rug="round",
         holds="3xArmchair_04 3xCandelabra_03 3xVase_04 3xChair_03 1xPrison_LightGreen"),
    Room(17, "tailor's loft", Box(64, 39, 7, 9), "parquet", "gables clay", 16, 14, 1700, rug="green",
         holds="5xWardrobe_04 3xChair_04 3xTable_03 3xCandelabra_03 2xRuins_02 2xCentaur01_Egg_01"),
    Room(18, "feast hall", Box(71, 40, 10, 8), "terracotta", "halls navy", 17, 15, 1950, rug="red",
         holds="3xTable_04 6xChair_04 3xCandelabra_04 3xVase_03 3xSofa_03 1xRuins_03 1xChest_03"),
    Room(19, "orangery", Box(36, 46, 9, 8), "mosaic", "roof_garden copper", 14, 15, 2200, cuts=((0, 0, 2, 2),),
         holds="6xFlowerpot_04 3xVase_04 3xArmchair_03 3xTable_04 1xRuins_02 2xCentaur02_Egg_01"),
    Room(20, "alchemist's cellar", Box(45, 47, 8, 8), "flagstone", "keep plum", 19, 16, 2500,
         holds="3xBookCase_04 3xTable_04 3xCandelabra_04 3xEssencePink_02 3xEssenceGold_02 1xPrison_Purple"),
    Room(21, "long gallery", Box(53, 47, 9, 7), "walnut", "manor clay", 20, 16, 2800, rug="rose",
         holds="3xSofa_04 5xVase_04 3xCandelabra_04 3xArmchair_04 1xRuins_02 1xChest_03"),
    Room(22, "knights' quarters", Box(62, 48, 8, 9), "planks", "gatehouse copper", 21, 17, 3100, cuts=((0, -2, 1, 2),),
         holds="3xBed_04 3xWardrobe_04 3xChair_04 3xTable_04 3xTreasure_03 1xRuins_03 1xRandom_Egg"),
    Room(23, "map room", Box(70, 48, 8, 8), "parquet", "observatory navy", 22, 17, 3400, rug="round",
         holds="3xBookCase_04 3xTable_04 3xArmchair_04 3xCandelabra_05 2xMage02_Egg_01 1xPirate_Egg_01"),
    Room(24, "tea room", Box(35, 54, 7, 8), "terracotta", "gables plum", 19, 18, 3700, rug="green",
         holds="3xTable_04 5xChair_04 3xFlowerpot_05 3xVase_04 1xRuins_02 1xElf_Egg_01"),
    Room(25, "great library", Box(42, 55, 9, 8), "walnut", "halls clay", 24, 18, 4000, cuts=((0, -1, 1, 1),), rug="blue",
         holds="6xBookCase_05 3xArmchair_04 3xCandelabra_04 3xTable_04 3xEssenceGold_02 1xChest_04"),
    Room(26, "ballroom", Box(51, 55, 10, 8), "marble", "keep navy", 25, 19, 4400, cuts=((-1, 0, 1, 1),), rug="round",
         holds="3xSofa_05 5xCandelabra_05 3xVase_05 3xChair_04 1xRuins_03 1xSylph_Egg_01"),
    Room(27, "counting house", Box(61, 57, 8, 8), "mosaic", "manor copper", 26, 19, 4800,
         holds="3xTreasure_04 5xTreasure_03 3xTable_05 3xChair_05 3xWardrobe_04 2xChest_03"),
    Room(28, "watch room", Box(36, 62, 6, 9), "flagstone", "gatehouse navy", 24, 20, 5300, cuts=((0, -2, 1, 2),),
         holds="3xChair_05 3xCandelabra_05 3xWardrobe_05 2xRuins_02 3xGriffin_Egg_01"),
    Room(29, "queen's chamber", Box(42, 63, 9, 8), "parquet", "spires plum", 28, 20, 5800, rug="rose",
         holds="3xBed_05 3xWardrobe_05 3xFlowerpot_05 3xArmchair_05 1xChest_04 1xJinn_Egg_01"),
    Room(30, "king's study", Box(51, 63, 8, 9), "walnut", "gables navy", 29, 21, 6400, rug="green",
         holds="3xBookCase_05 3xArmchair_05 3xTable_05 3xVase_05 3xCandelabra_05 2xSuper_Egg_Shell"),
    Room(31, "hall of banners", Box(59, 65, 10, 8), "flagstone", "halls plum", 30, 22, 7000, rug="red",
         holds="6xChair_05 3xSofa_05 3xCandelabra_05 3xTreasure_04 3xVase_05 1xRuins_03 1xSuper_Egg_Shell"),
    Room(32, "throne room", Box(69, 62, 12, 12), "marble", "palace navy", 31, 25, 9000, cuts=corners(1), rug="red",
         holds="2xChair_06 1xChair_07 3xCandelabra_06 3xVase_06 2xSofa_06 1xTable_07 3xFlowerpot_06 3xTreasure_05 "
               "1xChest_05 1xBasket_Eggs2"),
]

PAID_ROOMS = [
    paid(33, "royal suite", Box(25, 44, 7, 7), "marble", "villa plum", "rose",
         "2xBed_06 2xArmchair_06 2xCandelabra_06 3xTreasure_05 2xChest_05 1xRoyale_01 1xSuper_Egg 1xBasket_Eggs2"),
    paid(34, "dragon's den", Box(44, 6, 7, 7), "mosaic", "manor copper", "round",
         "3xTreasure_05 3xTreasure_04 2xChest_04 3xVase_05 5xDragon01_Egg_01 1xRoyale_01 1xBasket_Eggs"),
    paid(35, "summer house", Box(24, 55, 6, 6), "parquet", "villa clay", "green",
         "3xFlowerpot_05 3xArmchair_05 3xTreasure_04 2xChest_03 3xRandom_Egg 1xBasket_Eggs"),
]

SCENERY = [
    garden(36, "fountain_court", Box(55, 27, 7, 11)),
    garden(37, "rose_walk", Box(69, 57, 10, 5)),
    landmark(38, "great keep", Box(81, 72, 8, 8), "donjon navy"),
    landmark(39, "dawn tower", Box(79, 19, 4, 4), "watchtower clay"),
    landmark(40, "bell tower", Box(81, 42, 4, 4), "watchtower plum"),
    landmark(41, "dusk tower", Box(37, 71, 4, 4), "watchtower copper"),
    landmark(42, "wizard's tower", Box(57, 73, 4, 4), "watchtower navy"),
    landmark(43, "gatehouse", Box(79, 50, 6, 8), "keep clay"),
    garden(44, "kitchen_garden", Box(33, 42, 8, 4)),
]

ROOMS = sorted(FIRST_ROOMS + CAMPAIGN + PAID_ROOMS + SCENERY, key=lambda room: room.number)
