"""The three of the story: Merlin the wizard, Morgana the witch and Evelina the sorceress."""

from artkit import (BLUE, CREAM, GINGER, GOLD, GREEN, NAVY, NIGHT, PINK, RED, SKIN, SNOW, TEAL, VIOLET, WALNUT, WHITE,
                    WOOD, Material, circle, ellipse, rect, taper)
from artkit.ornaments import AQUA, CRESCENT, SILVER, STRAW, blossom, crystal, gold_star, jewel, leaf

from .faces import FINE_FACE, LASH, MERRY, SLY, Gaze, bare_face, ear, face, grin, open_mouth
from .gear import cup, staff, stars
from .hair import SWEPT, PointedHat, fringe, lock, long_hair
from .person import BOOT, SLIPPER, Build, Person, Sleeve, belt, cape, front_panel, mantle, robe

PLUM = Material("#f070b8", "#b42c86", "#701a68", "#340a38")
PALE = Material("#fff6f4", "#fbe0e0", "#dcb0cc", "#6e3a62")
PINE = Material("#5fe0b0", "#1c9e8c", "#12646e", "#08303c", cool=True)
POISON = Material("#eaffa0", "#8cf04a", "#2cb060", "#0e4a30", cool=True)


class Merlin(Person):
    build = Build(1.25, 1.28, 1)
    gaze = Gaze(BLUE, MERRY, size=0.76, near=(12, 3), far=(-26, 2))
    sleeve = Sleeve(NAVY, "bell", GOLD)
    shoe = (SLIPPER, RED)
    hat = PointedHat(NAVY, GOLD, 74, 1.08, 3, piping=GOLD.base)
    tilt = 2

    def hair(self, d):
        d.piece("M-40 -24C-56 -8 -50 10 -62 26Q-56 30 -51 28Q-52 42 -60 50C-46 60 -30 54 0 52C36 54 54 62 70 50"
                "Q61 42 60 28Q66 30 72 25C58 10 62 -12 44 -26Z", SNOW, size="m")
        d.strands("M52 4Q54 18 62 26M51 28Q50 44 59 52M-48 8Q-48 20 -54 26", SNOW.tone(-1.2))

    def head(self, d):
        with d.at(0, -4):
            self.hat.underside(d)
        ear(d, SKIN)
        bare_face(d)
        d.strands("M2 13Q12 9 23 13M-33 12Q-26 8 -19 12M28 1 34 -2M28 5 34 6", SKIN.tone(-1.3), 1.3)
        d.piece("M-42 12C-38 28 -22 28 -10 26C10 29 32 28 42 8C54 30 52 52 41 70Q41 63 38 60C38 80 26 93 14 99"
                "Q16 94 14 90C9 104 8 112 18 120C-6 122 -22 108 -28 90Q-31 94 -30 99C-42 88 -45 74 -44 60Q-48 64 -48 69"
                "C-56 50 -52 30 -42 12Z", SNOW, size="m")
        d.strands("M-37 48Q-40 72 -28 91M-21 60Q-22 92 2 113M0 62Q6 80 2 98M25 50Q26 72 14 91M40 28Q45 44 38 61",
                  SNOW.tone(-1.25), 3)
        d.fill(ellipse(-8, 42, 38, 15), d.radial((0.3, SNOW.outline, 0.4), (1, SNOW.outline, 0)))
        open_mouth(d, "M-21 35Q-9 39 4 34C1 53 -17 54 -21 35Z", SKIN.outline, ellipse(-8, 49, 8, 5.5),
                   ellipse(-9, 36, 12, 5))
        for side in (1.05, -0.8):
            with d.at(-10, 21, (side, 1)):
                d.piece("M0 0C12 -7 23 1 32 5Q41 8 46 0C48 17 31 23 17 18Q5 14 0 8Z", SNOW, 3.2, "s")
                d.strands("M8 5Q20 15 36 13", SNOW.tone(-1.1), 1.6)
            with d.at(-8, -16, (side, 1)):
                d.piece("M6 1C8 -9 24 -10 32 -2Q36 3 42 4Q37 9 31 6L32 10Q25 7 22 4Q12 6 6 1Z", SNOW, 2.6, "s")
        d.tube(ellipse(12, 3, 14.5, 12.5) + ellipse(-26, 2, 11.5, 12.5) + "M-14.5 1Q-8 -3 -2.5 1M26.5 1 41 -2",
               GOLD, 1.6, 1.6)
        d.piece("M-13 7C-15 12 -23 14 -22 20C-20 29 -1 29 0 20C0 14 -5 12 -6 7Q-9 3 -13 7Z",
                SKIN.blended(PINK, 0.3), 2.4, "s")
        d.glint(-15, 16, 3.2, 2)
        with d.at(0, -4):
            self.hat.top(d)
            with self.hat.worn(d):
                d.fill(CRESCENT.at(-2, -50, 11), GOLD.tone(0.6))
                for x, y, radius in ((18, -72, 5), (15, -56, 3), (-19, -33, 3.4)):
                    d.sparkle(x, y, radius, GOLD.tone(0.6))
                jewel(d, -7, -19, 8, RED)
                gold_star(d, *self.hat.tip, 9)

    def clothes(self, d):
        robe(d, NAVY, -8, 39, GOLD, 29)
        stars(d, [(27, -30, 4), (22, -48, 2.8), (-30, -28, 3)])
        for stole in ("M6 -101H18Q20 -60 17 -20L10 -15 4 -19Q8 -60 6 -101Z", "M-22 -99H-13L-15 -20 -21 -17 -26 -22Z"):
            d.piece(stole, RED, 3.2, "s")
        stars(d, [(10.5, -28, 4), (-20.5, -28, 3.4)])

    def holding(self, d):
        with d.at(turn=-10):
            d.glow(-2, -76, 28, colour=AQUA.base)
            d.piece(taper("M0 70C-3 30 3 -20 0 -52C-24 -58 -24 -92 -2 -94Q12 -94 14 -82", 5, 7, 8, 7, 2), WOOD, 4, "s")
            d.bead(-1, -74, 10, AQUA)


