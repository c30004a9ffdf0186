#!/usr/bin/python3
"""Tabulon started by the substitute lobby: the lobby-link failures end at once with their
codes and without a message; a session opens its render window and runs frames until
the lobby ends it (link state 0xFFFFFFFF), without a resignation, then sends the ad
statistics and, last, its exit code 0; a session whose render system cannot start (no
display) skips the loop and reports the resignation (network player only), the ad statistics
and its exit code; an offline session whose window the player closes does the same and
counts the game; the game counter grows as the shutdown rules say (read from outside
with wine reg query)."""
import atexit
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The game counter is a setting that other tests expect at its default: this test grows it
# in a Wine prefix of its own.
HARNESS = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
os.environ["LUDO_WINE_STATE"] = os.path.join(os.environ["LUDO_BUILD"], "wine-env-tabulon")
subprocess.run([HARNESS, "start", os.environ["LUDO_WINE_STATE"]], check=True,
               stdout=subprocess.DEVNULL)
atexit.register(subprocess.run, [HARNESS, "stop", os.environ["LUDO_WINE_STATE"]])

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import ENV, check, close_client_window, done, exit_code, finish, messages, \
    run_lobby, start_lobby, trace_frames, windows_path  # noqa: E402

TABULON = windows_path(os.path.join(os.environ["LUDO_BUILD"], "tabulon", "app", "Tabulon.exe"))
SETTINGS = r"HKLM\Software\Korvane\Ludomira\Settings"


def counter_games():
    out = subprocess.run(["wine", "reg", "query", SETTINGS, "/v", "CounterGames"], env=ENV,
                         capture_output=True, text=True).stdout
    found = re.search(r"CounterGames\s+REG_DWORD\s+0x([0-9a-fA-F]+)", out)
    return int(found.group(1), 16) if found else 0


# Failures of the lobby link, side by side.
failing = {code: start_lobby(["--client", TABULON, option])
           for code, option in ((0x20000001, "--no-key"), (0x20000003, "--no-window"),
                                (0x20000004, "--no-mapping"))}
for code, process in failing.items():
    log = finish(process)
    check(exit_code(log) == code, f"exit code {exit_code(log)} for {code:#x}")
    check(messages(log) == [], f"no message for {code:#x}: {messages(log)}")


# The lobby starts the client in the client's own folder. The room's builder folder there
# lets the first start make the resource libraries.
CLIENT_DIR = os.path.join(os.environ["LUDO_BUILD"], "tabulon", "app")
for library in ("resources.dat", "resources2.dat"):
    if os.path.exists(os.path.join(CLIENT_DIR, library)):
        os.remove(os.path.join(CLIENT_DIR, library))
shutil.rmtree(os.path.join(CLIENT_DIR, "BuilderData"), ignore_errors=True)
shutil.copytree(os.path.join(os.environ["LUDO_BUILD"], "BuilderData"),
                os.path.join(CLIENT_DIR, "BuilderData"))
work = tempfile.mkdtemp()
with open(os.path.join(work, "end_session.txt"), "w") as script:
    # Late enough for the client's receiver window to exist on a loaded machine; while the
    # client is still starting up, the lobby's send waits for it.
    script.write("at 6000 ping\n")
    # A pause and the end of the session together: both are queued and taken one a frame;
    # the end leaves the loop without a resignation. Late enough for the room to have
    # loaded and the frames to run (a few seconds under Wine).
    script.write("at 8000 send 2 u32 1\n")
    script.write("at 8000 send 2 u32 0xFFFFFFFF\n")
END_SCRIPT = windows_path(os.path.join(work, "end_session.txt"))


def lobby_commands(trace_path):
    """(frame, id, first word) of each lobby command the client's trace shows dispatched."""
    found = []
    with open(trace_path) as trace:
        for line in trace:
            words = line.split()
            if words[2:4] == ["lobby", "command"]:
                found.append((int(words[1]), int(words[4]), int(words[8], 16)))
    return found


def session(mode, first, counted):
    before = counter_games()
    trace = os.path.join(work, f"trace_{mode}.txt")
    log = run_lobby(["--client", TABULON, "--mode", str(mode), "--first", str(first),
                     "--script", END_SCRIPT], dict(ENV, LUDO_TRACE=windows_path(trace)))
    # The two commands sent together run in two frames that follow each other, in order.
    commands = lobby_commands(trace)
    check([(c[1], c[2]) for c in commands] == [(2, 1), (2, 0xFFFFFFFF)],
          f"mode {mode}: commands dispatched {commands}")
    if len(commands) == 2:
        check(commands[1][0] == commands[0][0] + 1, f"mode {mode}: frames {commands}")
    received = messages(log, "in")
    names = [r["name"] for r in received]
    code = exit_code(log)
    check(code == 0, f"mode {mode}: exit code {code}")
    check([r["acked"] for r in log if r.get("event") == "ping"] == [True],
          f"mode {mode}: ping acknowledged")
    check(names == ["NETID_AD_STATS", "NETID_EXIT_CODE"], f"mode {mode}: messages {names}")
    if received and names[-1] == "NETID_EXIT_CODE":
        check(received[-1]["body"]["value"] == code, f"mode {mode}: reported code is exit code")
    check(counter_games() == before + counted, f"mode {mode}: CounterGames grew by {counted}")


