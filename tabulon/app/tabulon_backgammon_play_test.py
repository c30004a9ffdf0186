#!/usr/bin/python3
"""A player plays backgammon with the mouse, in two sessions. Offline, both sides played at
this client, the first turns from the opening: the dice are pressed, held and let go to
throw them, checkers are dragged or clicked to their points, and used dice are clicked to
end the turn; after every ply the traced position must still hold fifteen checkers a
colour. Then a network game whose other side is the lobby, as a scripted peer: its
game-state record brings a bear-off (this client's colour to move with two checkers left on
its points 2 and 1, the other colour all in its home board), and the player throws and
bears the checkers off with drags (a double of ones takes three): the client reports its
win, and with the lobby's notice the game-over window opens. A whole game from the opening
would take hundreds of plies, and an offline client reads no record from the lobby, so the
position comes in the network game. Every action is aimed with the client's trace
(backgammon_play.py). Screenshots of the table stay in artifacts/tabulon_backgammon_*.png.
With LUDO_BACKGAMMON_TURNS=0 the offline game is played to its end instead, and must end
with a side's win and the game-over window: 50 to 60 turns, four to five minutes on two busy
cores, so it runs by hand (README, Backgammon)."""
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from backgammon_play import Rest, Table, checkers, same_position  # noqa: E402
from board_play import TraceReader, shot  # noqa: E402
from lobby_run import wait_for_room, wine_env, check, close_client_window, done, exit_code, finish, \
    messages, prepare_tabulon_folder, start_lobby, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
TABULON = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
ARTIFACTS = os.path.join(BUILD, "artifacts")
STATE = os.environ["LUDO_WINE_STATE"]
TRACE = os.path.join(STATE, "tabulon_backgammon_play_trace.txt")
WIN_TRACE = os.path.join(STATE, "tabulon_backgammon_win_trace.txt")
# LUDO_BACKGAMMON_TURNS=0 plays the offline game to its end (by hand: some 200 plies).
TURNS = int(os.environ.get("LUDO_BACKGAMMON_TURNS", "4"))
WHOLE_GAME = TURNS == 0
MAX_WHOLE_GAME_TURNS = 600
# A whole game is some 55 turns: its picture of the middle game comes well into it.
MIDGAME_TURN = 25 if WHOLE_GAME else 2
NETID_GAME_DATA, NETID_GAME_RESULT = 134, 138
WND_GAME_OVER = 2
# The colour to move has two checkers left, on its points 2 and 1: any throw bears both off.
BEAR_OFF_PLY = 500
BEAR_OFF = {2: "w2-1,1-1,0-13:b6-3,5-3,4-3,3-3,2-3 00", 1: "w6-3,5-3,4-3,3-3,2-3:b2-1,1-1,0-13 00"}


STARTED = time.monotonic()


def note(what):
    """Where the time goes, in the test's output."""
    print(f"{time.monotonic() - STARTED:6.1f} s: {what}", flush=True)


def trigger(colour):
    return os.path.join(STATE, f"tabulon_backgammon_bearoff_{colour}")


def script():
    """The lobby's part: once the test has created the trigger file of this client's colour,
    the record of the bear-off position with that colour to move, many plies ahead, so the
    client loads it whole; the notice of side 0's win (seat 0, reason 0) answers the
    client's result."""
    path = os.path.join(STATE, "tabulon_backgammon_win_script.txt")
    with open(path, "w") as out:
        for colour, position in BEAR_OFF.items():
            record = (f"BGF1.0[PlyCount '{BEAR_OFF_PLY}'][ActiveColor '{colour}'][Fen '{position}']"
                      "[GameResult '*']")
            out.write(f'when {windows_path(trigger(colour))} send {NETID_GAME_DATA} text "{record}"\n')
        out.write(f"on {NETID_GAME_RESULT} send {NETID_GAME_RESULT} u32 0 0 0 0 0\n")
    return windows_path(path)


def borne_off(position, colour):
    """Checkers of colour (2 white, 1 black) on the tray in a position string."""
    points = position.split(" ")[0].split(":")[0 if colour == 2 else 1]
    return sum(int(n) for own, n in re.findall(r"(\d+)-(\d+)", points) if own == "0")