class Morgana(Person):
    build = Build(1, 1.16, 0.98)
    gaze = Gaze(GREEN, lashes=True)
    sleeve = Sleeve(PINE, "bell", CREAM)
    hose = CREAM
    shoe = (BOOT, WALNUT)
    hat = PointedHat(PINE, NIGHT, 76, 0.98, -6, forward=True)
    tilt = 4

    def hair(self, d):
        long_hair(d, GINGER, 1.08)

    def head(self, d):
        self.hat.underside(d)
        face(d, GINGER.tone(-1.4), grin, shape=FINE_FACE, freckles=True)
        lock(d, "M-43 0C-52 20 -38 32 -45 48Q-50 60 -40 68", GINGER, 8, 12, 12, 1)
        lock(d, "M43 0C54 20 40 34 48 50Q54 66 40 76", GINGER, 10, 16, 16, 1)
        fringe(d, GINGER, SWEPT, FINE_FACE)
        d.tube(circle(37, 31, 4.4), GOLD, 1.8, 2)
        self.hat.top(d)
        with self.hat.worn(d):
            d.tube(rect(-17, -26, 16, 14, 3), GOLD, 3, 2.4)
            leaf(d, 30, -18, 28, 70)
            leaf(d, 28, -18, 26, 22)
            blossom(d, 27, -17, 13, PINK)
            blossom(d, 43, -7, 7.5, SNOW)
            d.bead(*self.hat.tip, 5, GOLD)
            for x, y, radius in ((0, -48, 6), (12, -38, 3), (-18, -68, 3.6)):
                d.sparkle(x, y, radius, GOLD.tone(0.6))

    def tail(self, d):
        cape(d, VIOLET, -22, 58)

    def clothes(self, d):
        robe(d, PINE, -22, 42, CREAM, 18)
        d.piece("M-16 -56H8Q16 -42 16 -32Q-6 -22 -28 -33Q-24 -46 -16 -56Z", CREAM, 3, "s")
        blossom(d, -6, -40, 5, PINK)
        belt(d, NIGHT, GOLD, 18)
        mantle(d, VIOLET, GOLD)
        d.bead(-7, -86, 4.5, TEAL)

    def holding(self, d):
        with staff(d, WOOD, 40, 66, -17):
            d.piece("M-6 2C-16 -8 -16 -28 -21 -46"
                    "L-14 -44 -12 -51 -6 -46 -2 -53 3 -47 9 -52 11 -45 17 -47C14 -28 16 -10 6 2Z", STRAW, 4)
            d.strands("M-5 -6Q-11 -22 -14 -44M-2 -6Q-4 -24 -6 -46M2 -6Q4 -24 3 -46M5 -6Q10 -22 11 -45",
                      STRAW.tone(-1.2), 1.8)
            d.piece(rect(-9, -4, 18, 8, 3), RED, 3)


