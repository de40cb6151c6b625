"""What furniture is built from. Ranges are (from, to) pairs along u, v and z."""

from artkit import CREAM, GOLD, WHITE, Matrix, circle, hull, iso, path, polygon, polyline, rect, taper
from artkit.ornaments import dots
from artkit.iso import project



def on(d, u, v, z=0, scale=1):
    """Within the block 0,0 is the spot u, v, z."""
    return d.at(*project(u, v, z), scale)


def half_sheared(u, v, z):
    """The plane for paired ornaments, which the full shear would make lopsided."""
    return Matrix(1, iso.SLOPE / 2, 0, 1, *project(u, v, z))


def spread(start, end, count):
    return [start + (end - start) * i / (count - 1) for i in range(count)]


def rod(d, start, end, material, width):
    """A round bar between two (u, v, z) spots."""
    d.tube(polyline([project(*start), project(*end)]), material, width, 4.5)


def square_leg(d, u, v, z, material, radius=5):
    iso.box(d, (u - radius, u + radius), (v - radius, v + radius), z, material, 2)


def claw_leg(d, u, v, z, material, radius=10):
    shape = [(0.75, 0), (1.05, 0.12), (0.5, 0.32), (0.6, 0.5), (1.15, 0.8), (0.95, 1)]
    iso.turned(d, u, v, [(radius * r, z[0] + (z[1] - z[0]) * t) for r, t in shape], material)


def bun_foot(d, u, v, z, material, radius=10):
    iso.turned(d, u, v, [(radius * 0.6, z[0]), (radius, (z[0] + z[1]) / 2), (radius * 0.8, z[1])], material)


def legs(d, u, v, z, material, leg=iso.turned_leg):
    for corner in ((u[0], v[0]), (u[1], v[0]), (u[0], v[1]), (u[1], v[1])):
        leg(d, *corner, z, material)


def cushion(d, u, v, z, material, rounding=14):
    """A plump pad."""
    top = [project(a, b, z[1]) for a, b in ((u[0], v[0]), (u[1], v[0]), (u[1], v[1]), (u[0], v[1]))]
    bottom = [(x, y + z[1] - z[0]) for x, y in top]
    d.piece(polygon(hull(top + bottom), rounding), material, size="m")
    with d.mapped(iso.floor(z[1])):
        d.fill(rect(u[0] + 3, v[0] + 3, u[1] - u[0] - 6, v[1] - v[0] - 6, rounding * 0.8),
               d.radial(material.light, material.tone(0.1), centre=(0.42, 0.55), radius=0.65))
    d.glint(*project(u[0] * 0.6 + u[1] * 0.4, v[1] - 6, z[1]), 10, 2.4, 25, 0.5)


def pillow(d, x, y, radius, material, turn=0):
    """A square scatter cushion, standing."""
    with d.at(x, y, radius, turn):
        d.piece("M-1 -.9Q0 -1.12 1 -.9Q.86 0 1 .9Q0 1.12 -1 .9Q-.86 0 -1 -.9Z", material, 4)
        d.line("M-.4 -.36 .4 .36M.4 -.36 -.4 .36", material.shade, 1.3, 0.7)
        d.piece(circle(0, 0, 0.16), GOLD, 2, "flat")


def tufts(d, points, material):
    """Buttons pulled deep into upholstery."""
    d.line("".join(f"M{x - 8} {y - 10}l16 20m0 -20l-16 20" for x, y in points), material.shade, 1.7, 0.55)
    d.fill(dots(points, 4.6), material.shade, 0.6)
    d.fill(dots(points, 2.5), GOLD.tone(0.4), stroke=material.outline, width=1)


def framed_back(d, shape, plane, frame, cloth, buttons=(), border=8, thickness=7):
    """A shaped frame with an upholstered panel set in it."""
    iso.board(d, shape, plane, thickness, frame)
    left, top, right, bottom = path(shape).bounds()
    scale = (1 - 2 * border / (right - left), 1 - 1.3 * border / (bottom - top))
    with d.mapped(plane):
        d.piece(path(shape).at((left + right) / 2 * (1 - scale[0]), bottom * (1 - scale[1]), scale), cloth, 3.2)
        if buttons:
            tufts(d, buttons, cloth)


def rolled_arm(d, u, v, z, frame, cloth, scroll=GOLD, radius=9):
    """An arm rest along v at `u`: a side panel under a bolster that ends in a scroll."""
    with d.mapped(iso.right_face(u + 2)):
        d.piece(rect(-v[1] + 2, -z[1], v[1] - v[0] - 2, z[1] - z[0], 3), frame, size="s")
        d.piece(rect(-v[1] + 9, -z[1], v[1] - v[0] - 16, z[1] - z[0] - 6, 2), cloth.shifted(-0.5), 2, "flat")
    front, back = project(u, v[1], z[1]), project(u, v[0], z[1])
    d.piece(polygon(hull(circle(*front, radius).points() + circle(*back, radius).points())), cloth, size="s")
    with d.at(*front, radius / 9):
        d.piece(circle(0, 0, 9.5), scroll, 4)
        d.line("M0 0a2 2 0 1 1 3 1a4.5 4.5 0 1 1 -2 -7", scroll.tone(-1.3), 1.5)


