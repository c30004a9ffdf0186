#!/usr/bin/python3
"""Tabulon started by the substitute lobby: the lobby-link failures end at once with their
codes and without a message; a session whose render system cannot start reports the
resignation (network player only), the ad statistics and, last, its exit code; the game
counter grows as the shutdown rules say (read from outside with wine reg query)."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import ENV, check, done, exit_code, messages, run_lobby, start_lobby, finish, \
    windows_path  # noqa: E402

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


def session(mode, first, counted):
    before = counter_games()
    log = run_lobby(["--client", TABULON, "--mode", str(mode), "--first", str(first)])
    received = messages(log, "in")
    names = [r["name"] for r in received]
    code = exit_code(log)
    check(code is not None and code >> 28 == 1, f"mode {mode}: device-group exit code {code}")
    expected = (["NETID_GAME_RESULT"] if mode == 1 else []) + ["NETID_AD_STATS",
                                                                "NETID_EXIT_CODE"]
    check(names == expected, f"mode {mode}: messages {names}")
    if received and names[-1] == "NETID_EXIT_CODE":
        check(received[-1]["body"]["value"] == code, f"mode {mode}: reported code is exit code")
    if mode == 1 and received:
        result = received[0]["body"]
        check(result["reason"] == 1 and result["winner"] == (1 | first << 31),
              f"resignation seat-coded: {result}")
    check(counter_games() == before + counted, f"mode {mode}: CounterGames grew by {counted}")


session(mode=2, first=0, counted=0)  # a watcher neither resigns nor counts
session(mode=1, first=1, counted=1)  # the resignation ends the game, which counts
session(mode=0, first=0, counted=1)  # offline always counts
done()
