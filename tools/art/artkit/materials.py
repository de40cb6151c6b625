"""The palette. A painter chooses a material, never a lone colour."""

from typing import NamedTuple

SHADOW = "#2a1245"
WHITE = "#ffffff"
WARM_LIGHT = "#ffe680"


def _channels(colour):
    digits = colour.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return [int(digits[i:i + 2], 16) for i in (0, 2, 4)]


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from `first` to `second`."""
    pairs = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


class Material(NamedTuple):
    """Four tones of one stuff. Cool materials take a blue shade, the others a rosy one."""

    light: str
    base: str
    shade: str
    outline: str
    cool: bool = False

    def tone(self, brightness):
        """A colour on the ramp: 1 is the light, 0 the base, -1 the shade and -2 the outline."""
        if brightness >= 0:
            return mix(self.base, self.light, min(brightness, 1))
        if brightness >= -1:
            return mix(self.base, self.shade, -brightness)
        return mix(self.shade, self.outline, min(-brightness - 1, 1))

    def shifted(self, brightness):
        """The same stuff a little lighter or darker, for far sides and for varying bricks."""
        return self._replace(light=self.tone(1 + brightness), base=self.tone(brightness),
                             shade=self.tone(brightness - 1))

    def blended(self, other, amount):
        return Material(*(mix(a, b, amount) for a, b in zip(self[:4], other[:4])), self.cool)


GOLD = Material("#fff3a0", "#ffc52e", "#e58a12", "#7a3a0c")
WOOD = Material("#f2b56b", "#cf8340", "#9c5428", "#4f2414")
WALNUT = Material("#b9703f", "#8d4a2b", "#65301f", "#38160f")
STONE = Material("#fff3d6", "#f0d0a0", "#b892a0", "#5e3a50")
RED = Material("#ff8a7a", "#ee2f4b", "#ad1440", "#5a0a2a")
ORANGE = Material("#ffd062", "#ff9422", "#e2601a", "#76290c")
GREEN = Material("#c2f55e", "#5fcb2c", "#279632", "#124d22", cool=True)
TEAL = Material("#9af5d2", "#2fc4a8", "#178a92", "#0b444f", cool=True)
BLUE = Material("#9be8ff", "#2cb0ff", "#1a6fe0", "#11307a", cool=True)
NAVY = Material("#7f96ff", "#4a58d8", "#33309e", "#1c1654", cool=True)
VIOLET = Material("#dc9cff", "#a04df0", "#6526b8", "#33125f", cool=True)
CREAM = Material("#fffdf2", "#ffefc8", "#f2cf96", "#80502e")
SKIN = Material("#ffe9d2", "#ffd2ae", "#f5ab8a", "#8a4232")
SNOW = Material("#ffffff", "#f4f1fb", "#cfc8e8", "#5f5488", cool=True)
IRON = Material("#eef2fb", "#a5aec8", "#666c94", "#2b2a48", cool=True)
NIGHT = Material("#6a54a8", "#3c2a72", "#241650", "#150b30", cool=True)
GINGER = Material("#ffb05a", "#ee6f2c", "#bd4022", "#5e1c14")
PINK = Material("#ffd0d8", "#ff8fb0", "#e0558f", "#7a2050")
