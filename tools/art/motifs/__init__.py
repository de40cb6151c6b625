"""Front-facing art shared by the interface, the icons, the store and the level board.

`easel` and `outlines` add to the kit. The other modules hold motifs: functions that paint one thing about 100 units
across, centred on the origin of the easel they are given.
"""
