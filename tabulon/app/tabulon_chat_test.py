#!/usr/bin/python3
"""Two Tabulon clients of a network chess game chat through the substitute lobby's relay,
typed with real keys into one client's chat edit box. An abusive line goes first: the
sender's chat shows the refusal, and the line reaches neither the lobby nor the other
client. A clean line with a smiley code follows: the other client lists it behind the
sender's name in the opponent's name colour, measured in its screenshot, and shows the
"Hello" smiley over its chat pane. Since the lobby relays lines in order, the clean line's
arrival proves the refused one was never sent. The traces' "chat <line>" lines say what
each client's chat printed, "smiley <id>" what smiley it shows; screenshots stay in
artifacts/tabulon_chat_*.png."""
import glob
import os
import sys
import time

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_play import Player, TraceReader, shot, wait_for_clients  # noqa: E402
from lobby_run import wine_env, check, close_client_window, done, finish, follow, messages, \
    prepare_tabulon_folder, start_lobby, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
TABULON = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
ARTIFACTS = os.path.join(BUILD, "artifacts")
TRACE_DIR = os.environ["LUDO_WINE_STATE"]
TRACE_PATTERN = os.path.join(TRACE_DIR, "tabulon_chat_trace_{pid}.txt")
NETID_CHAT = 136

ABUSIVE = "what bullshit"
CLEAN = "hello 8)"
REFUSAL = "!!: Please DO NOT send junk or abusive    messages"
HELLO_SMILEY = 0
# The colours the chat list gives a line by the name in front of it (any other name gets
# the plain line colour).
NAME_COLOURS = {"opponent": (0xFA, 0xCF, 0x73), "line": (0xC8, 0xC8, 0xC8),
                "me": (0x8C, 0x8C, 0x8C), "!!": (0x96, 0x96, 0x00), "!!!": (0x79, 0x00, 0x00),
                "INFO": (0x00, 0xB4, 0xB4)}

# The chat pane sits 2 pixels in from the window's left bottom corner, 246 x 107; its
# edit box runs along its bottom, 17 pixels in, 210 x 16. The list's 7 rows of 12 pixels
# start 2 pixels down and 20 in, the newest line in the last row; the smiley's face is
# 32 x 32 at (187, 55) in the pane.
PANE_W, PANE_H = 246, 107
ROW_TOP, ROW_H, ROWS, TEXT_LEFT = 2, 12, 7, 20
FACE = (187, 55, 32, 32)


def pane_origin(box):
    return box[0] + 2, box[3] - 2 - PANE_H


def edit_box_point(box):
    left, top = pane_origin(box)
    return left + 17 + 105, top + PANE_H - 8


def chat_lines(trace):
    """Every line the client's chat printed so far, exactly (the trace keeps its blanks)."""
    if not os.path.exists(trace.path):
        return []
    with open(trace.path) as handle:
        return [line.rstrip("\n").split(" ", 3)[3] for line in handle
                if line.split(" ", 3)[2:3] == ["chat"]]


def wait_until(test, seconds):
    started = time.monotonic()
    while time.monotonic() - started < seconds:
        if test():
            return True
        time.sleep(0.1)
    return test()


def traced(reader, words, seconds):
    """True once the client traced the words, before now or within the time."""
    return any(w[2:] == words for w in reader.lines) or \
        reader.wait_for(lambda w: w == words, seconds) is not None


def wait_frames(readers, count=2, seconds=30):
    """Every client drew count new frames: what happened before has been handled."""
    for reader in readers:
        reader.poll()
        for _ in range(count):
            reader.wait_for(lambda w: w[:1] == ["frame"], seconds)


def raise_window(player, readers):
    """Brings the player's window to the top; which trace is its own is not known yet, so
    every client draws two frames before the window counts as shown."""
    player.xdotool("windowraise", player.window, "windowfocus", player.window)
    wait_frames(readers)


def type_line(player, readers, text):
    """Clicks the chat edit box, then types the text and Enter with real keys. The click
    gives the window the keyboard; a key pressed before the client has run a frame after it
    can be lost, so the keys wait for two."""
    raise_window(player, readers)
    x, y = edit_box_point(player.box)
    player.xdotool("mousemove", x, y)
    player.xdotool("click", 1)
    wait_frames(readers)
    player.xdotool("type", "--delay", 60, text)
    player.xdotool("key", "Return")


def row_pixels(image, box, rows_up=0):
    """The pixels of a row of the chat list (0 the newest) in a window shot cropped to box."""
    left, top = pane_origin(box)
    left = left - box[0] + TEXT_LEFT
    top = top - box[1] + ROW_TOP + ROW_H * (ROWS - 1 - rows_up)
    return image.crop((left, top, left + 60, top + ROW_H))


