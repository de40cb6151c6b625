"""Chests. A chest is a body under a lid whose end has a profile; straps and a lock dress it."""

from typing import NamedTuple

from artkit import (BLUE, CREAM, GOLD, GREEN, IRON, NAVY, NIGHT, PINK, RED, SNOW, TEAL, VIOLET, WALNUT, WHITE, WOOD,
                    circle, iso, path, polyline, rect, star)
from artkit.ornaments import (CRESCENT, HEART, SHIELD, SILVER, crown, crystal, cut_gem, disc, gold_star, halo, jewel,
                              tassel, wing)
from artkit.iso import left_face, project, right_face

from _catalogue import enlarged, family
from _joinery import boards, bun_foot, claw_leg, cushion, dais, legs, studs

# Lid ends, from the front edge over to the back, one unit wide each way and one high.
BARREL = "M-1 0C-1 -1.33 1 -1.33 1 0"
BEVELLED = "M-1 0V-.35L-.5 -1H.5L1 -.35V0"
OGEE = "M-1 0C-1.1 -.7 -.3 -.55 0 -1C.3 -.55 1.1 -.7 1 0"


class Chest(NamedTuple):
    """Half its width and depth, the heights of its floor and rim, and its lid."""

    u: float
    v: float
    floor: float
    rim: float
    lid_height: float
    lid: str

    def carcass(self, d, body, lid):
        iso.box(d, (-self.u, self.u), (-self.v, self.v), (self.floor, self.rim), body, 3)
        iso.board(d, self._lid_end() + "Z", right_face(self.u, z=self.rim), 2 * self.u, lid.shifted(-0.2),
                  edge=lid.shifted(0.45))

    def planks(self, d, material):
        for plane, half in ((left_face(self.v), self.u), (right_face(self.u), self.v)):
            with d.mapped(plane):
                boards(d, (-half, half), (-self.rim, -self.floor), 3, material)

    def straps(self, d, metal, width, *places):
        """Bands up the front and over the lid, as far as it can be seen; one at the near end goes right round."""
        ridge = self._lid_end().points(10)
        farthest = min(ridge, key=lambda point: point[1] - 2 * iso.SLOPE * point[0])
        drop = self.rim - self.floor
        for u in places:
            over = ridge + [(self.v, drop)] if u == self.u else ridge[:ridge.index(farthest) + 1]
            with d.mapped(right_face(u, z=self.rim)):
                d.tube(polyline([(-self.v, drop), *over]), metal, width, 4)

    def edging(self, d, metal, width, z):
        corners = ((-self.u, self.v), (self.u, self.v), (self.u, -self.v))
        d.tube(polyline([project(u, v, z) for u, v in corners]), metal, width, 4)

    def front(self, d):
        return d.mapped(left_face(self.v + 3, z=self.rim))

    def end(self, d):
        return d.mapped(right_face(self.u, z=self.rim))

    def _lid_end(self):
        return path(self.lid).at(scale=(self.v, self.lid_height))


def _keyhole(d, y=0):
    d.fill(circle(0, y - 2, 3.4) + f"M-1.6 {y}h3.2l1.4 7h-6Z", WALNUT.outline)


@enlarged(1.12)
def wooden_chest(d):
    chest = Chest(30, 21, 0, 30, 18, BARREL)
    d.shadow(66)
    chest.carcass(d, WOOD, WOOD)
    chest.planks(d, WOOD)
    chest.straps(d, WALNUT, 6, -19, 19)
    chest.edging(d, WALNUT, 2, 30)
    with chest.front(d):
        d.piece(rect(-7, -7, 14, 19, 4), IRON, 3.5)
        _keyhole(d, 2)


