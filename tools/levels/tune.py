#!/usr/bin/env python3
"""Sets each campaign level's limit to where the bot wins as often as it should. Run curve.py after it.

    tune.py            all of them
    tune.py 140 212    only these

The bot plays the same way whatever the limit, so one set of games with an ample limit tells the win rate of all.
"""

import sys

sys.dont_write_bytecode = True
from campaign import AMPLE_LIMITS, CAMPAIGN, LAST_GENTLE, chosen_levels, play, win_rate

BOT_GAMES, RANDOM_GAMES = 120, 40
MOVES, SECONDS = range(12, 46), range(40, 241, 5)
BEGINNERS_MOVES = range(24, 31)
BEGINNERS_LUCK = 0.7  # how often moves at random may win a gentle level
LUCKS_SHARE = 0.25  # of the bot's win rate, later on


def limit_of(level, bot, luck):
    """`bot` and `luck` are the games of the bot and those of moves at random."""
    limits = SECONDS if level.is_timed else MOVES
    wanted = min(limits, key=lambda limit: abs(win_rate(bot, limit) - level.wanted_win_rate))
    if level.index <= LAST_GENTLE:
        limits = SECONDS if level.is_timed else BEGINNERS_MOVES
        return max(wanted, next((limit for limit in limits if win_rate(luck, limit) >= BEGINNERS_LUCK), limits[-1]))
    needing_skill = [limit for limit in limits if win_rate(luck, limit) <= LUCKS_SHARE * win_rate(bot, limit)]
    return min(wanted, max(needing_skill, default=limits[0]))


def main():
    levels = chosen_levels(CAMPAIGN)
    bot = play(levels, BOT_GAMES, *AMPLE_LIMITS)
    luck = play(levels, RANDOM_GAMES, "--random", "--moves", MOVES[-1], "--seconds", SECONDS[-1])
    for level in levels:
        limit = limit_of(level, bot[level.index], luck[level.index])
        kind = level.line("limit")[0]
        level.set_line("limit", kind, limit)
        print(f"{level.index}: {kind} {limit}, won {win_rate(bot[level.index], limit):.0%} "
              f"for {level.wanted_win_rate:.0%} wanted, at random {win_rate(luck[level.index], limit):.0%}")


if __name__ == "__main__":
    main()
