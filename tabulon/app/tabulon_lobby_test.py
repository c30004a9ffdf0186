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

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import SETTINGS, check, close_client_window, done, exit_code, failures, finish, \
    messages, run_lobby, start_lobby, trace_frames, windows_path, wine_env  # noqa: E402

HARNESS = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
# Guards only: every session ends on what its client shows (frames in its trace, the
# lobby's commands, a closed window). A first start builds the libraries, and on a small
# machine with every core busy one start has taken minutes.
FRAMES_WAIT_S = 400
DEADLINE_MS = "420000"
# The lobby starts the client in the client's own folder.
CLIENT_DIR = os.path.join(os.environ["LUDO_BUILD"], "tabulon", "app")


def counter_games():
    out = subprocess.run(["wine", "reg", "query", SETTINGS, "/v", "CounterGames"], env=wine_env(),
                         capture_output=True, text=True).stdout
    found = re.search(r"CounterGames\s+REG_DWORD\s+0x([0-9a-fA-F]+)", out)
    return int(found.group(1), 16) if found else 0


class Run:
    """The client's Windows path and this run's work folder."""

    def __init__(self):
        self.tabulon = windows_path(os.path.join(CLIENT_DIR, "Tabulon.exe"))
        self.work = tempfile.mkdtemp()

    def end_script(self, flag):
        """Once the test creates flag (the client's trace shows its frames running): a
        ping, then a pause and the end of the session together. Both are queued and taken
        one a frame; the end leaves the loop without a resignation."""
        path = os.path.join(self.work, os.path.basename(flag) + ".txt")
        when = f"when {windows_path(flag)}"
        with open(path, "w") as script:
            script.write(f"{when} ping\n{when} send 2 u32 1\n{when} send 2 u32 0xFFFFFFFF\n")
        return windows_path(path)


def link_failures(run):
    """Failures of the lobby link, side by side."""
    failing = {code: start_lobby(["--client", run.tabulon, option])
               for code, option in ((0x20000001, "--no-key"), (0x20000003, "--no-window"),
                                    (0x20000004, "--no-mapping"))}
    for code, process in failing.items():
        log = finish(process)
        check(exit_code(log) == code, f"exit code {exit_code(log)} for {code:#x}")
        check(messages(log) == [], f"no message for {code:#x}: {messages(log)}")


def fresh_builder_folder():
    """The room's builder folder in the client's folder lets the first start make the
    resource libraries."""
    for library in ("resources.dat", "resources2.dat"):
        if os.path.exists(os.path.join(CLIENT_DIR, library)):
            os.remove(os.path.join(CLIENT_DIR, library))
    shutil.rmtree(os.path.join(CLIENT_DIR, "BuilderData"), ignore_errors=True)
    shutil.copytree(os.path.join(os.environ["LUDO_BUILD"], "BuilderData"),
                    os.path.join(CLIENT_DIR, "BuilderData"))


def lobby_commands(trace_path, what="command"):
    """(frame, id, first word) of each lobby command the client's trace shows dispatched;
    with what="received", (frame, id) of each as it arrived."""
    found = []
    with open(trace_path) as trace:
        for line in trace:
            words = line.split()
            if words[2:4] == ["lobby", what]:
                found.append((int(words[1]), int(words[4])) + ((int(words[8], 16),)
                                                                 if what == "command" else ()))
    return found


def one_a_frame(commands, arrived):
    """Each command ran in the first frame after both its arrival and the command before
    it: one a frame, none held back. The lobby sends them one after the other, so on a
    loaded machine a frame may run between two arrivals. A command that arrived while a
    frame ran (a send of the client's own takes in the lobby's) may run in that frame."""
    ran_before = None
    for (frame, _, _), (came, _) in zip(commands, arrived):
        earliest = came if ran_before is None else max(came, ran_before + 1)
        latest = came + 1 if ran_before is None else max(came + 1, ran_before + 1)
        if not earliest <= frame <= latest:
            return False
        ran_before = frame
    return True


def session(run, mode, first, counted):
    before = counter_games()
    trace = os.path.join(run.work, f"trace_{mode}.txt")
    flag = os.path.join(run.work, f"frames_{mode}")
    lobby = start_lobby(["--client", run.tabulon, "--mode", str(mode), "--first", str(first),
                         "--script", run.end_script(flag), "--deadline-ms", DEADLINE_MS],
                        dict(wine_env(), LUDO_TRACE=windows_path(trace)))
    started = time.monotonic()
    while time.monotonic() - started < FRAMES_WAIT_S and trace_frames(trace) < 10 and \
            lobby.poll() is None:
        time.sleep(0.5)
    check(trace_frames(trace) >= 10, f"mode {mode}: frames run")
    open(flag, "w").close()
    log = finish(lobby)
    # The two commands sent together run in order, one a frame, each as soon as it can.
    commands, arrived = lobby_commands(trace), lobby_commands(trace, "received")
    check([(c[1], c[2]) for c in commands] == [(2, 1), (2, 0xFFFFFFFF)],
          f"mode {mode}: commands dispatched {commands}")
    check([a[1] for a in arrived] == [2, 2], f"mode {mode}: commands arrived {arrived}")
    if len(commands) == 2 and len(arrived) == 2:
        check(one_a_frame(commands, arrived), f"mode {mode}: frames {commands}, arrived {arrived}")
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