@enlarged(1.08)
def ironbound_chest(d):
    chest = Chest(33, 24, 0, 36, 22, BEVELLED)
    d.shadow(74)
    chest.carcass(d, WALNUT.shifted(0.3), WALNUT.shifted(0.3))
    chest.planks(d, WALNUT)
    for z in (2, 36):
        chest.edging(d, IRON, 5, z)
    chest.straps(d, IRON, 7, -33, 0, 33)
    with chest.front(d):
        d.tube("M-6 4C-8 -10 8 -10 6 4", GOLD, 3, 3)
        d.piece(rect(-10, 2, 20, 19, 5), GOLD, 4)
        _keyhole(d, 10)
    with chest.end(d):
        d.tube(circle(0, 17, 7), IRON, 3, 3)


def voyagers_chest(d):
    chest = Chest(36, 26, 6, 42, 28, BARREL)
    d.shadow(80)
    legs(d, (-30, 30), (-20, 20), (-2, 8), WALNUT, bun_foot)
    chest.carcass(d, TEAL, TEAL)
    chest.planks(d, TEAL)
    for z in (8, 42):
        chest.edging(d, WOOD, 5, z)
    chest.straps(d, CREAM.shifted(-0.5), 7, -24, 24)
    chest.straps(d, WOOD, 4, 36)
    with chest.front(d):
        d.piece(circle(0, 4, 15), GOLD, 4)
        d.fill(circle(0, 4, 10.5), CREAM.light)
        d.fill(star(0, 4, 10, 0.3, 4), RED.base)
    with chest.end(d):
        d.tube("M-12 12Q0 34 12 12", CREAM.shifted(-0.5), 4, 3)


def ruby_chest(d):
    chest = Chest(38, 28, 8, 48, 34, BARREL)
    d.shadow(86)
    legs(d, (-33, 33), (-23, 23), (-2, 10), GOLD, bun_foot)
    chest.carcass(d, RED.shifted(-0.3), RED)
    for z in (10, 48):
        chest.edging(d, GOLD, 7, z)
    chest.straps(d, GOLD, 8, -38, 38)
    chest.straps(d, GOLD, 5, 0)
    d.line(polyline([project(-28, 17, 74), project(-10, 17, 74)]), WHITE, 4, 0.55)
    with chest.front(d):
        d.piece(SHIELD.at(0, 6, 20), GOLD, 4)
        _keyhole(d, 6)
    with chest.end(d):
        jewel(d, 0, -15, 9, RED.shifted(0.4))
        d.tube(circle(0, 19, 8), GOLD, 3, 3)


def silver_chest(d):
    chest = Chest(39, 29, 18, 58, 36, BEVELLED)
    d.shadow(88)
    legs(d, (-33, 33), (-23, 23), (0, 22), SILVER, claw_leg)
    chest.carcass(d, BLUE.shifted(-0.4), BLUE)
    for z in (20, 58):
        chest.edging(d, SILVER, 9, z)
    chest.straps(d, SILVER, 9, -39, 39)
    for u in (-22, 0, 22):
        jewel(d, *project(u, 22, 82), 6, SNOW)
    studs(d, (-39, 39), (-29, 29), 20, BLUE.shade)
    with chest.front(d):
        d.piece(star(0, 6, 23, 0.62, 8, 2), SILVER, 4)
        jewel(d, 0, 6, 10, BLUE)
    with chest.end(d):
        d.fill(star(0, 19, 12, 0.4, 6), SNOW.light)
        jewel(d, 0, -17, 8, SNOW)
    cut_gem(d, 0, -110, 18, BLUE.shifted(0.4))