session(mode=2, first=0, counted=0)  # a watcher never counts
session(mode=1, first=1, counted=0)  # ended by the lobby: no resignation, no game over


def clock_runs_out():
    """A network chess client whose local side moves first with a 5-second clock and does
    nothing: its clock expires once, it reports the other side's win on time, and after the
    lobby's notice and the end of the session its exit code is the last message."""
    with open(os.path.join(work, "clock.txt"), "w") as script:
        script.write("on 138 send 138 u32 1 2 0 0 0\n")   # the lobby's notice of the result
        script.write("on 138 send 2 u32 0xFFFFFFFF\n")     # then the session ends
        script.write("at 30000 send 2 u32 0xFFFFFFFF\n")   # a client that never reports
    log = run_lobby(["--client", TABULON, "--mode", "1", "--first", "0", "--seconds", "5",
                     "--script", windows_path(os.path.join(work, "clock.txt"))])
    received = messages(log, "in")
    names = [r["name"] for r in received]
    check(names == ["NETID_GAME_RESULT", "NETID_AD_STATS", "NETID_EXIT_CODE"],
          f"clock run-out: messages {names}")
    if names and names[0] == "NETID_GAME_RESULT":
        result = received[0]["body"]
        check(result["reason"] == 2 and result["winner"] == 1, f"time out, side 1 wins: {result}")
    if received and names[-1] == "NETID_EXIT_CODE":
        check(received[-1]["body"]["value"] == exit_code(log), "clock run-out: reported code")


clock_runs_out()


def session_without_render(mode, first, counted):
    """Without a display Direct3D cannot start: the loop is skipped and the shutdown runs."""
    before = counter_games()
    headless = {name: value for name, value in ENV.items() if name != "DISPLAY"}
    log = run_lobby(["--client", TABULON, "--mode", str(mode), "--first", str(first)], headless)
    received = messages(log, "in")
    names = [r["name"] for r in received]
    code = exit_code(log)
    check(code is not None and code >> 28 == 1, f"mode {mode}: Direct3D exit code {code}")
    expected = (["NETID_GAME_RESULT"] if mode == 1 else []) + ["NETID_AD_STATS",
                                                                "NETID_EXIT_CODE"]
    check(names == expected, f"mode {mode} without render: messages {names}")
    if received and names[-1] == "NETID_EXIT_CODE":
        check(received[-1]["body"]["value"] == code, f"mode {mode}: reported code is exit code")
    if mode == 1 and received:
        result = received[0]["body"]
        check(result["reason"] == 1 and result["winner"] == (1 | first << 31),
              f"resignation seat-coded: {result}")
    check(counter_games() == before + counted, f"mode {mode}: CounterGames grew by {counted}")


session_without_render(mode=2, first=0, counted=0)  # a watcher neither resigns nor counts
session_without_render(mode=1, first=1, counted=1)  # the resignation ends the game: counted
session_without_render(mode=0, first=0, counted=1)  # offline always counts


def offline_closed_by_player():
    """An offline session whose window the player closes runs the shutdown: it counts the
    game, reports the ad statistics and, last, its exit code 0."""
    before = counter_games()
    trace = os.path.join(work, "trace_offline.txt")
    lobby = start_lobby(["--client", TABULON, "--mode", "0", "--deadline-ms", "150000"],
                        dict(ENV, LUDO_TRACE=windows_path(trace)))
    started = time.monotonic()
    while time.monotonic() - started < 120 and trace_frames(trace) < 10:
        time.sleep(0.5)
    check(trace_frames(trace) >= 10, "offline session: frames run")
    close_client_window()
    log = finish(lobby)
    names = [r["name"] for r in messages(log, "in")]
    check(exit_code(log) == 0, f"offline close: exit code {exit_code(log)}")
    check(names == ["NETID_AD_STATS", "NETID_EXIT_CODE"], f"offline close: messages {names}")
    check(counter_games() == before + 1, "offline close: CounterGames grew by 1")


offline_closed_by_player()
check(all(os.path.exists(os.path.join(CLIENT_DIR, library))
          for library in ("resources.dat", "resources2.dat")), "the resource libraries were built")
shutil.rmtree(work, ignore_errors=True)
done()
