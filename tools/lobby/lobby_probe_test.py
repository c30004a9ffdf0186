#!/usr/bin/python3
"""The lobby link end to end: the substitute lobby drives clients that run the real
NetPlay (lobby_probe.exe), as a scripted peer with malformed bodies and as a relay
between two players and a watcher."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lobby_run import check, done, exit_code, messages, reports, run_lobby, start_lobby, \
    finish, windows_path  # noqa: E402

PROBE = windows_path(os.path.join(os.environ["LUDO_BUILD"], "tools", "lobby", "lobby_probe.exe"))
PROBE_EXIT = 0xC0DE0001

SCRIPT = r"""
at 200 ping
at 200 nodesc
# malformed bodies: a 16-byte result, a 3-byte state, chat without its second NUL,
# a short new game; each followed by a well-formed command
at 300 send 138 hex 00000000 07000000 00000000 00000000
at 400 send 143 hex 100000
at 500 send 136 text "Bob\0hi"
at 600 send 4 hex 00000000
at 700 send 136 text "Bob\0hi\0"
at 800 send 143 u32 0x80000010
at 1000 send 2 u32 0xFFFFFFFF
"""

# Each client ends a few seconds after its window appeared, time enough for the other
# clients, started one after another, to greet it.
RELAY_END = "\n".join(f"at 4000 client {n} send 2 u32 0xFFFFFFFF" for n in range(3))


def script_file(text):
    handle = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
    handle.write(text)
    handle.close()
    return windows_path(handle.name)


scripted = start_lobby(["--client", PROBE, "--mode", "1", "--script", script_file(SCRIPT)])
relayed = start_lobby(["--client", PROBE, "--client", PROBE, "--relay", "--watcher",
                       "--first", "1", "--script", script_file(RELAY_END)])

log = finish(scripted)
check(exit_code(log) == PROBE_EXIT, f"full 32-bit exit code, got {exit_code(log)}")
check([r["acked"] for r in log if r.get("event") == "ping"] == [True], "ping acknowledged")
check(all(r["acked"] for r in messages(log, "out")), "every command acknowledged")
check(reports(log, 0) == ["GameOver 4294967295 7", "Chat Bob: hi", "Draw 17", "Quit"],
      f"dispatched calls: {reports(log, 0)}")
check(messages(log, "in")[-1]["name"] == "NETID_EXIT_CODE", "exit code is the last message")

log = finish(relayed)
check([exit_code(log, n) for n in range(3)] == [PROBE_EXIT] * 3, "three clients ended")
for player, other_name in ((0, "Brahe"), (1, "Ada")):
    got = reports(log, player)
    check(f"Move hello {other_name}" in got, f"player {player} got the record: {got}")
    check("Draw 17" in got, f"player {player} decoded the other's own offer as 17: {got}")
watcher = reports(log, 2)
check(sorted(r for r in watcher if r.startswith("Draw")) == ["Draw 16", "Draw 17"],
      f"watcher numbers the sides as player 0: {watcher}")
check(not [r for r in messages(log, "out", 2) if r["name"] == "NETID_GAME_RESULT"],
      "nothing but forwarded records and offers reached the watcher")
done()
