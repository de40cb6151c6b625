"""Every family at its four levels. The drawings themselves are in tools/art/cast."""

from cast.dragon import Dragon
from cast.mage import Mage

FAMILIES = {"Mage01": Mage, "Dragon01": Dragon}


def drawings():
    for tag, family in FAMILIES.items():
        for level in range(1, 5):
            yield f"{tag}_{level:02}", family(level).svg()
