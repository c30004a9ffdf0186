#!/usr/bin/python3
"""Two Tabulon clients of a network backgammon game played with doubling, at a stake of
1.50, through the substitute lobby's relay, each driven with real clicks on its own window.
Two games, each a lobby session of its own:
- accepted: the side to move presses its double button and the menu's "Offer Double"; the
  other client shows "Offer to Double the stakes" and its player presses "Accept Double":
  both clients show the doubled stake (3.00). Then the side that doubled resigns (its
  surrender button, "Resign Game", and Enter on the exit window's "Exit"): a whole game
  of backgammon would take hundreds of plies.
- refused: the same offer answered with the window's "Resign Game": refusing a double
  forfeits the game, so the refusing side reports its loss; the stake stays 1.50.
In each, both clients show the game-over window once the lobby's notice arrives, the
loser's saying it surrendered and the winner's that the opponent gave up; the lobby's log
holds the offer and its answer relayed, the loser's one NETID_GAME_RESULT and the notice
to each client. Every click waits for what the client traces: the control buttons it
shows, the window open with its title and enabled buttons, and the table at rest.
Screenshots stay in artifacts/tabulon_double_*.png."""
import glob
import os
import sys

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from backgammon_play import Table  # noqa: E402
from board_play import TraceReader, windows_of, centred_window, control_button, menu_offer_button, \
    offer_answer_button, shot, wait_for_clients, wait_window_drawn, CELL  # noqa: E402
from lobby_run import wine_env, check, close_client_window, done, finish, messages, \
    prepare_tabulon_folder, start_lobby, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
TABULON = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
ARTIFACTS = os.path.join(BUILD, "artifacts")
STATE = os.environ["LUDO_WINE_STATE"]
NETID_GAME_RESULT, NETID_DOUBLE_STATE = 138, 142
WND_EXIT, WND_GAME_OVER, WND_RESIGN = 1, 2, 5
WND_DOUBLE_STAKES, WND_DOUBLE_OFFERED = 6, 8
BTN_DOUBLE, BTN_SURRENDER = 20, 21
CMD_OFFER_DOUBLE, CMD_RESIGN_GAME = 19, 21
OFFER_SENT, OFFER_ACCEPTED = 16, 2**32 - 1  # the accepted state, -1, as the wire's u32
GAME_OVER_RESIGNED = 1
# The game-over window's text at each side of a resignation, its lines on one trace line.
OVER_TITLES = {"loser": "You have surrendered and lost the battle. Good luck next time!",
               "winner": "The game is over. The opponent gave up. You won."}


def trace_pattern(name):
    return os.path.join(STATE, f"tabulon_double_{name}_{{pid}}.txt")


def latest(table, *words):
    table.trace.poll()
    return table.latest(*words)


def shows_button(table, button):
    buttons = latest(table, "buttons")
    return buttons is not None and str(button) in buttons[1:]


def wait_until(tables, test, seconds):
    """The first table for which test holds, looking at each as its trace grows."""
    for _ in range(int(seconds / 0.1)):
        for table in tables:
            if test(table):
                return table
        tables[0].trace.wait_for(lambda w: False, 0.1)
    return None


def frames_since(table, mark, word="frame"):
    table.trace.poll()
    return sum(1 for w in table.trace.lines[mark:] if w[2:3] == [word])


def marks(tables):
    for table in tables:
        table.trace.poll()
    return [len(t.trace.lines) for t in tables]


def play_started(table):
    """The frame in which play started, or None."""
    table.trace.poll()
    return next((int(w[1]) for w in table.trace.lines if w[2:4] == ["play", "starts"]), None)


def at_rest_in_play(table):
    """The table came to rest in a frame after the one play started in: the opening throw,
    which begins in the frame after the start, has landed (the menus offer a double only
    while nothing moves)."""
    started = play_started(table)
    return started is not None and any(
        w[2:4] == ["bg", "rest"] and int(w[1]) > started for w in table.trace.lines)


