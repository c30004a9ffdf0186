#!/usr/bin/python3
"""An offline Tabulon session started by the substitute lobby shows the pub hall: a
screenshot taken while it runs holds the room's many colours, not the clear colour or the
start-up splash; closing its window then ends the session as a player's close does: the
ad statistics, then the exit code 0 as the last message. The screenshot is kept in
artifacts/ for a person to look at."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import check, close_client_window, done, exit_code, finish, messages, \
    prepare_tabulon_folder, start_lobby, wait_for_colours, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
TABULON = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
SHOT = os.path.join(BUILD, "artifacts", "tabulon_room.png")
# A splash or a cleared frame has a few dozen colours; the textured room has thousands.
MIN_ROOM_COLOURS = 1000

prepare_tabulon_folder()
os.makedirs(os.path.dirname(SHOT), exist_ok=True)

# A first start builds the libraries, which on a loaded machine takes a while; the deadline
# only stops a client that never shows the room.
lobby = start_lobby(["--client", TABULON, "--mode", "0", "--deadline-ms", "150000"])
colours = wait_for_colours(SHOT, MIN_ROOM_COLOURS, 120)
check(colours >= MIN_ROOM_COLOURS, f"the room is on screen: {colours} colours in {SHOT}")
close_client_window()
log = finish(lobby)
names = [r["name"] for r in messages(log, "in")]
check(exit_code(log) == 0, f"closing the window ends the session: exit code {exit_code(log)}")
check(names == ["NETID_AD_STATS", "NETID_EXIT_CODE"], f"messages at the close: {names}")
done()
