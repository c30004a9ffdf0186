#!/usr/bin/python3
"""Two Tabulon clients of a network chess game through the substitute lobby's relay, each
driven with real clicks on its own window. After white's first move black offers a draw
(its draw button, then "Offer a Draw"); white's client shows the offer window and white
declines ("Continue play"): play goes on. After black's answer white offers a draw and
black accepts: both clients end the game as a draw and both show the game-over window
saying "The game ended in a draw." once the lobby's notice arrives; the lobby's log holds
black's one result and the notice to each client. The traces' "window <id>" and "opened
title" lines say which window is open and what it says; screenshots stay in
artifacts/tabulon_offers_*.png."""
import glob
import os
import sys
import time

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_play import Player, TraceReader, windows_of, click, control_button, menu_offer_button, \
    offer_answer_button, shot, wait_for_clients, wait_window_drawn  # noqa: E402
from lobby_run import wine_env, check, close_client_window, done, exit_code, finish, follow, \
    messages, prepare_tabulon_folder, start_lobby, wait_log, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
TABULON = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
ARTIFACTS = os.path.join(BUILD, "artifacts")
TRACE_DIR = os.environ["LUDO_WINE_STATE"]
TRACE_PATTERN = os.path.join(TRACE_DIR, "tabulon_offers_trace_{pid}.txt")
NETID_GAME_RESULT = 138
WND_OFFER_DRAW, WND_DRAW_OFFERED, WND_GAME_OVER = 16, 18, 2
BTN_DRAW = 22


def wait_window(player, window_id, what):
    """The window opened in this client, and two frames showing it were drawn."""
    found = wait_window_drawn(player.trace, window_id)
    check(found, f"{what}: window {window_id} opened")
    return found


def offer_draw(player, box):
    """The draw button at the top right, then the menu's "Offer a Draw"."""
    check(player.trace.wait_button(BTN_DRAW, 60), "the draw button shows")
    click(player, *control_button(box, 38, 167))
    if not wait_window(player, WND_OFFER_DRAW, "the draw button"):
        return False
    click(player, *menu_offer_button(box))
    return player.trace.wait_window(0, 30)


def answer_draw(player, box, accept, name):
    if not wait_window(player, WND_DRAW_OFFERED, "the opponent's offer"):
        return False
    check(player.raise_window(), f"{name}: the answering window was drawn")
    shot(os.path.join(ARTIFACTS, f"tabulon_offers_{name}.png"), box)
    click(player, *offer_answer_button(box, accept))
    return player.trace.wait_closed(WND_DRAW_OFFERED, 30)


def move(player, source, target, ply):
    return player.raise_window() and player.move(source, target, ply) is not None


def wait_position(player, ply):
    """The client has shown the position after the ply (the opponent's record arrived)."""
    def shown():
        return any(w[2:4] == ["position", str(ply)] for w in player.trace.lines)
    return shown() or player.trace.wait_for(lambda w: w[:2] == ["position", str(ply)],
                                            60) is not None


def play(players, order):
    white, black = players
    (_, white_box), (_, black_box) = order
    check(move(white, (4, 1), (4, 3), 1), "white played e4")
    # A draw may be offered once the opponent's move has arrived.
    check(wait_position(black, 1), "black's client shows white's move")
    check(offer_draw(black, black_box), "black offered a draw")
    check(answer_draw(white, white_box, False, "declined"), "white declined the draw")
    check(move(black, (4, 6), (4, 4), 2), "play went on: black played e5")
    check(wait_position(white, 2), "white's client shows black's move")
    check(offer_draw(white, white_box), "white offered a draw")
    check(answer_draw(black, black_box, True, "accepted"), "black accepted the draw")
    for side, player in enumerate(players):
        # The line may have been read already while an earlier wait looked at the trace.
        over = next((w[2:] for w in player.trace.lines if w[2:4] == ["game", "over"]), None) or \
            player.trace.wait_for(lambda w: w[:2] == ["game", "over"], 60)
        check(over == ["game", "over", "0", "255"], f"side {side} ended in a draw: {over}")
    # Black reported the end itself; its game-over window, like white's, waits for the notice.
    for name, player, box in (("white", white, white_box), ("black", black, black_box)):
        check(wait_window(player, WND_GAME_OVER, f"{name}: the lobby's notice"),
              f"{name} sees the game over")
        titles = [w[4:] for w in player.trace.lines if w[2:4] == ["opened", "title"]]
        check(titles and titles[-1] == "The game ended in a draw.".split(),
              f"{name}'s game-over window says the game was drawn: {titles[-1:]}")
        check(player.raise_window(), f"{name}'s window was drawn for its last picture")
        shot(os.path.join(ARTIFACTS, f"tabulon_offers_game_over_{name}.png"), box)


def main():
    prepare_tabulon_folder()
    os.makedirs(ARTIFACTS, exist_ok=True)
    for old in glob.glob(TRACE_PATTERN.replace("{pid}", "*")):
        os.remove(old)
    lobby = follow(start_lobby(["--client", TABULON, "--client", TABULON, "--relay", "--game",
                                "5", "--deadline-ms", "900000"],
                               dict(wine_env(), LUDO_TRACE=windows_path(TRACE_DIR) +
                                    "\\tabulon_offers_trace_{pid}.txt")))
    traces, boxes = wait_for_clients(TRACE_PATTERN, wine_env())
    check(traces is not None, "both clients came up and traced their seats")
    if traces:
        # The traces come white first; black's camera lands on the far side after the fly-in.
        players = [Player(wine_env(), None, TraceReader(path), moves_first=side == 0)
                   for side, path in enumerate(traces)]
        order = windows_of(players, boxes)
        check(order is not None, "each client's window was found by a press in it")
        if order:
            for player, (wid, box) in zip(players, order):
                player.use_window(wid, box)
            play(players, order)
    close_client_window()
    # Each client ends at the first close message, whatever window it shows.
    started = time.monotonic()
    closed = wait_log(lobby, lambda log: None not in (exit_code(log, 0), exit_code(log, 1)), 60)
    print(f"the clients ended {time.monotonic() - started:.1f} s after the close message")
    check(closed, "both clients ended at the first close message")
    if not closed:
        close_client_window()
    log = finish(lobby)
    results = [(r["dir"], r["client"]) for r in messages(log) if r["id"] == NETID_GAME_RESULT]
    reported = [client for direction, client in results if direction == "in"]
    noticed = sorted(client for direction, client in results if direction == "out")
    check(len(reported) == 1 and noticed == [0, 1],
          f"one result reported and a notice to each client in the lobby's log: {results}")
    done()


if __name__ == "__main__":
    main()
