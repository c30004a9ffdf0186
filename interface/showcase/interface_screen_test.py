#!/usr/bin/python3
"""A player uses the interface over the pub hall: F3 opens the showcase window (its hot
key), then real clicks and keys press the button, tick the box, drag the slider, step the
selector and type a line into the edit box; a right-button drag tries to turn the camera
while the window is up. The program's trace must show each control's new state and a camera
that did not move while the window was open; the screenshots stay in
artifacts/interface_screen_*.png for a person to look at."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import check, close_client_window, done, wait_for_room, window_shot, \
    windows_path, wine_env  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
FOLDER = os.path.join(BUILD, "interface", "showcase")
ARTIFACTS = os.path.join(BUILD, "artifacts")
TRACE = os.path.join(BUILD, "interface_screen_trace.txt")
TITLE = "Interface Screen Test"
# Client pixels of the showcase window (480 x 416, centred on 1024 x 768) and its controls.
WINDOW = (272, 176)
BUTTON = (272 + 32 + 64, 176 + 104 + 22)
CHECK_BOX = (272 + 200 + 10, 176 + 110 + 10)
SLIDER_FROM, SLIDER_TO = (272 + 60 + 20, 176 + 160 + 28), (272 + 60 + 60, 176 + 160 + 28)  # 11 -> 31
SELECTOR_TEXT = (272 + 240 + 40, 176 + 172 + 10)
EDIT = (272 + 32 + 50, 176 + 222 + 10)
ROOM_SPOT = (900, 700)  # outside the window: a right drag here would orbit the camera
STARTED = [0.0]  # when main() started the program, for the step lines


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], env=wine_env(), check=True,
                          capture_output=True, text=True).stdout


def shot_path(name):
    return os.path.join(ARTIFACTS, f"interface_screen_{name}.png")


def shot(name, box):
    return window_shot(shot_path(name), box)


def trace(kind):
    if not os.path.exists(TRACE):
        return []
    with open(TRACE) as f:
        return [line.split(None, 3)[3].strip() for line in f if line.split()[2:3] == [kind]]


def wait_for(what, test, seconds):
    started = time.monotonic()
    while time.monotonic() - started < seconds:
        result = test()
        if result:
            return result
        time.sleep(0.5)
    check(False, f"in time: {what}")
    return None


def at(box, point):
    return box[0] + point[0], box[1] + point[1]


def click(box, point, shows):
    """A click on a control, done once the traced state shows the word it makes."""
    xdotool("mousemove", *at(box, point), "sleep", 0.2, "click", 1)
    wait_for(f"the click made {shows}", lambda: shows in ui_state().split(), 60)


def ui_state():
    states = trace("ui")
    return states[-1] if states else ""


def wait_drawn(what, frames=2):
    """Waits until the program has drawn more frames, so a change it traced is on screen."""
    before = len(trace("drawn"))
    wait_for(what, lambda: len(trace("drawn")) >= before + frames, 60)


def open_views():
    """The camera's views traced while the modal window was up (the last field is 1)."""
    return [v.split(" window")[0].rsplit(" ", 1)[0] for v in trace("view")
            if v.split(" window")[0].endswith(" 1")]


def step(what):
    print(f"{time.monotonic() - STARTED[0]:.1f} s: {what}", flush=True)


def main():
    os.makedirs(ARTIFACTS, exist_ok=True)
    if os.path.exists(TRACE):
        os.remove(TRACE)
    # A program left over from an interrupted run would answer in this one's place.
    subprocess.run(["wine", "taskkill", "/f", "/im", "InterfaceScreen.exe"], env=wine_env(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    STARTED[0] = time.monotonic()
    program = subprocess.Popen(["wine", "InterfaceScreen.exe"], cwd=FOLDER,
                               env=dict(wine_env(), LUDO_TRACE=windows_path(TRACE)),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # On a loaded machine the room alone can take a minute or more to show.
    box, _ = wait_for_room(shot_path("start"), 300, title=TITLE)
    check(box is not None, "in time: the room came on screen")
    if box:
        step("room on screen, F3")
        time.sleep(1)
        xdotool("mousemove", *at(box, (500, 650)), "click", 1, "sleep", 0.3, "key", "F3")
        wait_for("F3 opened the window", lambda: open_views(), 60)
        step("window open, right drag in the room")
        time.sleep(1.5)  # the overlay's fade, only for the picture a person looks at
        wait_drawn("frames drawn with the window open")
        shot("open", box)
        # A right drag in the room: the camera must stay where it is while the window is up.
        xdotool("mousemove", *at(box, ROOM_SPOT), "sleep", 0.3, "mousedown", 3)
        xdotool(*sum((["mousemove_relative", "--", 15, 0, "sleep", 0.06] for _ in range(15)), []))
        xdotool("mouseup", 3, "sleep", 0.5)
        step("clicks and keys")
        click(box, BUTTON, "clicks=1")
        click(box, CHECK_BOX, "checked=1")
        # A drag only previews: the position is set when the button is let go.
        xdotool("mousemove", *at(box, SLIDER_FROM), "sleep", 0.2, "mousedown", 1, "sleep", 0.2,
                "mousemove", *at(box, SLIDER_TO), "sleep", 0.3, "mouseup", 1)
        wait_for("the drag set the slider", lambda: "slider=31" in ui_state().split(), 60)
        click(box, SELECTOR_TEXT, "selector=1")
        xdotool("mousemove", *at(box, EDIT), "sleep", 0.2, "click", 1)
        wait_drawn("frames after the click into the edit box")
        xdotool("type", "--delay", 60, "hello there")
        wait_for("the typed line shows in the state",
                 lambda: ui_state().endswith("edit=hello there|"), 60)
        wait_drawn("frames drawn with the typed line")
        shot("typed", box)
        xdotool("key", "Return")
        wait_for("Enter sent the line", lambda: ui_state().endswith("edit=|"), 60)
        wait_drawn("frames drawn after Enter")
        shot("final", box)
        state = ui_state()
        step(f"state: {state}")
        check(state == "clicks=1 checked=1 slider=31 selector=1 edit=|",
              f"every control took the player's input: {state}")
        views = open_views()
        step(f"views while open: {sorted(set(views))}")
        check(len(views) >= 1 and len(set(views)) == 1, f"the camera stood still while the window was up: {set(views)}")
    close_client_window("InterfaceScreen.exe")
    try:
        program.wait(timeout=90)
    except subprocess.TimeoutExpired:
        subprocess.run(["wine", "taskkill", "/f", "/im", "InterfaceScreen.exe"], env=wine_env(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        check(False, "the program ended when its window was closed")
    done()


if __name__ == "__main__":
    main()