def text_colour(row):
    """The colour of the text in a row: the mean of its brightest pixels, the glyphs' cores
    (their edges blend into the panel, the shadow is dark)."""
    pixels = sorted(row.getdata(), key=sum, reverse=True)[:12]
    return tuple(sum(p[i] for p in pixels) // len(pixels) for i in range(3))


def chroma(colour):
    total = sum(colour) or 1
    return tuple(c / total for c in colour)


def name_colour(measured):
    """The list colour whose hue the measured text colour has, and how far off it is. Small
    glyphs on the translucent panel come out darker than their colour (their cores do not
    cover whole pixels, and a faint black pass darkens them), so hues are compared, not
    levels."""
    def distance(name):
        return sum((a - b) ** 2 for a, b in zip(chroma(measured), chroma(NAME_COLOURS[name]))) ** 0.5
    best = min(NAME_COLOURS, key=distance)
    return best, distance(best)


def check_row_colour(image, box, rows_up, expected, what):
    measured = text_colour(row_pixels(image, box, rows_up))
    found, off = name_colour(measured)
    print(f"{what}: measured {measured}, the hue of {found!r} ({off:.3f} off)")
    check(found == expected and off < 0.08 and sum(measured) > 150,
          f"{what} shows in the {expected!r} colour: measured {measured}, nearest {found!r}")


def face_changed(before, after, box):
    """The share of the smiley face's pixels that differ between two shots."""
    left, top = pane_origin(box)
    x, y = left - box[0] + FACE[0], top - box[1] + FACE[1]
    area = (x, y, x + FACE[2], y + FACE[3])
    pairs = zip(before.crop(area).getdata(), after.crop(area).getdata())
    return sum(1 for a, b in pairs if sum(abs(i - j) for i, j in zip(a, b)) > 60) / (
        FACE[2] * FACE[3])


def chat(sender, receiver, readers):
    """Types both lines into the sender's window; the name the receiver shows it under."""
    for reader in readers:
        check(traced(reader, ["play", "starts"], 300), "the client's fly-in ended")
    raise_window(receiver, readers)
    wait_frames(readers)
    before = shot(os.path.join(ARTIFACTS, "tabulon_chat_before.png"), receiver.box)

    type_line(sender, readers, ABUSIVE)
    check(wait_until(lambda: any(REFUSAL in chat_lines(r) for r in readers), 60),
          f"the abusive line was refused: {[chat_lines(r) for r in readers]}")
    # The client whose chat refused it owns the window typed into.
    if REFUSAL in chat_lines(readers[1]):
        readers.reverse()
    sender.trace, receiver.trace = readers
    check(f"me: {ABUSIVE}" not in chat_lines(sender.trace), "the abusive line was not echoed")

    type_line(sender, readers, CLEAN)
    check(wait_until(lambda: f"me: {CLEAN}" in chat_lines(sender.trace), 60),
          f"every key of the clean line arrived: {chat_lines(sender.trace)}")

    def received():
        return [line for line in chat_lines(receiver.trace) if line.endswith(": " + CLEAN)]
    wait_until(received, 60)
    check(len(received()) == 1, f"the other client got the clean line: {chat_lines(receiver.trace)}")
    check(not any(ABUSIVE in line for line in chat_lines(receiver.trace)),
          "the abusive line never reached the other client")
    check(traced(receiver.trace, ["smiley", str(HELLO_SMILEY)], 30),
          "the other client shows the Hello smiley")

    raise_window(receiver, readers)
    wait_frames([receiver.trace])
    after = shot(os.path.join(ARTIFACTS, "tabulon_chat_received.png"), receiver.box)
    check_row_colour(after, receiver.box, 0, "opponent", "the received line")
    changed = face_changed(before, after, receiver.box)
    print(f"smiley face area changed: {changed:.0%}")
    check(changed > 0.3, f"the smiley shows over the chat pane: {changed:.0%} changed")
    raise_window(sender, readers)
    wait_frames([sender.trace])
    mine = shot(os.path.join(ARTIFACTS, "tabulon_chat_sender.png"), sender.box)
    # The refusal wraps onto two rows above the player's own line.
    check_row_colour(mine, sender.box, 2, "!!", "the refusal")
    return received()[0].split(":")[0] if received() else None


def main():
    prepare_tabulon_folder()
    os.makedirs(ARTIFACTS, exist_ok=True)
    for old in glob.glob(TRACE_PATTERN.replace("{pid}", "*")):
        os.remove(old)
    lobby = follow(start_lobby(["--client", TABULON, "--client", TABULON, "--relay", "--game", "5",
                                "--deadline-ms", "900000"],
                               dict(wine_env(), LUDO_TRACE=windows_path(TRACE_DIR) +
                                    "\\tabulon_chat_trace_{pid}.txt")))
    traces, boxes = wait_for_clients(TRACE_PATTERN, wine_env())
    check(traces is not None, "both clients came up and traced their seats")
    name = None
    if traces:
        players = [Player(wine_env(), None, None) for _ in boxes]
        for player, (wid, box) in zip(players, boxes):
            player.window, player.box = wid, box
        # Which trace is whose window shows once a line is typed.
        name = chat(*players, [TraceReader(path) for path in traces])
    close_client_window()
    log = finish(lobby)
    sent = [r for r in messages(log, "in") if r["id"] == NETID_CHAT]
    print("chat lines the lobby got:", sent)
    check(not any(ABUSIVE in str(r.get("body")) for r in messages(log)),
          "the abusive line never reached the lobby")
    check([r["body"].get("text") for r in sent] == [CLEAN] and
          sent[0]["body"].get("name") == name, f"the lobby got the clean line from {name}: {sent}")
    done()


if __name__ == "__main__":
    main()
