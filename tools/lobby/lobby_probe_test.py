#!/usr/bin/python3
"""The lobby link end to end: the substitute lobby drives clients that run the real
NetPlay (lobby_probe.exe), as a scripted peer with malformed bodies and as a relay
between two players and a watcher."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lobby_run import check, done, exit_code, finish, follow, messages, reports, \
    start_lobby, wait_log, windows_path  # noqa: E402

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

def script_file(text):
    handle = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
    handle.write(text)
    handle.close()
    return windows_path(handle.name)


def relay_reports_arrived(log):
    players = all(f"Move hello {other}" in reports(log, player) and
                  "Draw 17" in reports(log, player)
                  for player, other in ((0, "Brahe"), (1, "Ada")))
    return players and {"Draw 16", "Draw 17"} <= set(reports(log, 2))


def main():
    probe = windows_path(os.path.join(os.environ["LUDO_BUILD"], "tools", "lobby", "lobby_probe.exe"))
    scripted = start_lobby(["--client", probe, "--mode", "1", "--script", script_file(SCRIPT)])
    # The relay's clients end once every report the checks below look for has arrived
    # (the test creates the file); the probes' own lifetime is only a guard.
    relay_done = os.path.join(tempfile.mkdtemp(), "relay_done")
    relay_end = "\n".join(f"when {windows_path(relay_done)} client {n} send 2 u32 0xFFFFFFFF"
                          for n in range(3))
    relayed = follow(start_lobby(["--client", probe, "--client", probe, "--relay", "--watcher",
                                  "--deadline-ms", "150000", "--first", "1",
                                  "--script", script_file(relay_end)]))

    log = finish(scripted)
    check(exit_code(log) == PROBE_EXIT, f"full 32-bit exit code, got {exit_code(log)}")
    check([r["acked"] for r in log if r.get("event") == "ping"] == [True], "ping acknowledged")
    check(all(r["acked"] for r in messages(log, "out")), "every command acknowledged")
    check(reports(log, 0) == ["GameOver 4294967295 7", "Chat Bob: hi", "Draw 17", "Quit"],
          f"dispatched calls: {reports(log, 0)}")
    check(messages(log, "in")[-1]["name"] == "NETID_EXIT_CODE", "exit code is the last message")

    wait_log(relayed, relay_reports_arrived, 120)
    open(relay_done, "w").close()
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


if __name__ == "__main__":
    main()
