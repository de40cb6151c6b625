"""Cages, each with the creature it frees looking sadly out between the bars."""

from artkit import BLUE, GOLD, GREEN, IRON, NIGHT, VIOLET, WALNUT, circle, iso, rect
from artkit.ornaments import FOREST, STRAW, arc, disc
from cast.centaurs import Deer, Knight
from cast.dragon import Dragon
from cast.enchantress import Enchantress
from cast.figure import Figure
from cast.griffin import Griffin
from cast.mage import Mage

_INSIDE = "M-72 -14V-136Q-72 -190 0 -198Q72 -190 72 -136V-14A72 34 0 0 1 -72 -14Z"


def _bar(d, x, metal):
    """One bar, from the near rim of the floor up into the dome."""
    dip = iso.SLOPE * (72 ** 2 - x * x) ** 0.5
    d.tube(f"M{x} {dip - 14}V{dip * 0.3 - 136}Q{x} -190 0 -198", metal, 5.5, 3.6)


def cage(metal, captive, nudge):
    """`nudge` brings the captive's face to the gap between the middle bars."""
    d = Figure(scale=1, rigged=False, sad=True)
    d.shadow(94)
    iso.cylinder(d, 0, 0, 80, (0, 14), metal)
    # A dim inside, so that the captive stands out from bars of its own colour.
    d.fill(_INSIDE, d.radial(NIGHT.light, NIGHT.base, NIGHT.shade), 0.88)
    d.line("".join(f"M{x} -44V-146Q{x} -186 0 -198" for x in (-30, 0, 30)), metal.shade, 3.5, 0.5)
    d.fill(disc(0, -14, 71), STRAW.shifted(-0.5))
    with d.clipped(_INSIDE), d.at(nudge, -14):
        captive().draw(d)
    for x in (-72, 72, -58, 58, -37, 37):
        _bar(d, x, metal)
    for x in (-12, 12):
        d.tube(f"M{x} 19V-20", metal, 5.5, 3.6)
    d.tube(arc(0, -54, 72), metal, 5, 3.6)
    d.tube(arc(0, -14, 76), metal, 7, 4)
    d.tube(circle(0, -218, 10), metal, 6)
    d.piece("M-36 -186C-30 -216 30 -216 36 -186Q0 -172 -36 -186Z", metal)
    d.tube("M-8 4C-10 -16 10 -16 8 4", IRON, 4, 4)
    d.piece(rect(-15, 2, 30, 26, 7), IRON)
    d.fill(circle(0, 12, 4) + "M-2 14h4l1 8h-6Z", IRON.outline)
    return d.svg()


CAGES = {
    "Yellow": (GOLD, Mage, 7),
    "Green": (FOREST, Dragon, 7),
    "Brown": (WALNUT.shifted(0.5), Griffin, 23),
    "Blue": (BLUE, Knight, 21),
    "LightGreen": (GREEN.shifted(0.4), Deer, 21),
    "Purple": (VIOLET, Enchantress, 7),
}


def drawings():
    for colour, details in CAGES.items():
        yield f"Prison_{colour}", cage(*details)
