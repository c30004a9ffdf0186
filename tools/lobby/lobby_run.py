"""Runs the substitute lobby under the test run's Wine environment and reads its log.

Used by the end-to-end tests: each returns the lobby's JSON lines as dictionaries. Nothing
happens on import: the Wine environment is asked of the harness on first use."""
import functools
import json
import os
import re
import shutil
import subprocess
import sys
import threading
import time


@functools.cache
def _harness_env():
    harness = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
    out = subprocess.run([harness, "env", os.environ["LUDO_WINE_STATE"]], check=True,
                         capture_output=True, text=True).stdout
    env = dict(os.environ)
    for line in out.splitlines():
        name, _, value = line.removeprefix("export ").partition("=")
        env[name] = value.strip("'")
    return env


def wine_env():
    """The test run's Wine environment (prefix, display, sound), a fresh copy each call."""
    return dict(_harness_env())


def windows_path(path):
    """The path as the prefix's programs see it. Wine maps drive Z: to the root: there the
    name follows at once (winepath starts Wine, seconds a call on a loaded machine)."""
    drive = os.path.join(wine_env().get("WINEPREFIX", ""), "dosdevices", "z:")
    if os.path.isabs(path) and os.path.islink(drive) and os.readlink(drive) == "/":
        return "Z:" + os.path.abspath(path).replace("/", "\\")
    return subprocess.run(["winepath", "-w", path], env=wine_env(), check=True, capture_output=True,
                          text=True).stdout.strip()


SETTINGS = r"HKLM\Software\Korvane\Ludomira\Settings"


@functools.cache
def reset_low_memory():
    """A client starts in low-memory mode while D3DLowMemory is 1 or more, and there a
    missing resource only shows in the trace; a start that failed in this prefix may have
    left it set. A test's first start_lobby writes 0 (once: a Wine program is slow to
    start, and no test sets it)."""
    subprocess.run(["wine", "reg", "add", SETTINGS, "/v", "D3DLowMemory", "/t", "REG_DWORD",
                    "/d", "0", "/f"], env=wine_env(), check=True, capture_output=True)


def start_lobby(args, env=None):
    reset_low_memory()
    lobby = os.path.join(os.environ["LUDO_BUILD"], "tools", "lobby", "lobby.exe")
    return subprocess.Popen(["wine", lobby] + args, env=env or wine_env(), stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)


def follow(process):
    """Reads the lobby's log as it is written, so a test can wait on what has happened so
    far (wait_log) instead of on the clock; finish then returns the whole log."""
    process.ludo_log = []

    def read():
        for line in process.stdout:
            if line.startswith("{"):
                process.ludo_log.append(json.loads(line))

    process.ludo_reader = threading.Thread(target=read, daemon=True)
    process.ludo_reader.start()
    return process


def wait_log(process, condition, seconds):
    """Waits until condition(log so far) holds, the lobby ends or the time is up; whether
    the condition held."""
    started = time.monotonic()
    while time.monotonic() - started < seconds and process.poll() is None:
        if condition(list(process.ludo_log)):
            return True
        time.sleep(0.2)
    return condition(list(process.ludo_log))


# A guard only: the lobby ends at its own deadline, which a test sets on what it waits for.
FINISH_GUARD_S = 600


def finish(process):
    if hasattr(process, "ludo_reader"):
        process.wait(timeout=FINISH_GUARD_S)
        process.ludo_reader.join(timeout=10)
        return list(process.ludo_log)
    out, _ = process.communicate(timeout=FINISH_GUARD_S)
    return [json.loads(line) for line in out.splitlines() if line.startswith("{")]


def run_lobby(args, env=None):
    return finish(start_lobby(args, env))


def messages(log, direction=None, client=None):
    return [r for r in log if "id" in r and (direction is None or r["dir"] == direction)
            and (client is None or r["client"] == client)]


def exit_code(log, client=0):
    codes = [r["code"] for r in log if r.get("event") == "exit" and r["client"] == client]
    return codes[0] if codes else None


