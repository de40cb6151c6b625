"""Every family at its four levels. The drawings themselves are in tools/art/cast."""

from cast.centaurs import Deer, Knight
from cast.dragon import Dragon
from cast.elf import Elf
from cast.enchantress import Enchantress
from cast.griffin import Griffin
from cast.jinn import Jinn
from cast.mage import Mage
from cast.naiad import Naiad
from cast.pirate import Pirate
from cast.sylph import Sylph

FAMILIES = {"Mage01": Mage, "Mage02": Enchantress, "Dragon01": Dragon, "Griffin": Griffin, "Centaur01": Knight,
            "Centaur02": Deer, "Elf": Elf, "Jinn": Jinn, "Naiad": Naiad, "Pirate": Pirate, "Sylph": Sylph}


def drawings():
    for tag, family in FAMILIES.items():
        for level in range(1, 5):
            yield f"{tag}_{level:02}", family(level).svg()
