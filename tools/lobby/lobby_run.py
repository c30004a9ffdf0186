"""Runs the substitute lobby under the test run's Wine environment and reads its log.

Used by the end-to-end tests: each returns the lobby's JSON lines as dictionaries."""
import json
import os
import re
import shutil
import subprocess
import sys
import time


def wine_env():
    harness = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
    out = subprocess.run([harness, "env", os.environ["LUDO_WINE_STATE"]], check=True,
                         capture_output=True, text=True).stdout
    env = dict(os.environ)
    for line in out.splitlines():
        name, _, value = line.removeprefix("export ").partition("=")
        env[name] = value.strip("'")
    return env


ENV = wine_env()


def windows_path(path):
    return subprocess.run(["winepath", "-w", path], env=ENV, check=True, capture_output=True,
                          text=True).stdout.strip()


SETTINGS = r"HKLM\Software\Korvane\Ludomira\Settings"


_low_memory_reset = []


def reset_low_memory():
    """A client starts in low-memory mode while D3DLowMemory is 1 or more, and there a
    missing resource only shows in the trace; a start that failed in this prefix may have
    left it set. A test's first start_lobby writes 0 (once: a Wine program is slow to
    start, and no test sets it)."""
    if not _low_memory_reset:
        subprocess.run(["wine", "reg", "add", SETTINGS, "/v", "D3DLowMemory", "/t", "REG_DWORD",
                        "/d", "0", "/f"], env=ENV, check=True, capture_output=True)
        _low_memory_reset.append(True)


def start_lobby(args, env=None):
    reset_low_memory()
    lobby = os.path.join(os.environ["LUDO_BUILD"], "tools", "lobby", "lobby.exe")
    return subprocess.Popen(["wine", lobby] + args, env=env or ENV, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)


def finish(process):
    out, _ = process.communicate(timeout=90)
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
    subprocess.run(["wine", "taskkill", "/im", program], env=ENV, stdout=subprocess.DEVNULL,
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


def client_window_box(name="Ludomira"):
    """The client's render window on the virtual display (left, top, right, bottom), or
    None while no window of that name is shown."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name,
                          "getwindowgeometry"], env=ENV, capture_output=True, text=True).stdout
    position = re.search(r"Position: (\d+),(\d+)", out)
    size = re.search(r"Geometry: (\d+)x(\d+)", out)
    if not position or not size:
        return None
    x, y = int(position.group(1)), int(position.group(2))
    return x, y, x + int(size.group(1)), y + int(size.group(2))


def wait_for_colours(shot_path, min_colours, seconds):
    """Screenshots of the client's window, once a second, until one holds at least
    min_colours colours (a splash or a cleared frame has a few dozen, the textured room
    thousands) or the time is up; the number of colours in the last one. Only the window
    counts: nothing else on the display can make up the colours."""
    from PIL import Image
    harness = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
    colours, started = 0, time.monotonic()
    while time.monotonic() - started < seconds and colours < min_colours:
        time.sleep(1)
        box = client_window_box()
        if box is None:
            continue
        subprocess.run([harness, "shot", os.environ["LUDO_WINE_STATE"], shot_path], check=True,
                       stdout=subprocess.DEVNULL)
        image = Image.open(shot_path).convert("RGB").crop(box)
        image.save(shot_path)
        colours = len(image.getcolors(image.width * image.height))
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
