from artkit import BOARD
from motifs.easel import paint


def cell(motif, **options):
    """A picture of one cell, with room round it for halos and shadows."""
    return paint(lambda e: motif(e, **options), 116, 116, place=BOARD, scale=1.5)


def raised(motif, **options):
    """A cell's picture that casts a shadow on the floor."""

    def with_shadow(e):
        with e.lifted(4):
            motif(e, **options)

    return cell(with_shadow)
