"""The four roof coverings, laid on flat slopes and on cones."""

import math
from typing import NamedTuple

from artkit import Material, Path, mix, path, rect
from artkit.masonry import chance

ACROSS = 3  # shingles along one tile


class Covering(NamedTuple):
    name: str
    material: Material
    outline: Path  # of one shingle, 1 wide and 1 long, with a tail that the next row covers


_SCALE = path("M-.5 -.5V.35C-.5 1.22 .5 1.22 .5 .35V-.5Z")
_SLATE = path("M-.5 -.5V.78Q-.5 1 -.3 1H.3Q.5 1 .5 .78V-.5Z")
_LOZENGE = path("M-.5 -.5V.42L-.07 1.1Q0 1.18 .07 1.1L.5 .42V-.5Z")
_COMB = path("M-.5 -.5V.62L-.24 1.04H.24L.5 .62V-.5Z")

COVERINGS = (
    Covering("clay", Material("#ffa850", "#f07a30", "#c4442a", "#70200f"), _SCALE),
    Covering("navy", Material("#8ea2ff", "#5a6ae0", "#3a38a8", "#1c1654", cool=True), _SLATE),
    Covering("copper", Material("#8cecd0", "#3cc0ac", "#1c8494", "#0b444f", cool=True), _LOZENGE),
    Covering("plum", Material("#e896d0", "#c058ac", "#84348c", "#42144e", cool=True), _COMB),
)


def shingle(d, shape, material, brightness):
    colour = material.tone(brightness)
    d.fill(shape, d.linear((0.3, mix(colour, material.shade, 0.75)), (0.6, colour),
                                    (1, mix(colour, material.light, 0.5))),
           stroke=mix(colour, material.outline, 0.62), width=1.7)


def lay_flat(d, covering, brightness, seed, overhang=0):
    """Shingles on a slope whose x runs along the eave from -50 to 50 and whose y runs down from -50 to 50.

    Those that are cut by the tile's border keep their tone for any seed, so that tiles join.
    """
    material, width, length = covering.material, 100 / ACROSS, 100 / 4
    d.fill(rect(-90, -60, 180, 110 + overhang - length * 0.3), material.tone(brightness - 1))
    for row in reversed(range(-2, 4 + round(overhang / length) + (0 if overhang else 1))):
        for place in range(-2, ACROSS + 2):
            is_inner = 0 < row < 3 and 0 <= place < ACROSS - row % 2
            jitter = chance(row % 4, place % ACROSS, seed if is_inner else 0).uniform(-0.24, 0.24)
            shape = covering.outline.at(-50 + width * (place + 0.5 + row % 2 / 2), -50 + length * row, (width, length))
            shingle(d, shape, material, brightness + jitter)


def lay_round(d, covering, radius_at, height, rows):
    """Shingles on a spire whose radius at height z is `radius_at(z)`; the lowest row ends at z = 0."""
    length = height / rows
    for row in range(rows):
        top = (row + 1) * length
        count = max(3, round(math.pi * radius_at(top - length / 2) / 27))
        places = [(place + 0.5 - row % 2 / 2) / count for place in range(count + row % 2)]
        for place in sorted(places, key=lambda place: -abs(place - 0.5)):
            def on_spire(x, y):
                angle = math.pi * (min(1, max(0, place + x / count)) - 0.5)
                z = min(height, top - y * length)
                return radius_at(z) * math.sin(angle), 0.472 * radius_at(z) * math.cos(angle) - z

            brightness = 0.55 - 2.5 * abs(place - 0.28) ** 1.25 + chance(row, place).uniform(-0.18, 0.18)
            shingle(d, covering.outline.mapped(on_spire), covering.material, brightness)
