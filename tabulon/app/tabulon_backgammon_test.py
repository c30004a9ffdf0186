#!/usr/bin/python3
"""Tabulon's first start for backgammon, in a folder that holds only the program and
"BuilderData/": it builds the common library "resources.dat" and the backgammon library
"resources8.dat" (not the other board games' "resources2.dat"), each holding, under the
upper-cased path, exactly those builder files whose path does (resources8.dat) or does not
(resources.dat) name the "Backgammon" folder, as a lister independent of the client reads
them. A second start without "BuilderData/" finds every resource in the libraries: a
resource missing there would fail and leave its error code (0x40000100) as the exit code;
the backgammon room is on screen. Both sessions, ended by the lobby, report exit code 0.
The room's screenshot is kept in artifacts/ for a person to look at."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

BUILD = os.environ["LUDO_BUILD"]
TOOLS = os.environ["LUDO_TOOLS"]
sys.path.insert(0, os.path.join(TOOLS, "lobby"))
sys.path.insert(0, os.path.join(os.path.dirname(TOOLS), "engine", "render"))
from lobby_run import check, done, exit_code, finish, messages, start_lobby, \
    windows_path  # noqa: E402
from list_library_resources import resource_names  # noqa: E402

HARNESS = os.path.join(TOOLS, "wine", "harness")
GAME_BACKGAMMON = 10
SHOT = os.path.join(BUILD, "artifacts", "tabulon_backgammon_room.png")
# A splash or a cleared frame has a few dozen colours; the textured room has thousands.
MIN_ROOM_COLOURS = 1000
# The first start loads some two hundred resources from their sources and writes them
# into the libraries: on a loaded machine that can take longer than the lobby's usual
# minute.
FIRST_START_DEADLINE_MS = 150000
# The second start ends when the room has had time to appear on a loaded machine.
SECOND_START_END_MS = 25000

folder = tempfile.mkdtemp(prefix="tabulon_backgammon_")
shutil.copy(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"), folder)
shutil.copytree(os.path.join(BUILD, "BuilderData"), os.path.join(folder, "BuilderData"))
TABULON = windows_path(os.path.join(folder, "Tabulon.exe"))
builder_files = {os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
                 for root, _, names in os.walk(os.path.join(folder, "BuilderData"))
                 for name in names}


def script(name, *end_ms):
    """A lobby script that ends the session (link state 0xFFFFFFFF) at the first of the
    times at which the client takes the command. While the client builds its libraries its
    window does not answer, and the lobby's send gives up after a few seconds: the command
    is sent again later; a client that has ended meanwhile takes no more."""
    path = os.path.join(folder, name)
    with open(path, "w") as out:
        for ms in end_ms:
            out.write(f"at {ms} send 2 u32 0xFFFFFFFF\n")
    return windows_path(path)


def session_ended_cleanly(log, what):
    ends = [r["acked"] for r in messages(log, "out") if r["id"] == 2]
    check(True in ends, f"{what}: the end of the session taken ({ends})")
    code = exit_code(log)
    check(code == 0, f"{what}: exit code {code}")
    received = messages(log, "in")
    names = [r["name"] for r in received]
    check(names == ["NETID_AD_STATS", "NETID_EXIT_CODE"], f"{what}: messages {names}")
    if received and names[-1] == "NETID_EXIT_CODE":
        check(received[-1]["body"]["value"] == 0, f"{what}: reported code")


def library(name):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return resource_names(f.read())


# First start, watching: the libraries are built while the room loads.
first = start_lobby(["--client", TABULON, "--game", str(GAME_BACKGAMMON), "--mode", "2",
                     "--deadline-ms", str(FIRST_START_DEADLINE_MS),
                     "--script", script("end_first.txt", 8000, 20000, 40000, 70000, 100000, 130000)])
out, _ = first.communicate(timeout=FIRST_START_DEADLINE_MS / 1000 + 30)
log = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
session_ended_cleanly(log, "first start")
common, backgammon = library("resources.dat"), library("resources8.dat")
check(common is not None and backgammon is not None, "resources.dat and resources8.dat built")
check(library("resources2.dat") is None, "no resources2.dat for backgammon")
by_name = {path.upper(): path for path in builder_files}
for name, entries, in_backgammon in (("resources.dat", common, False),
                                     ("resources8.dat", backgammon, True)):
    entries = entries or []
    check(entries != [], f"{name} holds resources")
    strangers = [e for e in entries if e not in by_name]
    check(strangers == [], f"{name}: names that are no builder file in capitals: {strangers}")
    misplaced = [e for e in entries if e in by_name and ("Backgammon" in by_name[e]) != in_backgammon]
    check(misplaced == [], f"{name}: files of the other library: {misplaced}")
    check(len(set(entries)) == len(entries), f"{name}: each file once")
check("BUILDERDATA/BACKGAMMON/BACKGAMMON_PUBHALL.FX" in (backgammon or []),
      "the backgammon room's effect is in resources8.dat")
for name, entries in (("resources.dat", common), ("resources8.dat", backgammon)):
    print(f"{name}: {len(entries or [])} resources", *(entries or [])[:8], "...", sep="\n  ")
sizes = {name: os.path.getsize(os.path.join(folder, name))
         for name in ("resources.dat", "resources8.dat") if os.path.exists(os.path.join(folder, name))}

# Second start, a network game, with only the libraries: the room must come from them.
shutil.rmtree(os.path.join(folder, "BuilderData"))
os.makedirs(os.path.dirname(SHOT), exist_ok=True)
lobby = start_lobby(["--client", TABULON, "--game", str(GAME_BACKGAMMON), "--mode", "1",
                     "--first", "1", "--script", script("end_second.txt", SECOND_START_END_MS)])
colours = 0
started = time.monotonic()
while time.monotonic() - started < SECOND_START_END_MS / 1000 - 3 and colours < MIN_ROOM_COLOURS:
    time.sleep(1)
    subprocess.run([HARNESS, "shot", os.environ["LUDO_WINE_STATE"], SHOT], check=True,
                   stdout=subprocess.DEVNULL)
    colours = len(Image.open(SHOT).convert("RGB").getcolors(1 << 24))
    print(f"{time.monotonic() - started:.1f} s: {colours} colours")
check(colours >= MIN_ROOM_COLOURS, f"the backgammon room is on screen: {colours} colours in {SHOT}")
session_ended_cleanly(finish(lobby), "second start")
check(sizes == {name: os.path.getsize(os.path.join(folder, name)) for name in sizes},
      "the second start only read the libraries")
shutil.rmtree(folder, ignore_errors=True)
done()
