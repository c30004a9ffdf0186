#!/usr/bin/python3
"""A player moves the camera of an offline Tabulon session with the mouse: a drag with the
right button orbits, the wheel zooms, the middle button held looks round freely. After each
move a screenshot of the window must differ clearly from the one before and still show the
room; after each drag the cursor must be back where the drag began. The screenshots stay in
artifacts/tabulon_camera_*.png for a person to look at; the session trace's "mouse" lines
show what the client made of the moves.

Under Wine the client's cursor warp (SetCursorPos) moves the X pointer, so xdotool's
relative moves start from the pinned centre point and arrive as deltas from it."""
import os
import subprocess
import sys
import time

from PIL import ImageChops

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import MIN_ROOM_COLOURS, check, close_client_window, colour_count, done, \
    finish, prepare_tabulon_folder, start_lobby, wait_for_room, window_shot, windows_path, \
    wine_env  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
ARTIFACTS = os.path.join(BUILD, "artifacts")
TRACE = os.path.join(BUILD, "tabulon_camera_trace.txt")
CLEAR_COLOUR = (0x5F, 0x55, 0x4B)
MAX_CLEAR_SHARE = 0.3        # of the window's pixels
MIN_CHANGED_SHARE = 0.15     # a camera move changes at least this share of the pixels
MAX_STILL_CHANGE = 0.02      # nothing moving: the picture stays (nearly) the same
PIXEL_THRESHOLD = 24         # a channel difference that counts as a changed pixel
STARTED = [0.0]              # when main() started the session, for the step lines


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], env=wine_env(), check=True,
                          capture_output=True, text=True).stdout


def cursor():
    fields = dict(f.split(":") for f in xdotool("getmouselocation").split())
    return int(fields["x"]), int(fields["y"])


def shot_path(name):
    return os.path.join(ARTIFACTS, f"tabulon_camera_{name}.png")


def shot(name, box):
    return window_shot(shot_path(name), box)


def changed_share(a, b):
    diff = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > PIXEL_THRESHOLD else 0)
    return diff.histogram()[255] / (a.width * a.height)


def shows_room(name, image):
    counts = image.getcolors(image.width * image.height)
    clear = sum(n for n, c in counts if c == CLEAR_COLOUR)
    check(colour_count(image) >= MIN_ROOM_COLOURS,
          f"{name}: the room is on screen ({len(counts)} colours)")
    check(clear / (image.width * image.height) <= MAX_CLEAR_SHARE,
          f"{name}: mostly room, not the clear colour ({clear} clear pixels)")


def moved(name, before, after):
    share = changed_share(before, after)
    print(f"{name}: {share:.1%} of the pixels changed")
    check(share >= MIN_CHANGED_SHARE, f"{name}: the view changed clearly ({share:.1%})")
    shows_room(name, after)


def trace_words():
    if not os.path.exists(TRACE):
        return []
    with open(TRACE) as f:
        return [line.split()[2:] for line in f if line.endswith("\n")]


def frames_traced():
    return sum(1 for w in trace_words() if w == ["frame"])


def settle(seconds, frames=3):
    """Gives the camera's smoothing the time, and waits until the client has run frames
    in it too: on a loaded machine a frame can take longer than the whole pause."""
    before = frames_traced()
    time.sleep(seconds)
    started = time.monotonic()
    while frames_traced() < before + frames and time.monotonic() - started < 60:
        time.sleep(0.1)


def press(button):
    """Presses the button and holds it until a frame has seen it (a "mouse" line with an
    action), so the moves that follow belong to the drag."""
    def pressed():
        return sum(1 for w in trace_words() if w[:1] == ["mouse"] and w[1] != "0")
    before = pressed()
    xdotool("mousedown", button)
    started = time.monotonic()
    while pressed() <= before and time.monotonic() - started < 60:
        time.sleep(0.1)


def drag(button, start, steps, step):
    """Holds a button at start and moves by step, steps times. The steps are small so that
    two of them falling into one slow frame still stay under the orbit's 30-pixel cap."""
    xdotool("mousemove", *start)
    settle(0.3, frames=2)  # the client has seen the cursor at the start
    press(button)
    # One xdotool for all the steps: a process start each would take longer than a step.
    moves = []
    for _ in range(steps):
        moves += ["mousemove_relative", "--", *step, "sleep", 0.06]
    xdotool(*moves)
    settle(0.5)


def release(button):
    xdotool("mouseup", button)
    settle(0.5)  # the frame that sees the release puts the cursor back
    return cursor()


def step(what):
    print(f"{time.monotonic() - STARTED[0]:.1f} s: {what}")


def trace_mouse_lines():
    with open(TRACE) as f:
        return [line.split()[3:] for line in f if line.split()[2:3] == ["mouse"]]


def wait_for_landing(seconds=60):
    """Until the fly-in lands the path drives the camera; play starts when it does."""
    started = time.monotonic()
    while time.monotonic() - started < seconds:
        with open(TRACE) as f:
            if any(line.split()[2:4] == ["play", "starts"] for line in f):
                return True
        time.sleep(0.2)
    return False


def main():
    tabulon = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
    prepare_tabulon_folder()
    os.makedirs(ARTIFACTS, exist_ok=True)
    if os.path.exists(TRACE):
        os.remove(TRACE)
    # The player closes the window at the end; the deadline only stops a client that never
    # shows the room (on a slow two-core machine with every core busy the room alone takes
    # a minute or more to show, and each step waits for the client's frames).
    STARTED[0] = time.monotonic()
    lobby = start_lobby(["--client", tabulon, "--mode", "0", "--deadline-ms", "420000"],
                        dict(wine_env(), LUDO_TRACE=windows_path(TRACE)))
    box, start = wait_for_room(shot_path("start"), 240)
    check(start is not None, "the room came on screen")
    if start is not None:
        check(wait_for_landing(), "the fly-in landed")
        settle(0.2)  # frames of the landed view are on screen
        start = shot("start", box)
        time.sleep(1)
        still = shot("start", box)
        check(changed_share(start, still) <= MAX_STILL_CHANGE, "without input the view stays")
        shows_room("start", still)
        middle = ((box[0] + box[2]) // 2 - 150, (box[1] + box[3]) // 2 + 100)

        step("room on screen, orbit")
        drag(3, middle, 20, (15, 0))
        check(release(3) == middle, f"after the orbit the cursor is back at {middle}: {cursor()}")
        orbit = shot("orbit", box)
        moved("orbit", still, orbit)

        step("wheel")
        xdotool("click", "--repeat", 20, "--delay", 40, 4)
        settle(0.8)
        wheel = shot("wheel", box)
        moved("wheel", orbit, wheel)

        step("free look")
        drag(2, middle, 14, (18, -6))
        free_look = shot("free_look", box)  # free look returns to the orbit when it ends
        check(release(2) == middle, f"after the free look the cursor is back at {middle}: {cursor()}")
        moved("free look", wheel, free_look)

        step("done")
    close_client_window()
    finish(lobby)
    lines = trace_mouse_lines()
    check(any(a == "1" and float(dx) > 0 for a, dx, *_ in lines), "the trace shows orbit deltas")
    check(any(a == "2" and float(dx) > 0 and float(dy) < 0 for a, dx, dy, *_ in lines),
          "the trace shows free-look deltas")
    notches = sum(int(w) for _, _, _, w, *_ in lines)
    check(notches == 20, f"twenty wheel notches forward arrived: {notches}")
    done()


if __name__ == "__main__":
    main()
