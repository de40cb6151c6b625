#!/usr/bin/env python3
"""Has the bot play whole games, draws docs/pace.svg, and prints the table of docs/pace.md."""

import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import median

sys.dont_write_bytecode = True
from plan import CAMPAIGN

ROOT = Path(__file__).resolve().parents[2]
SEEDS = range(1, 6)
PLAYERS = {"keen": "play castle", "casual": "play castle casual"}
ROOMS = [room for room in CAMPAIGN if room.number >= 6]  # the tutorial has the ones before
TABLE_ROOMS = (6, 8, 12, 16, 20, 24, 28, 32)

INK, GRID, COLOURS = "#2a1245", "#e4dff0", {"keen": "#5b3fd0", "casual": "#e08a00"}
TOP, WIDTH, HEIGHT = 50, 400, 320


def play(command, seed):
    """One game's diary, by room."""
    run = subprocess.run([ROOT / "build/bin/brisklowe-drive", "--seed", str(seed)], input=command, text=True,
                         capture_output=True, check=True)
    answer = json.loads(run.stdout)
    if not answer["ok"] or answer["errors"]:
        sys.exit(f"{command}, seed {seed}: {answer.get('error') or answer['errors']}")
    return {entry["room"]: entry for entry in answer["rooms"]}


def text(x, y, words, anchor="middle", colour=INK):
    return f'<text x="{x:g}" y="{y:g}" text-anchor="{anchor}" fill="{colour}">{words}</text>'


def chart(games, left, measure, title, step):
    """Rooms against one measure of the diary, a staircase for each game."""
    last = ROOMS[-1].number
    end = (int(max(game[last][measure] for played in games.values() for game in played)) // step + 1) * step

    def x_of(value):
        return round(left + WIDTH * value / end, 1)

    def y_of(room):
        return round(TOP + HEIGHT * (last - room) / (last - 4), 1)

    yield text(left, TOP - 20, title, "start")
    for room in range(4, last + 1, 4):
        yield f'<path d="M{left} {y_of(room)}h{WIDTH}" stroke="{GRID}"/>' + text(left - 8, y_of(room) + 4, room, "end")
    for value in range(0, end + 1, step):
        yield f'<path d="M{x_of(value)} {TOP}v{HEIGHT}" stroke="{GRID}"/>' + text(x_of(value), TOP + HEIGHT + 20, value)
    for place, (player, played) in enumerate(games.items()):
        yield text(left + WIDTH - 60 * place, TOP - 20, player, "end", COLOURS[player])
        for game in played:
            steps = "".join(f"H{x_of(game[room.number][measure])}V{y_of(room.number)}" for room in ROOMS)
            yield (f'<path d="M{left} {y_of(ROOMS[0].number - 1)}{steps}" fill="none" stroke="{COLOURS[player]}" '
                   'stroke-width="1.4" opacity="0.6"/>')


def picture(games):
    size = f'width="{2 * WIDTH + 130}" height="{TOP + HEIGHT + 36}"'
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" {size} font-family="sans-serif" font-size="13">',
                      '<rect width="100%" height="100%" fill="#fff"/>',
                      *chart(games, 40, "level", "Last room open, by levels won", 25),
                      *chart(games, WIDTH + 110, "day", "Last room open, by days", 10), "</svg>\n"])


def table(games):
    yield "| room | keys | mana | " + " | ".join(f"{player}: levels won | day" for player in games) + " |"
    yield "|---" * (3 + 2 * len(games)) + "|"
    for room in (room for room in ROOMS if room.number in TABLE_ROOMS):
        cells = [room.number, room.keys, room.score]
        for played in games.values():
            cells += [median(game[room.number]["level"] for game in played),
                      int(median(game[room.number]["day"] for game in played)) + 1]
        yield "| " + " | ".join(map(str, cells)) + " |"


def summary(player, played):
    ends = [game[ROOMS[-1].number] for game in played]
    waits = [[game[room.number]["day"] - game[room.number]["doorDay"] for room in ROOMS] for game in played]
    later = [sum(days > 0.1 for days in game) for game in waits]
    return (f"{player}: ends after {min(end['level'] for end in ends)} to {max(end['level'] for end in ends)} levels; "
            f"{min(later)} to {max(later)} crystals wait for a later visit, {max(map(max, waits)):.1f} days at most")


def main():
    with ThreadPoolExecutor(2) as pool:
        games = {player: list(pool.map(play, [command] * len(SEEDS), SEEDS)) for player, command in PLAYERS.items()}
    (ROOT / "docs/pace.svg").write_text(picture(games))
    print(*table(games), "", *(summary(*entry) for entry in games.items()), sep="\n")


if __name__ == "__main__":
    main()