def reports(log, client):
    """The probe's reports of what its NetPlay dispatched (id 250, text in hex)."""
    return [bytes.fromhex(r["body"]["hex"]).decode() for r in messages(log, "in", client)
            if r["id"] == 250]


def close_client_window(program="Tabulon.exe"):
    """The player closes the client's window: Wine's taskkill without /f sends its top-level
    windows the close message, as the title bar does."""
    subprocess.run(["wine", "taskkill", "/im", program], env=wine_env(), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def trace_frames(trace_path):
    """How many frames a client's session trace (LUDO_TRACE) shows so far."""
    if not os.path.exists(trace_path):
        return 0
    with open(trace_path) as trace:
        return sum(1 for line in trace if line.split()[2:3] == ["frame"])


def prepare_tabulon_folder():
    """The lobby starts Tabulon in its own build folder. A first start there needs the data
    set beside it to build the libraries; once they exist they are used as they are (the
    build removes them when the data set changes)."""
    build = os.environ["LUDO_BUILD"]
    folder = os.path.join(build, "tabulon", "app")
    if not os.path.exists(os.path.join(folder, "resources.dat")):
        shutil.rmtree(os.path.join(folder, "BuilderData"), ignore_errors=True)
        shutil.copytree(os.path.join(build, "BuilderData"), os.path.join(folder, "BuilderData"))


ROOM_WINDOW = "Ludomira Billiards"  # the render window's title
MIN_ROOM_COLOURS = 1000  # a splash or a cleared frame has a few dozen, the textured room thousands


def client_window_box(name="Ludomira"):
    """The client's render window on the virtual display (left, top, right, bottom), or
    None while no window of that name is shown."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name,
                          "getwindowgeometry"], env=wine_env(), capture_output=True, text=True).stdout
    position = re.search(r"Position: (\d+),(\d+)", out)
    size = re.search(r"Geometry: (\d+)x(\d+)", out)
    if not position or not size:
        return None
    x, y = int(position.group(1)), int(position.group(2))
    return x, y, x + int(size.group(1)), y + int(size.group(2))


def window_shot(path, box):
    """A screenshot of the display cut to box, kept at path."""
    from PIL import Image
    harness = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
    subprocess.run([harness, "shot", os.environ["LUDO_WINE_STATE"], path], check=True,
                   stdout=subprocess.DEVNULL)
    image = Image.open(path).convert("RGB").crop(box)
    image.save(path)
    return image


def colour_count(image):
    # As many slots as pixels: enough for every colour, and far quicker than 1 << 24.
    return len(image.getcolors(image.width * image.height))


def wait_for_room(shot_path, seconds, title=ROOM_WINDOW, min_colours=MIN_ROOM_COLOURS):
    """Screenshots of the window called title, once a second, until one shows the room:
    (box, picture), or (None, None) when the time is up. The last one stays at shot_path."""
    started = time.monotonic()
    while time.monotonic() - started < seconds:
        time.sleep(1)
        box = client_window_box(title)
        if box is None:
            continue
        image = window_shot(shot_path, box)
        if colour_count(image) >= min_colours:
            return box, image
    return None, None


def wait_for_colours(shot_path, min_colours, seconds):
    """Screenshots of the client's window, once a second, until one holds at least
    min_colours colours (a splash or a cleared frame has a few dozen, the textured room
    thousands) or the time is up; the number of colours in the last one. Only the window
    counts: nothing else on the display can make up the colours."""
    colours, started = 0, time.monotonic()
    while time.monotonic() - started < seconds and colours < min_colours:
        time.sleep(1)
        box = client_window_box()
        if box is None:
            continue
        colours = colour_count(window_shot(shot_path, box))
        print(f"{time.monotonic() - started:.1f} s: {colours} colours in the window {box}")
    return colours


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, file=sys.stderr)


def done():
    if failures:
        sys.exit(1)
    print("all checks passed")
