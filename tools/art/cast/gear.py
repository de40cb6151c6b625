"""Things that several characters hold or wear. What is held stands upright, gripped at 0,0."""

from contextlib import contextmanager

from artkit import GOLD, WARM_LIGHT, path, star

_NEW_MOON = path("M.2 -.98A1 1 0 1 0 .98 .2A.76 .76 0 1 1 .2 -.98Z")


@contextmanager
def staff(d, material, above, below, lean=-12, width=5.5):
    """A pole that leans clear of the hat. Within the block 0,0 is its top."""
    with d.at(turn=lean):
        d.tube(f"M0 {below}V{-above}", material, width)
        with d.at(0, -above):
            yield


def gleam(d, x, y, radius, colour=WARM_LIGHT):
    """The glow and twinkles round a top level's treasure."""
    d.glow(x, y, radius, colour=colour)
    for dx, dy, size in ((-0.75, -0.45, 7), (0.45, -0.85, 5.5), (-0.6, 0.7, 4.5)):
        d.sparkle(x + dx * radius, y + dy * radius, size)


def stars(d, places, colour=GOLD.tone(0.6)):
    """Stars sewn on cloth; each place is x, y and a radius."""
    for x, y, radius in places:
        with d.upright(x, y):
            d.fill(star(0, 0, radius, rounding=radius * 0.12), colour)


def moon(d, x, y, radius, material, turn=0, outline=3.2):
    with d.upright(x, y):
        d.piece(_NEW_MOON.at(scale=radius, turn=turn), material, outline)


def cup(d, material=GOLD):
    """The setting that holds a stone on top of a staff."""
    d.piece("M-11 -8Q0 -3 11 -8Q10 3 4 5V10H-4V5Q-10 3 -11 -8Z", material, 3.2)
