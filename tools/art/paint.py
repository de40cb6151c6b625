#!/usr/bin/env python3
"""Runs the painters of assets/art and gathers the hand-drawn pictures into OUT_DIR/<folder>/<name>.svg.

A file is written only when it changed, so the baker redoes nothing else; pictures that are gone are deleted.
"""

import argparse
import importlib
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
ART = Path(__file__).resolve().parents[2] / "assets" / "art"


class PaintError(Exception):
    pass


def run_painter(script):
    """The pictures of one painter. Folders may use the same module names, so its imports are forgotten afterwards."""
    folder = str(script.parent)
    sys.path.insert(0, folder)
    try:
        pictures = list(importlib.import_module(script.stem).drawings())
        for name, text in pictures:
            if not isinstance(text, str) or "<svg" not in text:
                raise TypeError(f"picture {name} is not SVG text")
        return pictures
    except Exception:
        raise PaintError(f"painter {script} failed:\n{traceback.format_exc()}") from None
    finally:
        sys.path.remove(folder)
        for name, module in list(sys.modules.items()):
            if Path(getattr(module, "__file__", None) or "").parent == script.parent:
                del sys.modules[name]


def paint(folders):
    """Every picture of the art folders, as {"folder/name": svg text}."""
    scripts = [script for folder in folders for script in sorted(folder.glob("[!_]*.py"))]
    pictures = {file.relative_to(folder.parent).with_suffix("").as_posix(): file.read_text(encoding="utf-8")
                for folder in folders for file in sorted(folder.rglob("*.svg"))}
    with ProcessPoolExecutor() as pool:
        for script, painted in zip(scripts, pool.map(run_painter, scripts)):
            for name, text in painted:
                name = f"{script.parent.name}/{name}"
                if name in pictures:
                    raise PaintError(f"painter {script} draws {name}, which exists already")
                pictures[name] = text
    return pictures


def write(pictures, out_dir):
    """Makes the SVG files under `out_dir` match `pictures`."""
    wanted = {out_dir / f"{name}.svg": text for name, text in pictures.items()}
    for file in set(out_dir.rglob("*.svg")) - set(wanted):
        file.unlink()
    for file, text in wanted.items():
        if not file.exists() or file.read_text(encoding="utf-8") != text:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", metavar="OUT_DIR", type=Path)
    out_dir = parser.parse_args().out_dir.resolve()
    if out_dir.is_relative_to(ART) or ART.is_relative_to(out_dir):
        parser.error(f"{out_dir} overlaps the sources in {ART}")
    try:
        write(paint(sorted(folder for folder in ART.glob("*") if folder.is_dir())), out_dir)
    except (PaintError, OSError) as error:
        sys.exit(f"paint: {error}")


if __name__ == "__main__":
    main()