def clock_runs_out(run):
    """A network chess client whose local side moves first with a 5-second clock and does
    nothing: its clock expires once, it reports the other side's win on time, and after the
    lobby's notice and the end of the session its exit code is the last message."""
    with open(os.path.join(run.work, "clock.txt"), "w") as script:
        script.write("on 138 send 138 u32 1 2 0 0 0\n")   # the lobby's notice of the result
        script.write("on 138 send 2 u32 0xFFFFFFFF\n")     # then the session ends
    # A client that never reports is ended by the lobby's deadline.
    log = run_lobby(["--client", run.tabulon, "--mode", "1", "--first", "0", "--seconds", "5",
                     "--deadline-ms", DEADLINE_MS,
                     "--script", windows_path(os.path.join(run.work, "clock.txt"))])
    received = messages(log, "in")
    names = [r["name"] for r in received]
    check(names == ["NETID_GAME_RESULT", "NETID_AD_STATS", "NETID_EXIT_CODE"],
          f"clock run-out: messages {names}")
    if names and names[0] == "NETID_GAME_RESULT":
        result = received[0]["body"]
        check(result["reason"] == 2 and result["winner"] == 1, f"time out, side 1 wins: {result}")
    if received and names[-1] == "NETID_EXIT_CODE":
        check(received[-1]["body"]["value"] == exit_code(log), "clock run-out: reported code")


def server_gone():
    """Waits until the prefix's Wine server has ended. Wine's desktop process takes its
    graphics driver from the environment of the program that started it, and every program
    that starts while it lives draws through it: a windowed client that joins a desktop
    made without a display gets no Direct3D, and a display-less one that joins a windowed
    desktop could draw. When the last program ends, the server stops the desktop in its own
    time, and a program that starts meanwhile (a registry query on a loaded machine) keeps
    it, so the sessions with and without a display each start a server of their own."""
    subprocess.run(["wineserver", "-w"], env=wine_env(), check=True)


def session_without_render(run, mode, first, counted):
    """Without a display Direct3D cannot start: the loop is skipped and the shutdown runs."""
    before = counter_games()
    headless = {name: value for name, value in wine_env().items() if name != "DISPLAY"}
    server_gone()
    log = run_lobby(["--client", run.tabulon, "--mode", str(mode), "--first", str(first),
                     "--deadline-ms", DEADLINE_MS], headless)
    server_gone()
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


def offline_closed_by_player(run):
    """An offline session whose window the player closes runs the shutdown: it counts the
    game, reports the ad statistics and, last, its exit code 0."""
    before = counter_games()
    trace = os.path.join(run.work, "trace_offline.txt")
    lobby = start_lobby(["--client", run.tabulon, "--mode", "0", "--deadline-ms", DEADLINE_MS],
                        dict(wine_env(), LUDO_TRACE=windows_path(trace)))
    started = time.monotonic()
    while time.monotonic() - started < FRAMES_WAIT_S and trace_frames(trace) < 10 and \
            lobby.poll() is None:
        time.sleep(0.5)
    check(trace_frames(trace) >= 10, "offline session: frames run")
    close_client_window()
    log = finish(lobby)
    names = [r["name"] for r in messages(log, "in")]
    check(exit_code(log) == 0, f"offline close: exit code {exit_code(log)}")
    check(names == ["NETID_AD_STATS", "NETID_EXIT_CODE"], f"offline close: messages {names}")
    check(counter_games() == before + 1, "offline close: CounterGames grew by 1")



def main():
    # The game counter is a setting that other tests expect at its default: this test grows
    # it in a Wine prefix of its own.
    os.environ["LUDO_WINE_STATE"] = os.path.join(os.environ["LUDO_BUILD"], "wine-env-tabulon")
    subprocess.run([HARNESS, "start", os.environ["LUDO_WINE_STATE"]], check=True,
                   stdout=subprocess.DEVNULL)
    atexit.register(subprocess.run, [HARNESS, "stop", os.environ["LUDO_WINE_STATE"]])
    run = Run()
    link_failures(run)
    fresh_builder_folder()
    session(run, mode=2, first=0, counted=0)  # a watcher never counts
    session(run, mode=1, first=1, counted=0)  # ended by the lobby: no resignation, no game over
    clock_runs_out(run)
    session_without_render(run, mode=2, first=0, counted=0)  # a watcher neither resigns nor counts
    session_without_render(run, mode=1, first=1, counted=1)  # the resignation ends the game: counted
    session_without_render(run, mode=0, first=0, counted=1)  # offline always counts
    offline_closed_by_player(run)
    check(all(os.path.exists(os.path.join(CLIENT_DIR, library))
              for library in ("resources.dat", "resources2.dat")), "the resource libraries were built")
    # A failed run keeps its traces.
    if failures:
        print("traces kept in", run.work)
    else:
        shutil.rmtree(run.work, ignore_errors=True)
    done()


if __name__ == "__main__":
    main()
