#!/usr/bin/env python3
"""Writes the campaign levels that are not made by hand, each a floor plan dressed in a theme. Run tune.py after it.

    compose.py            all of them
    compose.py 140 212    only these
"""

import sys
from collections import Counter
from pathlib import Path
from typing import NamedTuple

sys.dont_write_bytecode = True
from campaign import LevelFile
from themes import LESSONS, THEMES, after

COMPOSED = [index for index in range(131, 301) if index not in LESSONS]
TIMED = range(137, 301, 15)
LAYERS = ("board", "floor", "coat", "chains", "cover")
MOST_GOALS = 3
CRYSTALS_WANTED = 25
POWER_UPS_WANTED = (("cross", 4), ("area", 1), ("row", 2), ("column", 2))
NEW_THEME_ECHO = 3  # a theme that has just arrived comes back after so many levels


class Plan(NamedTuple):
    title: str
    rows: tuple

    def count(self, role):
        return sum(row.count(role) for row in self.rows)


def read_plans():
    blocks = Path(__file__).with_name("plans.txt").read_text().strip().split("\n\n")[1:]
    return [Plan(title, tuple(row.replace(" ", "") for row in rows)) for title, *rows in map(str.splitlines, blocks)]


def suits(plan, theme, index):
    is_too_early = plan.count("X") and index < after("steel")
    return plan.count(theme.needs) > 0 and not is_too_early


def schedule(plans):
    """Yields each level's index, plan and theme: whichever have rested longest, and never the same pair twice."""
    last_seen, pairs = {}, set()
    for index in COMPOSED:
        def rest(thing):
            return index - last_seen.get(thing, 0)

        def fresh_plans(theme):
            return [plan for plan in plans if suits(plan, theme, index) and (plan, theme) not in pairs]

        themes = [theme for theme in THEMES if theme.since <= index and fresh_plans(theme)]
        theme = max(themes, key=lambda theme: (index - theme.since in (0, NEW_THEME_ECHO), rest(theme)))
        plan = max(fresh_plans(theme), key=rest)
        last_seen[theme] = last_seen[plan] = index
        pairs.add((plan, theme))
        yield index, plan, theme


def goals_of(index, plan, theme):
    """What the theme is about comes first. A level with room for it also asks for crystals or power-ups."""
    cast = theme.cast()
    goals = Counter()
    for role in sorted(cast, key=lambda role: role != theme.needs):
        if cast[role] and plan.count(role):
            goals[cast[role].goal] += plan.count(role) * (cast[role].hits_wanted or 1)
    chosen = list(goals.items())[:MOST_GOALS]
    if index % 4 == 0 and len(chosen) < MOST_GOALS:
        chosen.append(POWER_UPS_WANTED[index // 4 % len(POWER_UPS_WANTED)])
    if len(chosen) < MOST_GOALS:
        chosen.append((theme.colours.split()[0], CRYSTALS_WANTED))
    return chosen


def layer_of(layer, plan, theme):
    cast = theme.cast()

    def letter(role):
        if cast.get(role) and cast[role].layer == layer:
            return cast[role].letter
        stands_for_itself = role not in cast or role == "0"
        return role if role == "_" or (layer == "board" and stands_for_itself) else "."

    return [" ".join(map(letter, row)) for row in plan.rows]


def text_of(index, plan, theme):
    lines = [f"# {plan.title}, {theme.setting}.", "limit time 120" if index in TIMED else "limit moves 25",
             f"colours {theme.colours}"]
    lines += [f"goal {goal} {number}" for goal, number in goals_of(index, plan, theme)]
    for layer in LAYERS:
        rows = layer_of(layer, plan, theme)
        if layer == "board" or set("".join(rows)) - set("._ "):
            lines += ["", layer, *rows]
    return "\n".join(lines) + "\n"


def main():
    wanted = set(map(int, sys.argv[1:])) or set(COMPOSED)
    if not wanted <= set(COMPOSED):
        sys.exit(f"not composed levels: {sorted(wanted - set(COMPOSED))}")
    for index, plan, theme in schedule(read_plans()):
        if index in wanted:
            LevelFile(index).path.write_text(text_of(index, plan, theme))


if __name__ == "__main__":
    main()