def tables_of(traces, boxes):
    """Each trace's table on its window, told apart by a press on the raised one
    (board_play.windows_of); None when no client saw it."""
    tables = [Table(TraceReader(path), None, wine_env()) for path in traces]
    windows = windows_of(tables, boxes)
    if windows is None:
        return None
    for table, (wid, box) in zip(tables, windows):
        table.window, table.box = wid, box
    return tables


def raise_window(table):
    """Raises the table's window over the other and lets its client draw twice."""
    since = marks([table])[0]
    table.xdotool("windowraise", table.window)
    wait_until([table], lambda t: frames_since(t, since, "drawn") >= 2, 30)


def click(table, x, y):
    """A click at (x, y) on the table's window, raised first."""
    raise_window(table)
    table.xdotool("mousemove", x, y)
    table.xdotool("mousedown", 1)
    table.xdotool("mouseup", 1)


def wait_open(table, window_id, what):
    found = wait_window_drawn(table.trace, window_id)
    check(found, f"{what}: window {window_id} opened")
    return found


def offer_double(mover, name):
    """The double button, then its menu's "Offer Double"; whether the offer went out."""
    click(mover, *control_button(mover.box, 20, 135))
    if not wait_open(mover, WND_DOUBLE_STAKES, "the double button"):
        return False
    title = latest(mover, "opened", "title")
    check(title == ["opened", "title", "Double", "The", "Stakes"], f"the menu's title: {title}")
    enabled = latest(mover, "opened", "buttons")
    check(enabled and str(CMD_OFFER_DOUBLE) in enabled[2:], f"the offer can be made: {enabled}")
    shot(os.path.join(ARTIFACTS, f"tabulon_double_{name}_menu.png"), mover.box)
    click(mover, *menu_offer_button(mover.box))
    return mover.trace.wait_window(0, 30)


def answer_double(other, accept, name):
    if not wait_open(other, WND_DOUBLE_OFFERED, "the opponent's double"):
        return False
    title = latest(other, "opened", "title")
    check(title and " ".join(title[2:]) == "Offer to Double the stakes",
          f"the offer window's title: {title}")
    raise_window(other)
    shot(os.path.join(ARTIFACTS, f"tabulon_double_{name}_offered.png"), other.box)
    click(other, *offer_answer_button(other.box, accept))
    return other.trace.wait_closed(WND_DOUBLE_OFFERED, 30)


def wait_stake(table, state, shown):
    want = ["stake", str(state), "$", shown]

    def test(t):
        return latest(t, "stake") == want
    return wait_until([table], test, 30) is not None


def resign(table, name):
    """The surrender button, the resign window's "Resign Game", then Enter on the exit
    window (its "Exit")."""
    click(table, *control_button(table.box, 2, 167))
    if not wait_open(table, WND_RESIGN, "the surrender button"):
        return
    x, y = centred_window(table.box, 14, 14)
    click(table, x + CELL * 7, y + 46 + CELL)
    if not wait_open(table, WND_EXIT, "the resign window's Resign Game"):
        return
    shot(os.path.join(ARTIFACTS, f"tabulon_double_{name}_exit.png"), table.box)
    raise_window(table)
    table.xdotool("key", "--window", table.window, "Return")


def game_over(table):
    def test(t):
        return latest(t, "game", "over") is not None
    wait_until([table], test, 60)
    words = latest(table, "game", "over")
    return words[2:] if words else None


