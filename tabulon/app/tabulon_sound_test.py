#!/usr/bin/python3
"""Tabulon's first start in its folder without "sounds.dat" builds the sound library from
"BuilderData/Sounds/": 18 resources whose sizes equal the wave files, as a lister independent
of the client reads them, and one "> Add to sound library:" line per wave in the debugger
output, in the order of the sound ids. Sound then starts with all 18 sounds (the trace says
so) and the session ends normally when the player closes the window."""
import os
import subprocess
import sys
import time

BUILD = os.environ["LUDO_BUILD"]
TOOLS = os.environ["LUDO_TOOLS"]
sys.path.insert(0, os.path.join(TOOLS, "lobby"))
sys.path.insert(0, os.path.join(os.path.dirname(TOOLS), "engine", "sound"))
from lobby_run import wine_env, check, close_client_window, done, exit_code, finish, \
    prepare_tabulon_folder  # noqa: E402
from sound_probe_run import SOUNDS, library_sizes, read_text, wave_sizes, windows_path  # noqa: E402

# Only stops a client that never runs: the first start in the folder builds the resource
# libraries too, which on a loaded machine takes a while.
DEADLINE_MS = 150000

def main():
    # The client's own build folder, as the other sessions use it (its resource libraries are
    # built on the first start there), without "sounds.dat".
    prepare_tabulon_folder()
    folder = os.path.join(BUILD, "tabulon", "app")
    trace = os.path.join(folder, "sound_test_trace.txt")  # a trace appends: start afresh
    debugger = os.path.join(folder, "sound_test_debugger.txt")
    for name in ("sounds.dat", trace, debugger):
        if os.path.exists(os.path.join(folder, name)):
            os.remove(os.path.join(folder, name))

    # The debugger output is Wine's "debugstr" channel, written to the processes' stderr.
    with open(debugger, "w") as err:
        lobby = subprocess.Popen(
            ["wine", os.path.join(BUILD, "tools", "lobby", "lobby.exe"), "--client",
             windows_path(os.path.join(folder, "Tabulon.exe")), "--mode", "0",
             "--deadline-ms", str(DEADLINE_MS)],
            env=dict(wine_env(), LUDO_TRACE=windows_path(trace), WINEDEBUG="-all,+debugstr"),
            stdout=subprocess.PIPE, stderr=err, text=True)
        # Sound starts once the render window and the device exist, before the first frame.
        started = time.monotonic()
        while time.monotonic() - started < DEADLINE_MS / 1000 - 10 and \
                "sound on" not in read_text(trace) and "sound off" not in read_text(trace):
            time.sleep(0.5)
        close_client_window()
        log = finish(lobby)
    check(exit_code(log) == 0, f"the session ends normally: exit code {exit_code(log)}")

    sizes = library_sizes(folder)
    check(sizes == wave_sizes(), f"sounds.dat holds the 18 waves under their ids: {sizes}")
    added = [line.split("> Add to sound library:", 1)[1].split("\\n", 1)[0]
             for line in read_text(debugger).splitlines() if "> Add to sound library:" in line]
    check(added == [name + ".wav" for name, _ in SOUNDS], f"debugger output: {added}")
    check("sound on: 18 sounds" in read_text(trace),
          "sound starts with the 18 sounds: " + "".join(read_text(trace).splitlines(True)[-12:]))
    done()


if __name__ == "__main__":
    main()
