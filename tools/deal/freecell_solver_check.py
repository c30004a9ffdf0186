#!/usr/bin/env python3
"""FreeCell deals of solvane_deal checked by an independent solver (Debian's fc-solve).

For each game id the deal tool prints the deal; fc-solve, with its "crooked-nose" preset of
single-card ("atomic") moves only, so this game's run limit of free cells + 1 can never be
exceeded, looks for a solution;
the solution goes back through solvane_deal, which replays it through the game's own rules
and must end solved, with the score and solving bonus the moves earn. Deals the solver
calls unsolvable, or gives up on, are listed, not hidden.

    freecell_solver_check.py SOLVANE_DEAL [FIRST_ID COUNT]

Exits 77 (skipped) without fc-solve, 1 when a solution does not replay as expected.
"""
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
MAX_ITERATIONS = "300000"
SUITS = {"d": "D", "h": "H", "s": "S", "c": "C"}


def to_solver_card(card):
    rank = "T" if card[1] == "0" else card[1]
    return rank + SUITS[card[0]]


def from_solver_card(card):
    rank = "0" if card[0] == "T" else card[0]
    return card[1].lower() + rank


def read_columns(deal_text):
    columns = []
    for line in deal_text.splitlines():
        match = re.match(r"T(\d+):(.*)$", line)
        if match:
            cards = match.group(2).split()
            if any(card.startswith("#") for card in cards):
                raise ValueError("a FreeCell deal shows every card face up")
            columns.append(cards)
    if len(columns) != 8 or sum(len(c) for c in columns) != 52:
        raise ValueError("not a FreeCell deal:\n" + deal_text)
    return columns


def solve(columns):
    board = "".join(": " + " ".join(to_solver_card(c) for c in col) + "\n" for col in columns)
    result = subprocess.run(["fc-solve", "-l", "crooked-nose", "-m", "-sel", "-mi", MAX_ITERATIONS, "-"],
                            input=board, capture_output=True, text=True, timeout=120)
    if "This game is solveable." not in result.stdout:
        return None, "gave up" if "Iterations count exceeded" in result.stdout else "unsolvable"
    return [line for line in result.stdout.splitlines() if line.startswith("Move ")], ""


class Translation:
    """Follows the solver's own table so each of its moves can be named in this game's terms."""

    def __init__(self, columns):
        self.stacks = [list(col) for col in columns]
        self.cells = {}
        self.moves, self.shifted, self.to_cells = [], set(), 0

    def add(self, line):
        match = re.match(r"Move (a card|(\d+) cards) from (stack|freecell) (\d+) to "
                         r"(the foundations|stack (\d+)|freecell (\d+))$", line)
        if not match:
            raise ValueError("unknown solver move: " + line)
        count = int(match.group(2) or 1)
        source_kind, source = match.group(3), int(match.group(4))
        if source_kind == "freecell":
            cards = [self.cells.pop(source)]
        else:
            cards = self.stacks[source][-count:]
            del self.stacks[source][-count:]
        name = cards[0] if count == 1 else "T%d*%d" % (source, count)
        if match.group(6) is not None:
            target = int(match.group(6))
            self.stacks[target] += cards
            self.moves.append("%s>T%d" % (name, target))
            if source_kind == "stack":
                self.shifted.add(cards[0])
        elif match.group(7) is not None:
            self.cells[int(match.group(7))] = cards[0]
            self.moves.append(name + ">C")
            self.to_cells += 1
        else:
            self.moves.append(name + ">F")


def check_deal(tool, game_id):
    deal = subprocess.run([tool, "freecell", "--game-id", str(game_id)], capture_output=True, text=True, check=True)
    columns = read_columns(deal.stdout)
    solution, verdict = solve(columns)
    if solution is None:
        return verdict, ""
    translation = Translation(columns)
    for line in solution:
        translation.add(line)
    with tempfile.NamedTemporaryFile("w", suffix=".moves") as moves:
        moves.write("\n".join(translation.moves) + "\n")
        moves.flush()
        replay = subprocess.run([tool, "freecell", "--game-id", str(game_id), "--moves", moves.name],
                                capture_output=True, text=True)
    shifted = len(translation.shifted)
    expected = "score %d\nsolved yes\nbonus %d\n" % (52 * 100 + shifted - translation.to_cells,
                                                    (200 - shifted + 52) * 10)
    if replay.returncode != 0 or expected not in replay.stdout:
        return "failed", "game %d: expected\n%s\ngot\n%s" % (game_id, expected, replay.stdout[-600:])
    return "solved", "%d moves" % len(translation.moves)


def main():
    if len(sys.argv) not in (2, 4):
        print(__doc__)
        return 2
    if shutil.which("fc-solve") is None:
        print("skipped: fc-solve (Debian package freecell-solver-bin) is not installed")
        return SKIP
    tool = sys.argv[1]
    first, count = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) == 4 else (1, 100)
    outcomes = {}
    for game_id in range(first, first + count):
        verdict, detail = check_deal(tool, game_id)
        outcomes.setdefault(verdict, []).append(game_id)
        if verdict == "failed":
            print(detail)
    for verdict in ("solved", "unsolvable", "gave up", "failed"):
        ids = outcomes.get(verdict, [])
        print("%s: %d%s" % (verdict, len(ids), "" if verdict == "solved" or not ids else " (game ids %s)" % ids))
    return 1 if outcomes.get("failed") else 0


if __name__ == "__main__":
    sys.exit(main())