def early_offers(table):
    """Rest lines traced before play started that offered an action: the dice lie empty
    while the camera flies in, yet a click on them does nothing until play starts."""
    early = []
    for words in table.trace.lines:
        if words[2:4] == ["play", "starts"]:
            return early
        if words[2:4] == ["bg", "rest"] and Rest(words[2:]).can_act():
            early.append(" ".join(words[1:]))
    return early[:3]


def game_over(table):
    table.trace.poll()
    return table.latest("game", "over")


def play_turn(table, turn, drags):
    """Throws, moves what can be moved and ends the turn; the number of checkers moved."""
    if WHOLE_GAME and game_over(table):
        return 0
    rest = table.wait_rest()
    check(rest is not None, f"turn {turn}: the table came to rest")
    if rest is None:
        return 0
    if table.position().split(" ")[1:2] == ["00"]:  # the opening's dice need no throw
        thrown = table.throw()
        check(thrown, f"turn {turn}: the dice are under the mouse: {table.miss}")
        if not thrown:
            shot(os.path.join(ARTIFACTS, "tabulon_backgammon_missed_dice.png"), table.box)
        rest = table.wait_rest(rest.ply)
        check(rest is not None, f"turn {turn}: the throw closed a ply")
    if turn == 1:
        shot(os.path.join(ARTIFACTS, "tabulon_backgammon_thrown.png"), table.box)
    moves = 0
    while rest and rest.points:
        point = rest.points[0]
        if drags[0] == 0:  # the first move of the game is dragged to its target
            aimed = table.move(point, drag_to=rest.targets[point])
            drags[0] += 1
        else:
            aimed = table.move(point)
        check(aimed, f"turn {turn}: the checker on {point} is under the mouse: {table.miss}")
        # In a whole game the last checker off leaves nothing to act on.
        rest = table.wait_rest(rest.ply, can_act=not WHOLE_GAME)
        check(rest is not None, f"turn {turn}: the checker on {point} moved")
        if not aimed or rest is None:
            return moves
        moves += 1
        if WHOLE_GAME and game_over(table):
            return moves
        check(checkers(table.position()) == [15, 15],
              f"turn {turn}: fifteen checkers a colour: {table.position()}")
    # A turn with no move left passes by itself; one with used dice ends with their click.
    if rest and rest.dice and table.position().split(" ")[1:2] != ["00"]:
        clicked = table.click_dice()
        check(clicked, f"turn {turn}: the used dice are under the mouse: {table.miss}")
        if not clicked:
            shot(os.path.join(ARTIFACTS, "tabulon_backgammon_missed_dice.png"), table.box)
        check(table.wait_rest(rest.ply) is not None, f"turn {turn}: a click on the dice ended the turn")
    return moves


def bear_off(table, colour):
    """The lobby's record of the bear-off, then the throw and drags to the tray until the
    last checker is off."""
    note("the bear-off is asked for")
    open(trigger(colour), "w").close()
    rest = table.wait_rest(BEAR_OFF_PLY - 1)
    check(rest is not None and same_position(table.position(), BEAR_OFF[colour]),
          f"the bear-off position was loaded: {table.position()}")
    if rest is None:
        return
    shot(os.path.join(ARTIFACTS, "tabulon_backgammon_bearoff.png"), table.box)
    thrown = table.throw()
    check(thrown, f"bear-off: the dice are under the mouse: {table.miss}")
    if not thrown:
        shot(os.path.join(ARTIFACTS, "tabulon_backgammon_missed_dice.png"), table.box)
    rest = table.wait_rest(rest.ply)
    for _ in range(4):  # a double moves four times
        if rest is None or not rest.points:
            break
        point = rest.points[0]
        # Unless only ones are left, the tray is one of the checker's targets (the one a click
        # takes), and with a die of 1 the checker on 2 may also go to the point 1: a drop short
        # of the tray sends it there and the game goes on.
        to_tray = rest.targets[point] == 0
        off = borne_off(table.position(), colour)
        dragged = table.move(point, drag_to=0)
        check(dragged, f"bear-off: the checker on {point} was dragged: {table.miss}")
        # The last checker off ends the game: nothing is left to act on then.
        rest = table.wait_rest(rest.ply, can_act=False)
        check(rest is not None, f"bear-off: the checker on {point} moved")
        check(not to_tray or borne_off(table.position(), colour) == off + 1,
              f"bear-off: the checker on {point} went to the tray: {table.position()}")
    over = table.latest("game", "over") or table.trace.wait_for(lambda w: w[:2] == ["game", "over"], 60)
    check(over == ["game", "over", "0", "0"], f"this client's side won by the rules: {over}")
    check(table.trace.wait_window(WND_GAME_OVER, 60), "the game-over window opened")
    for _ in range(2):
        table.trace.wait_for(lambda w: w[:1] == ["drawn"], 30)
    shot(os.path.join(ARTIFACTS, "tabulon_backgammon_won.png"), table.box)