def studs(d, u, v, z, colour, step=12):
    """A row of nail heads along the two near faces of a box."""
    left = [(a, v[1]) for a in spread(u[0] + 6, u[1] - 6, max(2, round((u[1] - u[0]) / step)))]
    right = [(u[1], b) for b in spread(v[0] + 6, v[1] - 6, max(2, round((v[1] - v[0]) / step)))]
    d.fill(dots([project(a, b, z) for a, b in left + right], 2.2), colour)


def boards(d, x, y, count, material):
    """Seams and grain of `count` level boards that fill the ranges x and y of the current plane."""
    seams = spread(y[0], y[1], count + 1)
    if count > 1:
        d.line("".join(f"M{x[0]} {seam}H{x[1]}" for seam in seams[1:-1]), material.tone(-1.4), 1.4, 0.7)
    length = x[1] - x[0]
    for i, (upper, lower) in enumerate(zip(seams, seams[1:])):
        start = x[0] + length * (0.1 + 0.37 * i % 0.5)
        d.line(f"M{start} {(upper + lower) / 2}q{length * 0.15} -2 {length * 0.32} 0", material.tone(-1.1), 1.1, 0.55)


def panel(d, shape, material, edge=None):
    """A door or drawer front in the current plane."""
    d.fill(path(shape).at(0.8, 1.2), material.light, 0.6)
    d.fill(shape, material, stroke=edge or material.tone(-1.6), width=2)


def side_panel(d, u, shape, material, shade, edge=None):
    """A panel in the side at `u`: darker by `shade`, unless turning the piece has brought it into the light."""
    is_turned = d.matrix.a < 0
    with d.mapped(iso.right_face(u)):
        panel(d, shape, material.shifted(0.15 if is_turned else -shade), edge)


def dais(d, u, v, material, height=13, carpet=None):
    """The low platform under a family's finest piece."""
    iso.shadow(d, u, v, 8)
    iso.box(d, u, v, (0, height), material, 7)
    with d.mapped(iso.floor(height)):
        d.line(rect(u[0] + 5, v[0] + 5, u[1] - u[0] - 10, v[1] - v[0] - 10, 4), GOLD.base, 1.8)
    if carpet:
        middle = (u[0] + u[1]) / 2
        corners = [(-20, 0, height), (20, 0, height), (20, v[1], height), (20, v[1], 0), (-20, v[1], 0),
                   (-20, v[1], height)]
        d.fill([project(middle + a, b, z) for a, b, z in corners], carpet, stroke=GOLD.base, width=2.5)


def closed_book(d, u, v, z, cover):
    """A book lying flat, its spine to the lit side."""
    iso.box(d, u, v, z, cover, 3, outline=4)
    with d.mapped(iso.right_face(u[1])):
        d.fill(rect(4 - v[1], 3 - z[1], v[1] - v[0] - 6, z[1] - z[0] - 5, 2), CREAM.tone(-0.4))
        d.line(f"M{8 - v[1]} {-(z[0] + z[1]) / 2}H{-v[0] - 5}", CREAM.outline, 0.8, 0.5)
    with d.mapped(iso.left_face(v[1])):
        d.line(f"M{u[0] + 8} {2 - z[1]}V{-z[0] - 2}M{u[1] - 8} {2 - z[1]}V{-z[0] - 2}", GOLD.tone(0.3), 2.2)


def open_book(d, x, y, scale, cover):
    with d.at(x, y, scale):
        d.piece("M0 8 -30 2 -27 -20 0 -14 27 -20 30 2Z", cover, 4, "flat")
        for _ in d.both_sides():
            d.piece("M0 4Q12 -5 26 -2L23 -25Q10 -28 0 -18Z", CREAM, 2.4, "flat")
            d.line("M5 -15Q12 -20 19 -19M5 -9Q12 -14 20 -13M5 -3Q12 -8 21 -7", CREAM.outline, 1.1, 0.5)


def curved_leg(d, spine, material, width=12):
    d.piece(taper(spine, width * 1.15, width * 0.8, width), material, size="s")


def sheen(d, x, y, height):
    """Two slanting streaks on glass."""
    d.line(f"M{x} {y}l{height * 0.45} {-height}", WHITE, 4, 0.65)
    d.line(f"M{x + 6} {y + 4}l{height * 0.3} {-height * 0.66}", WHITE, 1.8, 0.65)
