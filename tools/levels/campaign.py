"""What the level tools share: where the levels are, and how hard each should be."""

import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
COIN_LEVELS = range(10)
CAMPAIGN = range(101, 301)
FIRST_LEVELS = range(101, 111)
LAST_GENTLE = 120  # after it, moving at random must not be enough

# Each ten levels climb twice, and the level after a peak is a rest.
RHYTHM = (0.85, 0.76, 0.70, 0.62, 0.50, 0.85, 0.76, 0.68, 0.60, 0.42)
HARDER_BY_THE_END = 0.10
LESSON_WIN_RATE = 0.88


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
            return 0.95
        if self.is_lesson or self.is_timed:
            return LESSON_WIN_RATE
        place = CAMPAIGN.index(self.index)
        return RHYTHM[place % len(RHYTHM)] - HARDER_BY_THE_END * place / len(CAMPAIGN)
