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

from PIL import Image, ImageChops

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import ENV, check, close_client_window, done, finish, prepare_tabulon_folder, \
    start_lobby, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
HARNESS = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
TABULON = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
ARTIFACTS = os.path.join(BUILD, "artifacts")
TRACE = os.path.join(BUILD, "tabulon_camera_trace.txt")
MIN_ROOM_COLOURS = 1000      # a splash or a cleared frame has a few dozen
CLEAR_COLOUR = (0x5F, 0x55, 0x4B)
MAX_CLEAR_SHARE = 0.3        # of the window's pixels
MIN_CHANGED_SHARE = 0.15     # a camera move changes at least this share of the pixels
MAX_STILL_CHANGE = 0.02      # nothing moving: the picture stays (nearly) the same
PIXEL_THRESHOLD = 24         # a channel difference that counts as a changed pixel

prepare_tabulon_folder()
os.makedirs(ARTIFACTS, exist_ok=True)
if os.path.exists(TRACE):
    os.remove(TRACE)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], env=ENV, check=True,
                          capture_output=True, text=True).stdout


def cursor():
    fields = dict(f.split(":") for f in xdotool("getmouselocation").split())
    return int(fields["x"]), int(fields["y"])


def window_box():
    """The render window's client area on screen (left, top, right, bottom)."""
    wid = xdotool("search", "--name", "Ludomira Billiards").split()[0]
    info = dict(line.strip().split(": ", 1) for line in xdotool("getwindowgeometry", wid)
                .splitlines()[1:])
    x, y = map(int, info["Position"].split()[0].split(","))
    w, h = map(int, info["Geometry"].split("x"))
    return x, y, x + w, y + h


def shot(name, box):
    path = os.path.join(ARTIFACTS, f"tabulon_camera_{name}.png")
    subprocess.run([HARNESS, "shot", os.environ["LUDO_WINE_STATE"], path], check=True,
                   stdout=subprocess.DEVNULL)
    image = Image.open(path).convert("RGB").crop(box)
    image.save(path)
    return image


def changed_share(a, b):
    diff = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > PIXEL_THRESHOLD else 0)
    return diff.histogram()[255] / (a.width * a.height)


def colours(image):
    # As many slots as pixels: enough for every colour, and far quicker than 1 << 24.
    return image.getcolors(image.width * image.height)


def shows_room(name, image):
    counts = colours(image)
    clear = sum(n for n, c in counts if c == CLEAR_COLOUR)
    check(len(counts) >= MIN_ROOM_COLOURS, f"{name}: the room is on screen ({len(counts)} colours)")
    check(clear / (image.width * image.height) <= MAX_CLEAR_SHARE,
          f"{name}: mostly room, not the clear colour ({clear} clear pixels)")


def moved(name, before, after):
    share = changed_share(before, after)
    print(f"{name}: {share:.1%} of the pixels changed")
    check(share >= MIN_CHANGED_SHARE, f"{name}: the view changed clearly ({share:.1%})")
    shows_room(name, after)


def drag(button, start, steps, step):
    """Holds a button at start and moves by step, steps times. The steps are small so that
    two of them falling into one slow frame still stay under the orbit's 30-pixel cap."""
    xdotool("mousemove", *start, "sleep", 0.3, "mousedown", button, "sleep", 0.3)
    # One xdotool for all the steps: a process start each would take longer than a step.
    moves = []
    for _ in range(steps):
        moves += ["mousemove_relative", "--", *step, "sleep", 0.06]
    xdotool(*moves)
    time.sleep(0.5)  # the camera's smoothing settles


def release(button):
    xdotool("mouseup", button)
    time.sleep(0.5)
    return cursor()


def wait_for_room():
    started = time.monotonic()
    while time.monotonic() - started < 120:
        time.sleep(1)
        try:
            box = window_box()
        except (subprocess.CalledProcessError, IndexError):
            continue
        image = shot("start", box)
        if len(colours(image)) >= MIN_ROOM_COLOURS:
            return box, image
    return None, None


def step(what):
    print(f"{time.monotonic() - STARTED:.1f} s: {what}")


def trace_mouse_lines():
    with open(TRACE) as f:
        return [line.split()[3:] for line in f if line.split()[2:3] == ["mouse"]]


# The player closes the window at the end; the deadline only stops a client that never
# shows the room (on a slow two-core machine the room alone takes half a minute to show).
STARTED = time.monotonic()
lobby = start_lobby(["--client", TABULON, "--mode", "0", "--deadline-ms", "150000"],
                    dict(ENV, LUDO_TRACE=windows_path(TRACE)))
box, start = wait_for_room()
check(start is not None, "the room came on screen")
if start is not None:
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
    time.sleep(0.8)
    wheel = shot("wheel", box)
    moved("wheel", orbit, wheel)

    step("free look")
    drag(2, middle, 14, (18, -6))
    free_look = shot("free_look", box)  # free look returns to the orbit when it ends
    check(release(2) == middle, f"after the free look the cursor is back at {middle}: {cursor()}")
    moved("free look", wheel, free_look)

    step("done")
close_client_window()
log = finish(lobby)
lines = trace_mouse_lines()
check(any(a == "1" and float(dx) > 0 for a, dx, *_ in lines), "the trace shows orbit deltas")
check(any(a == "2" and float(dx) > 0 and float(dy) < 0 for a, dx, dy, *_ in lines),
      "the trace shows free-look deltas")
notches = sum(int(w) for _, _, _, w, *_ in lines)
check(notches == 20, f"twenty wheel notches forward arrived: {notches}")
done()
