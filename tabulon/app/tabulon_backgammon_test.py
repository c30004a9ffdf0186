#!/usr/bin/python3
"""Tabulon's first start for backgammon, in a folder that holds only the program and
"BuilderData/": it builds the common library "resources.dat" and the backgammon library
"resources8.dat" (not the other board games' "resources2.dat"), each holding, under the
upper-cased path, exactly those builder files whose path does (resources8.dat) or does not
(resources.dat) name the "Backgammon" folder, as a lister independent of the client reads
them. A second start without "BuilderData/" finds every resource in the libraries: a
resource missing there would fail and leave its error code (0x40000100) as the exit code;
the backgammon room is on screen. Both sessions (watching) end when the player closes the
window, once the trace shows frames running, and report exit code 0.
The room's screenshot is kept in artifacts/ for a person to look at."""
import os
import shutil
import sys
import tempfile
import time

BUILD = os.environ["LUDO_BUILD"]
TOOLS = os.environ["LUDO_TOOLS"]
sys.path.insert(0, os.path.join(TOOLS, "lobby"))
sys.path.insert(0, os.path.join(os.path.dirname(TOOLS), "engine", "render"))
from lobby_run import ENV, check, close_client_window, done, exit_code, finish, messages, \
    start_lobby, trace_frames, wait_for_colours, windows_path  # noqa: E402
from list_library_resources import resource_names  # noqa: E402

GAME_BACKGAMMON = 10
SHOT = os.path.join(BUILD, "artifacts", "tabulon_backgammon_room.png")
# A splash or a cleared frame has a few dozen colours; the textured room has thousands.
MIN_ROOM_COLOURS = 1000
# Only stops a client that never runs: a first start, which builds the libraries, takes a
# while on a loaded machine.
DEADLINE_MS = 150000

folder = tempfile.mkdtemp(prefix="tabulon_backgammon_")
shutil.copy(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"), folder)
shutil.copytree(os.path.join(BUILD, "BuilderData"), os.path.join(folder, "BuilderData"))
TABULON = windows_path(os.path.join(folder, "Tabulon.exe"))
builder_files = {os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
                 for root, _, names in os.walk(os.path.join(folder, "BuilderData"))
                 for name in names}


def start_session(trace_name):
    """A watching backgammon session with the session trace on."""
    trace = os.path.join(folder, trace_name)
    lobby = start_lobby(["--client", TABULON, "--game", str(GAME_BACKGAMMON), "--mode", "2",
                         "--deadline-ms", str(DEADLINE_MS)],
                        dict(ENV, LUDO_TRACE=windows_path(trace)))
    return lobby, trace


def close_session(lobby, trace, what):
    """Once frames run, the player closes the window; the session ends cleanly: ad
    statistics, then exit code 0."""
    started = time.monotonic()
    while time.monotonic() - started < DEADLINE_MS / 1000 - 10 and trace_frames(trace) < 10:
        time.sleep(0.5)
    check(trace_frames(trace) >= 10, f"{what}: frames run")
    close_client_window()
    log = finish(lobby)
    code = exit_code(log)
    with open(trace) as lines:
        failed = [line.split(None, 2)[2].strip() for line in lines if " resource failed " in line]
    check(code == 0, f"{what}: exit code {code} {failed}")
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
first, first_trace = start_session("trace_first.txt")
close_session(first, first_trace, "first start")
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
lobby, second_trace = start_session("trace_second.txt")
colours = wait_for_colours(SHOT, MIN_ROOM_COLOURS, 60)
check(colours >= MIN_ROOM_COLOURS, f"the backgammon room is on screen: {colours} colours in {SHOT}")
close_session(lobby, second_trace, "second start")
check(sizes == {name: os.path.getsize(os.path.join(folder, name)) for name in sizes},
      "the second start only read the libraries")
shutil.rmtree(folder, ignore_errors=True)
done()
