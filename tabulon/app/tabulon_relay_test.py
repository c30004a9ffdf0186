#!/usr/bin/python3
"""Two Tabulon clients play a network chess game through the substitute lobby's relay,
each side with real clicks on its own window. White wins with a pawn that takes on f8,
becomes a queen (chosen with a click in the promotion window) and mates: the pawn's move
and the promotion are two records sent back to back, so the second reaches black's client
while it still shows the first. Both
clients must end on the same final position and report the same result, and the lobby
must hear white's win from both."""
import glob
import os
import sys

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_play import Player, TraceReader, windows_of, choose_promotion, shot, \
    wait_for_clients  # noqa: E402
from lobby_run import wine_env, check, close_client_window, done, exit_code, finish, messages, \
    prepare_tabulon_folder, start_lobby, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
ARTIFACTS = os.path.join(BUILD, "artifacts")
# In the Wine state's folder, so that runs on several displays keep their own.
TRACE_DIR = os.environ["LUDO_WINE_STATE"]
TRACE_PATTERN = os.path.join(TRACE_DIR, "tabulon_relay_trace_{pid}.txt")
NETID_GAME_RESULT = 138

# ((from), (to)) as (column, row); white and black alternate.
MOVES = [
    ((7, 1), (7, 3)), ((6, 6), (6, 4)),  # h4 g5
    ((7, 3), (6, 4)), ((0, 6), (0, 5)),  # hxg5 a6
    ((3, 1), (3, 2)), ((0, 5), (0, 4)),  # d3 a5
    ((6, 4), (6, 5)), ((0, 4), (0, 3)),  # g6 a4
    ((6, 5), (6, 6)), ((0, 3), (0, 2)),  # g7 a3
    ((2, 0), (7, 5)), ((1, 6), (1, 5)),  # Bh6 b6
    ((6, 6), (5, 7)),                    # gxf8, a queen: mate
]
FINAL = "rnbqkQnr/2pppp1p/1p5B/8/8/p2P4/PPP1PPP1/RN1QKBNR"

def main():
    tabulon = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
    prepare_tabulon_folder()
    os.makedirs(ARTIFACTS, exist_ok=True)
    for old in glob.glob(TRACE_PATTERN.replace("{pid}", "*")):
        os.remove(old)

    lobby = start_lobby(["--client", tabulon, "--client", tabulon, "--relay", "--game", "5",
                         "--deadline-ms", "1200000"],
                        dict(wine_env(), LUDO_TRACE=windows_path(TRACE_DIR) + "\\tabulon_relay_trace_{pid}.txt"))

    traces, boxes = wait_for_clients(TRACE_PATTERN, wine_env())
    check(traces is not None, "both clients came up and traced their seats")
    positions = [None, None]
    if traces:
        readers = [TraceReader(path) for path in traces]
        # White moves first: black's camera lands on the far side.
        players = [Player(wine_env(), None, reader, moves_first=colour == "white")
                   for reader, colour in zip(readers, ("white", "black"))]
        order = windows_of(players, boxes)
        check(order is not None, "each client's window was found by a press in it")
        if order:
            for player, (wid, box) in zip(players, order):
                player.use_window(wid, box)
            for ply, (source, target) in enumerate(MOVES, start=1):
                mover = players[(ply - 1) % 2]
                check(mover.raise_window(), f"ply {ply}: the mover's window was drawn")
                played = mover.move(source, target, ply)
                check(played is not None, f"ply {ply}: {source}-{target} was played")
                if played is None:
                    break
            check(choose_promotion(players[0], order[0][1], 0), "white chose a queen")
            for side, reader in enumerate(readers):
                over = reader.wait_for(lambda w: w[:2] == ["game", "over"], 30) or next(
                    (w[2:] for w in reader.lines if w[2:4] == ["game", "over"]), None)
                # Each client names the winner by its own seats: white is side 0 at white's.
                check(over is not None and over[2:] == ["0", str(side)],
                      f"{('white', 'black')[side]}'s client saw white win: {over}")
                last = [w for w in reader.lines if w[2:3] == ["position"]]
                positions[side] = last[-1][4] if last else None
            shot(os.path.join(ARTIFACTS, "tabulon_relay_white.png"), order[0][1])
    check(positions[0] == FINAL, f"white's client ends on the mate: {positions[0]}")
    check(positions[1] == FINAL, f"black's client ends on the same position: {positions[1]}")
    close_client_window()
    log = finish(lobby)
    results = [r for r in messages(log, "in") if r["id"] == NETID_GAME_RESULT]
    print("results:", results)
    check(len({r["client"] for r in results}) == 2, f"both clients reported the result: {results}")
    codes = [exit_code(log, 0), exit_code(log, 1)]
    check(codes == [0, 0], f"both clients ended cleanly: {codes}")
    done()


if __name__ == "__main__":
    main()