def wizards_chest(d):
    chest = Chest(40, 30, 18, 62, 52, OGEE)
    d.shadow(92)
    for x, y, height, turn in ((-62, -8, 70, -22), (64, -10, 78, 20), (72, -2, 46, 42)):
        crystal(d, x, y, height, PINK, turn)
    legs(d, (-34, 34), (-24, 24), (0, 22), GOLD, claw_leg)
    chest.carcass(d, NIGHT.shifted(0.7), VIOLET)
    for z in (20, 62):
        chest.edging(d, GOLD, 7, z)
    chest.straps(d, GOLD, 7, -40, 40)
    d.tube(polyline([project(-40, 0, 114), project(40, 0, 114)]), GOLD, 6, 4)
    for u, v, z in ((-20, 18, 90), (6, 14, 95), (24, 24, 82), (-24, 30, 38), (26, 30, 38)):
        d.sparkle(*project(u, v, z), 7, GOLD.light)
    with chest.front(d):
        d.piece(circle(0, 6, 19), GOLD, 4)
        d.bead(0, 6, 12, TEAL)
    with chest.end(d):
        d.piece(CRESCENT.at(0, -17, 11), GOLD, 2.4)
        d.fill(star(0, 21, 11), GOLD.base)
    for u in (-40, 40):
        d.bead(*project(u, 0, 120), 7, TEAL)
    gold_star(d, 0, -134, 19)


def chest_of_legends(d):
    chest = Chest(44, 30, 28, 72, 40, BARREL)
    halo(d, 0, -104, 128, 122)
    dais(d, (-50, 50), (-42, 42), RED)
    for _ in d.both_sides():
        with d.at(52, -100, 1.15):
            wing(d, SNOW)
    legs(d, (-39, 39), (-25, 25), (12, 32), GOLD, claw_leg)
    chest.carcass(d, GOLD, GOLD.shifted(-0.2))
    with chest.end(d):
        d.fill(rect(-21, 9, 42, 27, 6) + "M-21 -7C-19 -38 19 -38 21 -7Z", TEAL.shifted(-0.4), stroke=GOLD.outline)
        jewel(d, 0, 22, 9, RED)
        jewel(d, 0, -17, 7, SNOW)
    with d.mapped(left_face(30, z=72)):
        d.fill(rect(-36, 9, 72, 27, 6), TEAL, stroke=GOLD.outline)
    for u, gem in ((-26, BLUE), (0, GREEN), (26, BLUE)):
        jewel(d, *project(u, 20, 102), 8, gem)
    for z in (30, 72):
        chest.edging(d, GOLD, 8, z)
    chest.straps(d, GOLD, 8, -44, 44)
    studs(d, (-44, 44), (-30, 30), 30, RED.base)
    with chest.front(d):
        d.piece(star(0, 12, 23, 0.72, 12, 1.5), GOLD, 4)
        cut_gem(d, 0, 12, 13, RED)
    d.piece(disc(4, -116, 18), GOLD)
    cut_gem(d, 4, -140, 28, TEAL)
    d.sparkle(-10, -156, 11)


def royal_chest(d):
    chest = Chest(35, 26, 16, 56, 32, BARREL)
    d.shadow(94)
    cushion(d, (-46, 46), (-40, 40), (0, 18), RED, 16)
    for x, y in ((-82, -14), (82, -8), (6, 26)):
        tassel(d, x, y)
    chest.carcass(d, SNOW, NAVY)
    studs(d, (-35, 35), (-26, 26), 36, NIGHT.base)
    for z in (18, 56):
        chest.edging(d, GOLD, 7, z)
    chest.straps(d, GOLD, 8, -35, 35)
    with chest.end(d):
        d.fill(star(0, -14, 10, 0.4, 4), GOLD.base)
    with chest.front(d):
        d.piece(HEART.at(0, 6, 22), GOLD, 4)
        cut_gem(d, 0, 4, 12, PINK.shifted(-0.4))
    crown(d, 0, -90, 1.35, PINK.shifted(-0.4))
    d.sparkle(-50, -104, 10)
    d.sparkle(54, -110, 8)


def drawings():
    yield from family("Castle_Chest", wooden_chest, ironbound_chest, voyagers_chest, ruby_chest, silver_chest,
                      wizards_chest, chest_of_legends)
    yield from family("Castle_Royale", royal_chest)
