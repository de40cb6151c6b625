#!/usr/bin/env python3
"""Writes the campaign levels that are not made by hand, each a floor plan dressed in a theme and made heavier until
the bot needs long enough for it. Run tune.py after it.

    compose.py            all of them
    compose.py 140 212    only these
"""

import sys
from collections import Counter
from pathlib import Path
from typing import NamedTuple

sys.dont_write_bytecode = True
from campaign import AMPLE_LIMITS, chosen_levels, play
from themes import LESSONS, THEMES, after

COMPOSED = [index for index in range(131, 301) if index not in LESSONS]
TIMED = range(137, 301, 15)
LAYERS = ("board", "floor", "coat", "chains", "cover")
USUAL_GOALS, MOST_GOALS = 3, 4
FEWEST_OF_A_THEME = 4  # of its main thing, unless that is a landmark or a potion
GREEDY = 1.75  # from this appetite on, crystals are asked for even as a fourth goal
CRYSTALS_WANTED = 30
POWER_UPS_WANTED = (("cross", 4), ("area", 1), ("row", 2), ("column", 2))
NEW_THEME_ECHO = 3  # a theme that has just arrived comes back after so many levels

GAMES = 24
SHORTEST, LONGEST = 14, 18  # moves that the bot should usually need, in the first composed level and in the last
DRAGGING = 36  # moves; a level in which one game in five takes longer loses a colour


class Weight(NamedTuple):
    """How much work a design is made into."""

    colours: int
    is_tough: bool
    appetite: float  # scales the goals that the board does not count out


FIVE_COLOURS = (Weight(5, False, 1), *(Weight(5, True, appetite) for appetite in (1, 1.4, 1.75, 2.1, 2.5)))
FOUR_COLOURS = (Weight(4, False, 1.4), *(Weight(4, True, appetite) for appetite in (1.75, 2.5, 3.2)))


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
    return plan.count(theme.needs) >= (1 if theme.needs in "!P" else FEWEST_OF_A_THEME) and not is_too_early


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


def goals_of(index, plan, theme, weight):
    """What the theme is about comes first. A level with room for it also asks for power-ups or crystals."""
    cast = theme.cast(weight.is_tough)
    counts, needed = Counter(), []
    for role, thing in sorted(cast.items(), key=lambda item: item[0] != theme.needs):
        if thing and plan.count(role):
            counts[thing.goal] += plan.count(role) * (round(thing.hits_wanted * weight.appetite) or 1)
            if role == theme.needs or thing.is_only_for_goals:
                needed.append(thing.goal)
    chosen = [(goal, counts[goal]) for goal in dict.fromkeys(needed)]
    chosen += [goal for goal in counts.most_common() if goal[0] not in needed][:max(0, USUAL_GOALS - len(chosen))]
    if index % 4 == 0 and len(chosen) < USUAL_GOALS:
        power_up, number = POWER_UPS_WANTED[index // 4 % len(POWER_UPS_WANTED)]
        chosen.append((power_up, round(number * weight.appetite)))
    if len(chosen) < (MOST_GOALS if weight.appetite >= GREEDY else USUAL_GOALS):
        chosen.append((theme.colours.split()[0], 5 * round(CRYSTALS_WANTED * weight.appetite / 5)))
    return chosen


def layer_of(layer, plan, cast):
    def letter(role):
        if cast.get(role) and cast[role].layer == layer:
            return cast[role].letter
        stands_for_itself = role not in cast or role == "0"
        return role if role == "_" or (layer == "board" and stands_for_itself) else "."

    return [" ".join(map(letter, row)) for row in plan.rows]


def text_of(index, plan, theme, weight):
    lines = [f"# {plan.title}, {theme.setting}.", "limit time 120" if index in TIMED else "limit moves 25",
             " ".join(["colours", *theme.colours.split()[:weight.colours]])]
    lines += [f"goal {goal} {number}" for goal, number in goals_of(index, plan, theme, weight)]
    for layer in LAYERS:
        rows = layer_of(layer, plan, theme.cast(weight.is_tough))
        if layer == "board" or set("".join(rows)) - set("._ "):
            lines += ["", layer, *rows]
    return "\n".join(lines) + "\n"


def wanted_moves(index):
    return round(SHORTEST + (LONGEST - SHORTEST) * COMPOSED.index(index) / len(COMPOSED))


def weigh(levels, designs, weights):
    """Tries the weights in turn until each level lasts long enough. Returns the bot's games at the last one tried."""
    games = {}
    for weight in weights:
        if not levels:
            break
        for level in levels:
            level.path.write_text(text_of(level.index, *designs[level.index], weight))
        games.update(play(levels, GAMES, *AMPLE_LIMITS))
        levels = [level for level in levels if moves_to_win(games[level.index], 0.5) < wanted_moves(level.index)]
    return games


def moves_to_win(games, share):
    return sorted(game.moves for game in games)[int(share * len(games))]


def main():
    designs = {index: (plan, theme) for index, plan, theme in schedule(read_plans())}
    levels = chosen_levels(COMPOSED)
    games = weigh(levels, designs, FIVE_COLOURS)
    dragging = [level for level in levels if moves_to_win(games[level.index], 0.8) > DRAGGING]
    weigh(dragging, designs, FOUR_COLOURS)


if __name__ == "__main__":
    main()
