#!/usr/bin/python3
"""An offline Tabulon session started by the substitute lobby shows the pub hall: a
screenshot taken while it runs holds the room's many colours, not the clear colour or the
start-up splash, and the client is still running when the lobby's deadline ends it (an
offline session ends only through the interface's exit window, which is not there yet).
The screenshot is kept in artifacts/ for a person to look at."""
import os
import shutil
import subprocess
import sys
import time

from PIL import Image

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import check, done, exit_code, finish, start_lobby, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
HARNESS = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
TABULON = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
CLIENT_DIR = os.path.join(BUILD, "tabulon", "app")
SHOT = os.path.join(BUILD, "artifacts", "tabulon_room.png")
# A splash or a cleared frame has a few dozen colours; the textured room has thousands.
MIN_ROOM_COLOURS = 1000

if not os.path.exists(os.path.join(CLIENT_DIR, "resources.dat")):
    shutil.rmtree(os.path.join(CLIENT_DIR, "BuilderData"), ignore_errors=True)
    shutil.copytree(os.path.join(BUILD, "BuilderData"), os.path.join(CLIENT_DIR, "BuilderData"))
os.makedirs(os.path.dirname(SHOT), exist_ok=True)
# The lobby terminates a client still running at its deadline with this code.
TERMINATED_AT_DEADLINE = 0xDEAD

lobby = start_lobby(["--client", TABULON, "--mode", "0", "--deadline-ms", "25000"])
colours = 0
started = time.monotonic()
while time.monotonic() - started < 16 and colours < MIN_ROOM_COLOURS:
    time.sleep(1)
    subprocess.run([HARNESS, "shot", os.environ["LUDO_WINE_STATE"], SHOT], check=True,
                   stdout=subprocess.DEVNULL)
    colours = len(Image.open(SHOT).convert("RGB").getcolors(1 << 24))
    print(f"{time.monotonic() - started:.1f} s: {colours} colours")
check(colours >= MIN_ROOM_COLOURS, f"the room is on screen: {colours} colours in {SHOT}")
log = finish(lobby)
check(exit_code(log) == TERMINATED_AT_DEADLINE,
      f"the session ran until the deadline: exit code {exit_code(log)}")
done()
