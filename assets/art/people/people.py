"""The story's three, the clouds they ride and the balloon they arrive in."""

from artkit import CREAM, GOLD, NAVY, NIGHT, RED, SNOW, VIOLET, WALNUT, WOOD, circle, ellipse, symmetric
from artkit.ornaments import STRAW, flame, gold_star
from cast.figure import Figure
from cast.people import Evelina, Merlin, Morgana

_PUFFS = ((-78, 4, 24), (-48, -12, 28), (-4, -18, 30), (42, -14, 28), (76, 0, 24), (-44, 22, 27), (0, 27, 29),
          (46, 21, 26))
_ENVELOPE = "M0 -760C130 -760 226 -676 226 -560C226 -440 110 -384 66 -306Q34 -294 0 -294"


def cloud(stuff):
    d = Figure()
    d.piece(sum(circle(*puff) for puff in _PUFFS) + ellipse(0, 4, 70, 26)
            + "M80 -6Q112 4 122 -18C130 12 104 30 72 24Z", stuff, size="l")
    d.fill(ellipse(2, 2, 52, 17), d.radial((0.4, stuff.tone(-1.2), 0.7), (1, stuff.tone(-1.2), 0)))
    d.strands("M-70 14Q-60 -2 -42 2M-26 30Q-18 12 2 15M26 26Q36 8 56 12", stuff.tone(-1), 3.4)
    d.strands("M-94 -2Q-90 -14 -78 -15M-66 -22Q-58 -34 -46 -34", stuff.light, 4.4)
    return d.svg()


def _envelope(d):
    outline = symmetric(_ENVELOPE)
    d.piece(outline, RED, 6, "l")
    for width, cloth in ((0.8, CREAM), (0.52, RED), (0.19, CREAM)):
        d.piece(outline.at(scale=(width, 1)), cloth._replace(outline=RED.shade), 3, "flat")
    with d.clipped(outline):
        d.piece("M-240 -560Q0 -470 240 -560V-500Q0 -400 -240 -500Z", NAVY, 4, "flat")
        d.line("M-240 -556Q0 -466 240 -556M-240 -504Q0 -404 240 -504", GOLD.base, 6)
        for x, y, radius in ((0, -483, 24), (-84, -489, 17), (84, -489, 17), (-160, -505, 14), (160, -505, 14)):
            gold_star(d, x, y, radius)
        d.fill(outline, d.radial((0.5, VIOLET.outline, 0), (1, VIOLET.outline, 0.5), centre=(0.36, 0.32), radius=0.75))
    d.glint(-120, -674, 52, 16, -42, 0.55)
    d.piece("M-34 -754Q0 -786 34 -754Q0 -742 -34 -754Z", GOLD)
    d.bead(0, -776, 9, GOLD)
    d.tube("M-68 -306Q0 -282 68 -306", GOLD, 14)


def _basket(d):
    for x in (-1, 1):
        d.tube(f"M{104 * x} -88L{64 * x} -300", STRAW, 4)
    side = d.piece("M-106 -88Q0 -44 106 -88C108 -50 98 -20 84 -8Q0 30 -84 -8C-98 -20 -108 -50 -106 -88Z", WOOD,
                   size="l")
    with d.clipped(side):
        for row in range(4):
            y = -70 + 19 * row
            d.line(f"M-110 {y}Q0 {y + 44} 110 {y}", WOOD.tone(-1.3), 2)
            d.line(f"M-110 {y - 9}Q0 {y + 35} 110 {y - 9}", WOOD.light, 8, 0.6, dash=f"{14 + row % 2 * 3} 18")
    d.tube("M-106 -88Q0 -44 106 -88", WALNUT.shifted(0.5), 14)
    for x, y in ((-80, -76), (76, -74)):
        with d.at(x, y):
            d.tube("M0 0V16", STRAW, 3)
            d.piece(symmetric("M0 14H7L4 22C22 34 20 56 0 56"), CREAM, 4)


def _passenger(d, who, x, y):
    """Head and shoulders, as one flat picture."""
    d.rigged = False
    with d.at(x, y):
        who.put_hair(d, 0, -72, 0.9)
        with d.clipped("M-80 -100H80V18H-80Z"), d.at(0, 62, (who.build.width, 1.05)):
            who.clothes(d)
        with d.clipped("M-100 -220H100V20H-100Z"):
            who.put_head(d, 0, -72, 0.9)
    d.rigged = True


def balloon():
    d = Figure(scale=1, view=(-236, -792, 472, 816))
    with d.part("envelope", (0, -300)):
        d.piece(ellipse(0, -88, 106, 26), WALNUT, size="flat")
        flame(d, 0, -268, 20)
        d.piece(symmetric("M0 -270H18L12 -254H0"), GOLD, 4)
        _envelope(d)
    with d.part("passengers", (0, -80)):
        _passenger(d, Morgana(), 48, -78)
        _passenger(d, Merlin(), -44, -80)
    with d.part("basket", (0, -300)):
        _basket(d)
    return d.svg()


def drawings():
    for name, who in (("merlin", Merlin), ("morgana", Morgana), ("evelina", Evelina)):
        yield name, who().svg()
    yield "cloud", cloud(SNOW)
    yield "cloud_dark", cloud(NIGHT.blended(VIOLET, 0.25).shifted(0.3))
    yield "balloon", balloon()