class Evelina(Person):
    build = Build(0.98, 1.46, 0.96)
    gaze = Gaze(POISON, SLY, lashes=True, size=1.05)
    skin = PALE
    sleeve = Sleeve(NIGHT, "bell", PLUM)
    shoe = (SLIPPER, PLUM)
    front_arm = "M22 -86Q34 -78 42 -64"
    tilt = 5

    def hair(self, d):
        """Her collar stands behind her hair."""
        collar = "M-16 52Q-58 40 -72 -12Q-60 -4 -52 -10Q-50 -26 -56 -40L60 -42Q56 -26 60 -12Q70 -6 82 -14Q66 42 20 52Z"
        d.piece(collar, PLUM, size="m")
        d.strands("M-22 46Q-52 28 -66 -4M26 46Q60 28 76 -6", PLUM.outline, 2.4, 0.6)
        d.piece("M-40 -20C-56 10 -44 36 -52 62Q-36 58 -28 44H34Q42 62 60 66C50 36 62 10 46 -22Z", NIGHT, size="m")

    def head(self, d):
        d.piece("M-38 -30C-52 -66 -18 -84 8 -82C46 -82 62 -56 44 -26Z", NIGHT, size="m")
        d.strands("M-22 -50Q-22 -74 6 -78", SNOW.base, 8, 1)
        d.strands("M14 -52Q30 -60 26 -76M32 -46Q46 -56 40 -68", NIGHT.light, 2.4)
        bare_face(d, PALE, FINE_FACE)
        d.fill("M0 7C2 -9 18 -12 27 -4L24 4ZM-17 6C-19 -8 -30 -11 -38 -4L-35 3Z", VIOLET.base, 0.6)
        d.strands("M1 -9Q14 -25 27 -14M-17 -6Q-26 -13 -36 -12", NIGHT.outline, 2.8, 1)
        d.strands("M-10 11Q-18 19 -9 20", PALE.tone(-1.5), 1.8, 1)
        d.fill("M-18 27Q-13 23 -9.5 25Q-5 22 3 23.5C0 35 -14 36 -18 27Z", PLUM)
        d.fill("M-16 27.3Q-7 28 1.5 24.5Q-5 32 -16 27.3Z", WHITE)
        d.strands("M-19 26.5Q-6 29.5 5 22", PLUM.outline, 1.3, 1)
        d.fill(circle(14, 25, 1.2), LASH)
        d.piece("M-42 16C-58 -20 -38 -54 0 -54C38 -54 58 -24 47 10Q44 22 34 30C42 6 38 -22 20 -30Q2 -34 -9 -20"
                "Q-16 -33 -28 -28C-40 -20 -41 0 -42 16Z", NIGHT, 4, "s")
        d.strands("M-12 -26C-16 -48 -44 -40 -45 0", SNOW.base, 7, 1)
        d.strands("M-4 -28Q14 -48 36 -30M42 -20Q47 -6 43 10", NIGHT.tone(1), 2.6)
        d.piece("M-30 -44 -38 -66 -20 -55 -9 -84 5 -57 28 -70 24 -44Q-6 -53 -30 -44Z", SILVER, 3.4)
        jewel(d, -8, -57, 6.5, POISON)
        d.line("M39 22V30", SILVER.shade, 1.4)
        jewel(d, 39, 35, 5, POISON)

    def tail(self, d):
        cape(d, PLUM, -1, 76)

    def clothes(self, d):
        robe(d, NIGHT, -6, 44, PLUM, 15)
        front_panel(d, PLUM, -6, 16, SILVER)
        d.piece("M-16 -66Q-6 -62 17 -66L18 -61 -7 -53 -17 -61Z", SILVER, 2.6)
        jewel(d, -7, -60, 4, POISON)
        d.piece("M-14 -103Q-30 -100 -38 -92L-27 -91 -28 -84 -16 -88 -7 -80 6 -88 24 -82 26 -90 42 -92Q32 -101 14 -103Z",
                NIGHT.shifted(0.4), 3.4)
        jewel(d, -7, -90, 5, POISON)

    def holding(self, d):
        with staff(d, NIGHT.shifted(0.5), 58, 80, -15, 4.6):
            d.glow(0, -20, 32, colour=POISON.base, opacity=0.8)
            crystal(d, 0, -2, 40, POISON)
            for _ in d.both_sides():
                d.piece(taper("M0 4Q22 -6 12 -30", 6, 5, 1), SILVER, 3)
            cup(d, SILVER)
