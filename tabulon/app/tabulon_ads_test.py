#!/usr/bin/python3
"""Tabulon's ad link end to end: with the lobby's ad-cell list and the ad service running,
the room's twelve ad boards are bound to cells and the statistics at shutdown are {0, then
the seen milliseconds per bound cell}; without the list they are {1}. The ad service is the
real Vendalo with its sample data (cells 1 to 13)."""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import ENV, check, done, messages, run_lobby, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
TABULON = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
SERVICE_DIR = os.path.join(BUILD, "vendalo", "app")
PROBE = os.path.join(BUILD, "vendalo", "probe", "VendaloProbe.exe")
# Six logos and two 4x1 boards take group 3 kind 1; three 2x1 boards and the big one group 2 kind 2.
CELLS = ",".join([f"{n}:3:1" for n in range(1, 9)] + [f"{n}:2:2" for n in range(9, 13)])


# The lobby ends the session after a while, as a closed lobby would.
work = tempfile.mkdtemp()
with open(os.path.join(work, "end_session.txt"), "w") as script:
    script.write("at 2500 send 2 u32 0xFFFFFFFF\n")
END = ["--script", windows_path(os.path.join(work, "end_session.txt"))]


def probe(*args):
    return subprocess.run(["wine", PROBE, *args], env=ENV, capture_output=True, text=True,
                          timeout=60)


def ad_stats(log):
    stats = [r["body"]["words"] for r in messages(log, "in") if r["name"] == "NETID_AD_STATS"]
    return stats[0] if stats else None


log = run_lobby(["--client", TABULON, "--mode", "0"] + END)
check(ad_stats(log) == [1], f"without the list: {ad_stats(log)}")

service = subprocess.Popen(["wine", "Vendalo.exe"], cwd=SERVICE_DIR, env=ENV,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    deadline = time.time() + 60
    while time.time() < deadline and "sharedata_0" not in probe().stdout:
        time.sleep(1)
    log = run_lobby(["--client", TABULON, "--mode", "0", "--ad-cells", CELLS] + END)
    stats = ad_stats(log) or []
    check(len(stats) == 13 and stats[0] == 0, f"with the list and the service: {stats}")
finally:
    probe("quit")
    try:
        service.wait(timeout=30)
    except subprocess.TimeoutExpired:
        service.kill()
done()
