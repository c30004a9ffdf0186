#!/usr/bin/python3
"""A player plays an offline chess game to Scholar's mate with real clicks on the board:
each move is a click on the piece and one on its target cell, both sides at this client.
After every ply the session trace's position must be the one the moves so far give, and
the last move must end the game with white's win. The screenshots of the opening position
and of the board after white's third move stay in artifacts/tabulon_chess_*.png for a
person to look at."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_play import BoardScreen, Player, TraceReader, shot  # noqa: E402
from lobby_run import check, close_client_window, done, exit_code, finish, \
    prepare_tabulon_folder, start_lobby, wait_for_room, windows_path, wine_env  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
ARTIFACTS = os.path.join(BUILD, "artifacts")
# In the Wine state's folder, so that runs on several displays keep their own.
TRACE = os.path.join(os.environ["LUDO_WINE_STATE"], "tabulon_chess_trace.txt")

# (from, to) as (column, row), and the board field of the position after the move.
SCHOLARS_MATE = [
    ((4, 1), (4, 3), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR"),
    ((4, 6), (4, 4), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR"),
    ((5, 0), (2, 3), "rnbqkbnr/pppp1ppp/8/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR"),
    ((1, 7), (2, 5), "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR"),
    ((3, 0), (7, 4), "r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR"),
    ((6, 7), (5, 5), "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR"),
    ((7, 4), (5, 6), "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR"),
]
SHOT_AFTER_PLY = 5

def main():
    tabulon = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
    prepare_tabulon_folder()
    os.makedirs(ARTIFACTS, exist_ok=True)
    if os.path.exists(TRACE):
        os.remove(TRACE)

    lobby = start_lobby(["--client", tabulon, "--mode", "0", "--game", "5", "--deadline-ms", "660000"],
                        dict(wine_env(), LUDO_TRACE=windows_path(TRACE)))
    # The deadline only stops a client that hangs: on a machine loaded by several builds a first
    # start alone can take minutes.
    box, _ = wait_for_room(os.path.join(ARTIFACTS, "tabulon_chess_opening.png"), 360)
    check(box is not None, "the room came on screen")
    if box is not None:
        trace = TraceReader(TRACE)
        player = Player(wine_env(), BoardScreen(box), trace)
        shot(os.path.join(ARTIFACTS, "tabulon_chess_opening.png"), box)
        for ply, (source, target, board) in enumerate(SCHOLARS_MATE, start=1):
            position = player.move(source, target, ply)
            check(position is not None, f"ply {ply}: the move {source}-{target} was played")
            if position is None:
                break
            check(position[0] == board, f"ply {ply}: the position is {board}: {position[0]}")
            if ply == SHOT_AFTER_PLY:
                shot(os.path.join(ARTIFACTS, "tabulon_chess_midgame.png"), box)
        over = trace.wait_for(lambda w: w[:2] == ["game", "over"], 20) or \
            next((w[2:] for w in trace.lines if w[2:4] == ["game", "over"]), None)
        check(over == ["game", "over", "0", "0"], f"the mate ended the game, white (side 0) won: {over}")
        shot(os.path.join(ARTIFACTS, "tabulon_chess_mate.png"), box)
    close_client_window()
    log = finish(lobby)
    check(exit_code(log) == 0, f"the client ended cleanly: {exit_code(log)}")
    done()


if __name__ == "__main__":
    main()
