"""The painters' kit: materials, shapes, a drawing that lights them, and isometric solids. See ../README.md."""

from . import iso
from .drawing import BOARD, CASTLE, INTERFACE, Drawing
from .materials import *
from .shapes import (Matrix, Path, circle, ellipse, hull, path, polygon, polyline, rect, ring_points, smooth, star,
                     symmetric, taper)
