#!/usr/bin/python3
"""The fixture of the tests that start Tabulon in its own build folder side by side: it
builds the folder's libraries once, before any of them starts. A first start writes the
libraries while it runs; a second client reading them meanwhile could see them half
written, so the first starts happen here, alone in the folder (CTest gives this run every
slot of the folder), for each library the shared tests use: the board games' and
backgammon's. Starts nothing when the libraries are there."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import check, close_client_window, done, finish, follow, prepare_tabulon_folder, \
    start_lobby, trace_frames, wait_log, windows_path, wine_env  # noqa: E402

FOLDER = os.path.join(os.environ["LUDO_BUILD"], "tabulon", "app")
# The game kind whose first start builds each library (chess for the board games).
KINDS = {"resources2.dat": 5, "resources8.dat": 10}
COMMON = ("resources.dat", "sounds.dat")
# A first start on a loaded machine takes a while; the deadline only ends a client that
# never draws.
DEADLINE_MS = 240000


def first_start(kind):
    trace = os.path.join(FOLDER, f"first_start_{kind}_trace.txt")
    if os.path.exists(trace):
        os.remove(trace)
    lobby = follow(start_lobby(["--client", windows_path(os.path.join(FOLDER, "Tabulon.exe")),
                                "--mode", "0", "--game", str(kind),
                                "--deadline-ms", str(DEADLINE_MS)],
                               dict(wine_env(), LUDO_TRACE=windows_path(trace))))
    # Frames run once the libraries are built and read.
    drawn = wait_log(lobby, lambda _: trace_frames(trace) >= 3, DEADLINE_MS / 1000)
    check(drawn, f"kind {kind}: the first start draws frames")
    close_client_window()
    finish(lobby)
    os.remove(trace)


def main():
    prepare_tabulon_folder()
    for library, kind in KINDS.items():
        missing = [n for n in (library, *COMMON) if not os.path.exists(os.path.join(FOLDER, n))]
        if missing:
            print(f"first start of kind {kind} builds {missing}")
            started = time.monotonic()
            first_start(kind)
            print(f"kind {kind}: {time.monotonic() - started:.0f} s")
    for name in (*KINDS, *COMMON):
        check(os.path.exists(os.path.join(FOLDER, name)), f"{name} is built")
    done()


if __name__ == "__main__":
    main()
