#!/usr/bin/python3
"""Tabulon's first start for backgammon, in a folder that holds only the program and
"BuilderData/": it builds the common library "resources.dat" and the backgammon library
"resources8.dat" (not the other board games' "resources2.dat"). Each holds, under the
upper-cased path, every builder resource file whose path does (resources8.dat) or names no
game folder at all (resources.dat) -- not only those the start used -- as a lister
independent of the client reads them, and the trace names each file it added.
A second start without "BuilderData/" finds every resource in the libraries, although it
draws the other stock poster set: a resource missing there would fail the start with its
code (0x4...) and its name in the trace. The backgammon room is on screen. Both sessions
(watching) end when the player closes the window, once frames run, with exit code 0.
The poster sets are chosen (LUDO_POSTER_SET): set 0 on the first start, set 1 on the
second; tabulon_library_kinds_e2e_test runs the other order for every kind.
A start whose builder folder lacks a poster it draws, with no library to find it in,
fails: no frame, exit code 0x40000200 and the poster named in the trace, never a room
with a blank poster.
The room's screenshot is kept in artifacts/ for a person to look at."""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from library_starts import BUILD, COMMON_LIBRARY, builder_resources, check, close_session, \
    game_kinds, library_entries, new_folder, start, trace_lines, wait_for_frames  # noqa: E402
from lobby_run import done, exit_code, finish, wait_for_colours  # noqa: E402

GAME_BACKGAMMON = 10
SHOT = os.path.join(BUILD, "artifacts", "tabulon_backgammon_room.png")
# A splash or a cleared frame has a few dozen colours; the textured room has thousands.
MIN_ROOM_COLOURS = 1000
RESOURCES_FAILED = 0x40000200
MISSING_POSTER = "BuilderData/Textures/Room/poster_1x1_05.jpg"  # shown by set 1

class Libraries:
    """What Tabulon's table of game kinds says of the libraries."""

    def __init__(self):
        kinds = game_kinds()
        self.game_folders = {folder for _, folder, _ in kinds}
        self.backgammon = next(library for kind, _, library in kinds if kind == GAME_BACKGAMMON)


def check_libraries(folder, libraries):
    """Each library holds exactly the builder files that belong to it, and the first
    start's trace names every one it added."""
    game_folders, backgammon_library = libraries.game_folders, libraries.backgammon
    files = builder_resources(folder)
    wanted = {COMMON_LIBRARY: [f for f in files if not any(g in f for g in game_folders)],
              backgammon_library: [f for f in files if "Backgammon" in f]}
    added = trace_lines(os.path.join(folder, "trace_first.txt"), "library")
    for name, paths in wanted.items():
        entries = library_entries(folder, name)
        check(entries is not None, f"{name} built")
        entries = sorted(entries or [])
        check(len(set(entries)) == len(entries), f"{name}: each file once")
        missing = sorted({p.upper() for p in paths} - set(entries))
        strangers = sorted(set(entries) - {p.upper() for p in paths})
        check(missing == [], f"{name}: builder files missing: {missing}")
        check(strangers == [], f"{name}: entries that do not belong there: {strangers}")
        untraced = [e for e in entries if not any(
            line.startswith("library added ") and line.endswith(f"{name} {e}") for line in added)]
        check(untraced == [], f"{name}: entries the trace does not name: {untraced[:5]}")
        print(f"{name}: {len(entries)} resources")
    check(library_entries(folder, "resources2.dat") is None, "no resources2.dat for backgammon")
    check("BUILDERDATA/BACKGAMMON/BACKGAMMON_PUBHALL.FX" in (library_entries(
        folder, backgammon_library) or []), "the backgammon room's effect is in its library")


def library_sizes(folder, libraries):
    return {name: os.path.getsize(os.path.join(folder, name))
            for name in (COMMON_LIBRARY, libraries.backgammon)
            if os.path.exists(os.path.join(folder, name))}


def first_then_second(first_set, second_set, libraries):
    what = f"poster set {first_set} then {second_set}"
    folder = new_folder("tabulon_backgammon_")
    lobby, trace = start(folder, GAME_BACKGAMMON, first_set, "trace_first.txt")
    close_session(lobby, trace, f"{what}, first start")
    check_libraries(folder, libraries)
    sizes = library_sizes(folder, libraries)

    # Second start, with only the libraries: the room must come from them.
    shutil.rmtree(os.path.join(folder, "BuilderData"))
    lobby, trace = start(folder, GAME_BACKGAMMON, second_set, "trace_second.txt")
    os.makedirs(os.path.dirname(SHOT), exist_ok=True)
    # Frames in the trace mean the room is on screen; only then is the picture looked at,
    # however long a loaded machine takes to get there.
    check(wait_for_frames(lobby, trace, 3), f"{what}, second start: frames run")
    colours = wait_for_colours(SHOT, MIN_ROOM_COLOURS, 60)
    check(colours >= MIN_ROOM_COLOURS,
          f"the backgammon room is on screen: {colours} colours in {SHOT}")
    close_session(lobby, trace, f"{what}, second start")
    check(library_sizes(folder, libraries) == sizes, f"{what}: the second start only read the libraries")
    shutil.rmtree(folder, ignore_errors=True)


def missing_everywhere():
    folder = new_folder("tabulon_backgammon_missing_")
    os.remove(os.path.join(folder, MISSING_POSTER))
    lobby, trace = start(folder, GAME_BACKGAMMON, 1, "trace_missing.txt")
    check(not wait_for_frames(lobby, trace, 1), "a poster missing everywhere: no frame drawn")
    code = exit_code(finish(lobby))
    check(code == RESOURCES_FAILED, f"a poster missing everywhere: exit code {code}")
    lines = trace_lines(trace, "resource")
    check(f"resource missing txtr_poster_1x1_05 {MISSING_POSTER}" in lines
          and "resource failed txtr_poster_1x1_05" in lines,
          f"a poster missing everywhere is named in the trace: {lines}")
    shutil.rmtree(folder, ignore_errors=True)


def main():
    first_then_second(0, 1, Libraries())
    missing_everywhere()
    done()


if __name__ == "__main__":
    main()
