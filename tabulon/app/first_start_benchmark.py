#!/usr/bin/python3
"""First-start benchmark: Tabulon started by the substitute lobby in a folder that holds
only the program and "BuilderData/", so it builds "resources.dat" and "resources2.dat"
before its first frame. Prints, from the session trace, when the first frame came and how
much of that time the library updates took. Prints only; timings are never asserted.
    LUDO_BUILD=build/windows LUDO_TOOLS=tools LUDO_WINE_STATE=build/windows/wine-env \\
        /usr/bin/python3 tabulon/app/first_start_benchmark.py"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

BUILD = os.environ["LUDO_BUILD"]
TOOLS = os.environ["LUDO_TOOLS"]
DEADLINE_MS = 300000

sys.path.insert(0, os.path.join(TOOLS, "lobby"))
from lobby_run import close_client_window, finish, start_lobby, windows_path, wine_env  # noqa: E402


def main():
    # Before the Wine environment is first asked for: the display is named once Xvfb runs.
    subprocess.run([os.path.join(TOOLS, "wine", "harness"), "start", os.environ["LUDO_WINE_STATE"]],
                   check=True, stdout=subprocess.DEVNULL)
    folder = tempfile.mkdtemp(prefix="tabulon_first_start_")
    try:
        shutil.copy(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"), folder)
        shutil.copytree(os.path.join(BUILD, "BuilderData"), os.path.join(folder, "BuilderData"))
        trace = os.path.join(folder, "trace.txt")
        env = dict(wine_env(), LUDO_TRACE=windows_path(trace))
        lobby = start_lobby(["--client", windows_path(os.path.join(folder, "Tabulon.exe")),
                             "--mode", "0", "--deadline-ms", str(DEADLINE_MS)], env)
        started = time.monotonic()
        while time.monotonic() - started < DEADLINE_MS / 1000 and lobby.poll() is None:
            if os.path.exists(trace) and " frame\n" in open(trace).read():
                break
            time.sleep(0.2)
        close_client_window()
        finish(lobby)
        # "<us> <frame> library update <file> <entries> <ms> ms <written|failed>"
        first_frame_us, updates, update_ms, entries = None, 0, 0, 0
        with open(trace) as lines:
            for line in lines:
                fields = line.split()
                if fields[2:3] == ["frame"] and first_frame_us is None:
                    first_frame_us = int(fields[0])
                elif fields[2:4] == ["library", "update"]:
                    updates, entries, update_ms = updates + 1, entries + int(fields[5]), \
                        update_ms + int(fields[6])
        first = f"{first_frame_us / 1000:.0f} ms" if first_frame_us is not None else "never"
        print(f"first start: first frame at {first}; {updates} library updates "
              f"({entries} entries) took {update_ms} ms")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
