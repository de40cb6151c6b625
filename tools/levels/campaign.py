"""What the level tools share: where the levels are, how hard each should be, and how the bot fares in them."""

import csv
import math
import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
CAMPAIGN = range(101, 301)
FIRST_LEVELS = range(101, 111)
LAST_GENTLE = 120  # after it, moving at random must not be enough

# Each ten levels climb twice, and the level after a peak is a rest.
RHYTHM = (0.86, 0.78, 0.72, 0.64, 0.52, 0.86, 0.78, 0.70, 0.62, 0.46)
GENTLE_WIN_RATE = 0.95
EASING_IN = 20  # levels after the gentle ones, over which the rhythm sets in
HARDER_BY_THE_END = 0.10
LESSON_WIN_RATE = 0.92
AMPLE_LIMITS = ("--moves", 60, "--seconds", 240)


class LevelFile:
    """A level's text, with the few lines that the tools read and change."""

    def __init__(self, index):
        self.index = index
        self.path = ROOT / f"assets/levels/{index:03}.txt"

    def line(self, keyword):
        """The words after the keyword; none if no line begins with it."""
        found = re.search(rf"^{keyword} (.*)$", self.path.read_text(), re.MULTILINE)
        return found[1].split() if found else []

    def set_line(self, keyword, *words):
        line = " ".join(map(str, (keyword, *words)))
        self.path.write_text(re.sub(rf"^{keyword} .*$", line, self.path.read_text(), count=1, flags=re.MULTILINE))

    @property
    def is_timed(self):
        return self.line("limit")[0] != "moves"

    @property
    def is_lesson(self):
        return bool(self.line("guide"))

    @property
    def wanted_win_rate(self):
        if self.index in FIRST_LEVELS:
            return 1
        if self.index <= LAST_GENTLE:
            return GENTLE_WIN_RATE
        if self.is_lesson or self.is_timed:
            return LESSON_WIN_RATE
        place = CAMPAIGN.index(self.index)
        rate = RHYTHM[place % len(RHYTHM)] - HARDER_BY_THE_END * place / len(CAMPAIGN)
        ease = max(0, 1 - (self.index - LAST_GENTLE) / EASING_IN)
        return rate + ease * (GENTLE_WIN_RATE - rate)


class Game(NamedTuple):
    """What it took to win: without end for a game that was lost."""

    moves: float
    spent: float  # moves or seconds


def play(levels, games, *options):
    """Has the bot play each level so many times. Returns the games by the level's index."""
    command = [ROOT / "build/bin/brisklowe-measure", "--games", games, *options, *(level.path for level in levels)]
    run = subprocess.run(["nice", *map(str, command)], stdout=subprocess.PIPE, text=True)
    if run.returncode:
        sys.exit("the bot could not play every game")
    played = defaultdict(list)
    for row in csv.DictReader(run.stdout.splitlines()):
        game = Game(int(row["moves"]), int(row["spent"])) if row["won"] == "1" else Game(math.inf, math.inf)
        played[int(row["level"])].append(game)
    return played


def win_rate(games, limit=sys.maxsize):
    return sum(game.spent <= limit for game in games) / len(games)


def chosen_levels(among):
    """The levels that the command line names, or all."""
    strangers = [word for word in sys.argv[1:] if word not in map(str, among)]
    if strangers:
        sys.exit(f"not levels for this tool: {' '.join(strangers)}")
    return [LevelFile(int(index)) for index in sys.argv[1:] or among]