def play(tables, accept, name):
    # The side to move may double once its table is at rest and the button shows.
    mover = wait_until(tables, lambda t: shows_button(t, BTN_DOUBLE) and at_rest_in_play(t), 120)
    check(mover is not None, f"{name}: the side to move shows its double button")
    if mover is None:
        return None
    other = tables[1] if mover is tables[0] else tables[0]
    check(not shows_button(other, BTN_DOUBLE), f"{name}: the other side shows no double button")
    # A step that failed leaves a window open that takes every later click: stop there.
    offered = offer_double(mover, name)
    check(offered, f"{name}: the double was offered")
    answered = offered and answer_double(other, accept, name)
    check(answered, f"{name}: the offer was answered")
    if not answered:
        return None
    if accept:
        for side, table in (("doubling", mover), ("accepting", other)):
            check(wait_stake(table, -1, "3.00"),
                  f"{name}: the {side} side shows the doubled stake: {latest(table, 'stake')}")
        resign(mover, name)
        loser, winner = mover, other
    else:
        loser, winner = other, mover
    for side, table, want in (("loser", loser, 1), ("winner", winner, 0)):
        over = game_over(table)
        check(over == [str(GAME_OVER_RESIGNED), str(want)], f"{name}: the {side}'s end: {over}")
    # The loser reported the end itself; its game-over window, like the winner's, waits for
    # the lobby's notice.
    for side, table in (("loser", loser), ("winner", winner)):
        check(wait_open(table, WND_GAME_OVER, f"{name}: the {side}'s notice"),
              f"{name}: the {side}'s game over shown")
        title = latest(table, "opened", "title")
        check(title and " ".join(title[2:]) == OVER_TITLES[side],
              f"{name}: the {side}'s game-over window: {title}")
        raise_window(table)
        shot(os.path.join(ARTIFACTS, f"tabulon_double_{name}_over_{side}.png"), table.box)
    if not accept:
        for table in tables:
            stake = latest(table, "stake")
            check(stake is not None and stake[2:] == ["$", "1.50"], f"{name}: the stake stayed: {stake}")
    return tables.index(loser)


def session(name, accept):
    pattern = trace_pattern(name)
    for old in glob.glob(pattern.replace("{pid}", "*")):
        os.remove(old)
    lobby = start_lobby(["--client", TABULON, "--client", TABULON, "--relay", "--game", "10",
                         "--double", "1", "--stake", "150", "--deadline-ms", "900000"],
                        dict(wine_env(), LUDO_TRACE=windows_path(STATE) +
                             f"\\tabulon_double_{name}_{{pid}}.txt"))
    traces, boxes = wait_for_clients(pattern, wine_env())
    check(traces is not None, f"{name}: both clients came up and traced their seats")
    loser = None
    if traces:
        tables = tables_of(traces, boxes)
        check(tables is not None, f"{name}: each client's window was told apart by a press")
        if tables:
            loser = play(tables, accept, name)
    close_client_window()
    log = finish(lobby)
    results = [(r["dir"], r["client"]) for r in messages(log) if r["id"] == NETID_GAME_RESULT]
    noticed = sorted(client for direction, client in results if direction == "out")
    check(noticed == [0, 1], f"{name}: the lobby's notice went to each client: {results}")
    if loser is not None:
        reported = [client for direction, client in results if direction == "in"]
        check(len(reported) == 1, f"{name}: only the loser reported: {results}")
    # Offers travel seat-coded (the top bit marks the seat); an acceptance stays -1.
    states = [(r["dir"], r["body"].get("value")) for r in messages(log)
              if r["id"] == NETID_DOUBLE_STATE]
    offers = [s for s in states if s[1] != OFFER_ACCEPTED and s[1] & 0x7FFFFFFF in (16, 17)]
    answers = [s for s in states if s[1] == OFFER_ACCEPTED]
    check(sorted(d for d, _ in offers) == ["in", "out"] and len(states) == 2 + len(answers) and
          sorted(d for d, _ in answers) == (["in", "out"] if accept else []),
          f"{name}: the doubling states relayed: {states}")


def main():
    prepare_tabulon_folder()
    os.makedirs(ARTIFACTS, exist_ok=True)
    session("accepted", True)
    session("refused", False)
    done()


if __name__ == "__main__":
    main()
