#!/usr/bin/env python3
"""Plays the campaign on seeds that the tuning never saw, draws docs/difficulty.svg, and fails if a rule is broken."""

import sys
from statistics import mean

sys.dont_write_bytecode = True
from campaign import CAMPAIGN, FIRST_LEVELS, LAST_GENTLE, ROOT, LevelFile, play, win_rate

FRESH_SEEDS = ("--first-seed", 100_001)
BOT_GAMES, RANDOM_GAMES = 100, 50
PEAKS = range(130, 300, 5)

LEFT, TOP, STEP, HEIGHT = 56, 50, 5.5, 300
INK, GRID, BOT, LUCK, LESSON = "#2a1245", "#e4dff0", "#5b3fd0", "#e08a00", "#1fa05a"


def broken_rules(bot, luck):
    if not 0.45 <= mean(bot.values()) <= 0.75:
        yield "the bot should win 45 to 75% over the campaign"
    for index, rate in bot.items():
        if rate < (0.9 if index in FIRST_LEVELS else 0.1):
            yield f"{index} is too hard: {rate:.0%}"
        if index > LAST_GENTLE and luck[index] >= rate / 2:
            yield f"{index} needs too little skill: {luck[index]:.0%} at random against {rate:.0%}"
        if index in PEAKS and bot[index + 1] <= rate:
            yield f"{index} is a peak, and the next is no easier"


def x_of(index):
    return LEFT + STEP * CAMPAIGN.index(index)


def y_of(rate):
    return round(TOP + HEIGHT * (1 - rate), 1)


def label(x, y, words, anchor="middle", colour=INK):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}" fill="{colour}">{words}</text>'


def line(rates, colour):
    points = " ".join(f"{x_of(index)},{y_of(rate)}" for index, rate in rates.items())
    return f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.6" stroke-linejoin="round"/>'


def picture(bot, luck, lessons):
    right = x_of(CAMPAIGN[-1])
    parts = ['<rect width="100%" height="100%" fill="#fff"/>']
    for rate in (0, 0.25, 0.5, 0.75, 1):
        parts += [f'<path d="M{LEFT} {y_of(rate)}H{right}" stroke="{GRID}"/>',
                  label(LEFT - 10, y_of(rate) + 4, f"{rate:.0%}", "end")]
    parts += [label(x_of(index), y_of(0) + 22, index) for index in CAMPAIGN[9::10]]
    parts += [line(luck, LUCK), line(bot, BOT)]
    parts += [f'<circle cx="{x_of(index)}" cy="{y_of(bot[index])}" r="3" fill="{LESSON}"/>' for index in lessons]
    parts += [label(LEFT, 26, "Games won, by level", "start"),
              label(right - 440, 26, f"the bot ({mean(bot.values()):.0%} in all)", "start", BOT),
              label(right - 290, 26, f"moves at random ({mean(luck.values()):.0%})", "start", LUCK),
              label(right, 26, "● guided move", "end", LESSON)]
    size = f'width="{right + 30:.0f}" height="{y_of(0) + 40}"'
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" {size} font-family="sans-serif" font-size="13">',
                      *parts, "</svg>\n"])


def main():
    levels = [LevelFile(index) for index in CAMPAIGN]
    bot = {index: win_rate(games) for index, games in play(levels, BOT_GAMES, *FRESH_SEEDS).items()}
    luck = {index: win_rate(games) for index, games in play(levels, RANDOM_GAMES, "--random", *FRESH_SEEDS).items()}
    lessons = [level.index for level in levels if level.is_lesson]
    (ROOT / "docs/difficulty.svg").write_text(picture(bot, luck, lessons))

    later = [index for index in CAMPAIGN if index > LAST_GENTLE]
    print(f"campaign {mean(bot.values()):.0%}, hardest level {min(bot.values()):.0%}, "
          f"hardest of the first ten {min(bot[index] for index in FIRST_LEVELS):.0%}")
    print(f"after {LAST_GENTLE}: bot {mean(bot[index] for index in later):.0%}, "
          f"at random {mean(luck[index] for index in later):.0%}, "
          f"at most {max(luck[index] / max(bot[index], 0.01) for index in later):.2f} of the bot's rate")
    sys.exit("\n".join(broken_rules(bot, luck)) or 0)


if __name__ == "__main__":
    main()