def start_session(args, trace_path, shot_name):
    """The lobby with one client tracing to trace_path, and the client's table once the room
    is on screen (None when it never is)."""
    if os.path.exists(trace_path):
        os.remove(trace_path)
    deadline_ms = 7200000 if WHOLE_GAME else 480000
    lobby = start_lobby(["--client", TABULON, "--game", "10", "--deadline-ms", str(deadline_ms)]
                        + args,
                        dict(wine_env(), LUDO_TRACE=windows_path(trace_path)))
    note(f"lobby started ({shot_name})")
    box = wait_for_room(os.path.join(ARTIFACTS, shot_name), 360)[0]
    note("the room is on screen")
    check(box is not None, f"the room came on screen ({shot_name})")
    return lobby, Table(TraceReader(trace_path), box, wine_env()) if box else None


def end_session(lobby, name):
    note(f"{name}: closing")
    close_client_window()
    log = finish(lobby)
    note(f"{name}: the lobby ended")
    check(exit_code(log) == 0, f"{name}: the client ended cleanly: {exit_code(log)}")
    return log


def offline_turns():
    lobby, table = start_session(["--mode", "0"], TRACE, "tabulon_backgammon_table.png")
    if table:
        check(table.wait_rest() is not None, "the opening was thrown and play began")
        note("play began")
        check(not early_offers(table), f"nothing to act on before play: {early_offers(table)}")
        shot(os.path.join(ARTIFACTS, "tabulon_backgammon_table.png"), table.box)
        drags = [0]
        moved = 0
        turns = MAX_WHOLE_GAME_TURNS if WHOLE_GAME else TURNS
        for turn in range(1, turns + 1):
            moved += play_turn(table, turn, drags)
            note(f"turn {turn} played")
            if turn == MIDGAME_TURN:
                shot(os.path.join(ARTIFACTS, "tabulon_backgammon_midgame.png"), table.box)
            if WHOLE_GAME and game_over(table):
                break
        check(drags[0] == 1, "a checker was dragged")
        check(moved >= min(turns, 4), f"checkers moved in the turns played: {moved}")
        if WHOLE_GAME:
            over = game_over(table)
            check(over is not None and over[2] == "0" and over[3] in ("0", "1"),
                  f"the game was played to a win: {over} after {turn} turns, {moved} checkers moved")
            check(table.trace.wait_window(WND_GAME_OVER, 60), "the game-over window opened")
            for _ in range(2):
                table.trace.wait_for(lambda w: w[:1] == ["drawn"], 30)
            shot(os.path.join(ARTIFACTS, "tabulon_backgammon_offline_won.png"), table.box)
    end_session(lobby, "offline")


def won_network_game():
    for colour in BEAR_OFF:
        if os.path.exists(trigger(colour)):
            os.remove(trigger(colour))
    lobby, table = start_session(["--mode", "1", "--first", "0", "--script", script()], WIN_TRACE,
                                 "tabulon_backgammon_win_room.png")
    if table:
        seat = table.trace.wait_for(lambda w: w[:1] == ["seat"], 60) or table.latest("seat")
        check(seat is not None, "the client traced its seat")
        if seat:
            bear_off(table, int(seat[1]))
    log = end_session(lobby, "network")
    results = [r["body"] for r in messages(log, "in") if r["id"] == NETID_GAME_RESULT]
    check(len(results) == 1 and results[0]["reason"] == 0 and results[0]["winner"] == 0,
          f"the client reported its win once: {results}")


def main():
    prepare_tabulon_folder()
    os.makedirs(ARTIFACTS, exist_ok=True)
    offline_turns()
    won_network_game()
    done()


if __name__ == "__main__":
    main()
