#!/usr/bin/python3
"""An offline Tabulon session started by the substitute lobby shows the pub hall: a
screenshot taken while it runs holds the room's many colours, not the clear colour or the
start-up splash; closing its window then ends the session as a player's close does: the
ad statistics, then the exit code 0 as the last message. The screenshot is kept in
artifacts/ for a person to look at.

While the room is drawn, the client's main thread stays on one processor (its frame timer
reads the performance counter) and the software rasteriser's render threads run on every
processor of the process: a device made on the pinned thread would draw on one core."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import check, close_client_window, done, exit_code, finish, messages, \
    prepare_tabulon_folder, start_lobby, wait_for_colours, windows_path, wine_env  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
SHOT = os.path.join(BUILD, "artifacts", "tabulon_room.png")
# A splash or a cleared frame has a few dozen colours; the textured room has thousands.
MIN_ROOM_COLOURS = 1000


# The rasteriser of Mesa's software driver names its threads so; it starts none on one core.
RENDER_THREAD = "llvmpipe-"


def cpu_list(text):
    """The processors of a Cpus_allowed_list such as "0-3,6"."""
    cpus = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cpus.update(range(int(first), int(last or first) + 1))
    return cpus


def client_threads(marker):
    """{thread id: (name, processors allowed)} of the Tabulon process whose environment holds
    marker, and the process id; ({}, None) when there is none."""
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as comm:
                if comm.read().strip() != "Tabulon.exe":
                    continue
            with open(f"/proc/{pid}/environ", "rb") as env:
                if marker.encode() not in env.read():
                    continue
            threads = {}
            for tid in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{tid}/comm") as comm, \
                        open(f"/proc/{pid}/task/{tid}/status") as status:
                    allowed = [line.split()[1] for line in status
                               if line.startswith("Cpus_allowed_list:")][0]
                    threads[tid] = (comm.read().strip(), cpu_list(allowed))
            return threads, pid
        except (FileNotFoundError, ProcessLookupError, PermissionError):
            continue
    return {}, None


def check_threads(marker):
    threads, pid = client_threads(marker)
    check(pid is not None, "the client's process is found by its environment")
    if pid is None:
        return
    cpus = os.sched_getaffinity(0)
    main_cpus = threads[pid][1]
    check(main_cpus == {min(cpus)},
          f"the main thread is pinned to processor {min(cpus)}: {main_cpus}")
    if len(cpus) < 2:
        return
    render = [allowed for name, allowed in threads.values() if name.startswith(RENDER_THREAD)]
    check(len(render) >= 2 and all(allowed == cpus for allowed in render),
          f"{len(render)} render threads, each on all {len(cpus)} processors: {render}")


def main():
    tabulon = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
    prepare_tabulon_folder()
    os.makedirs(os.path.dirname(SHOT), exist_ok=True)
    marker = f"room-test-{os.getpid()}"
    # A first start builds the libraries, which on a loaded machine takes a while; the
    # deadline only stops a client that never shows the room.
    lobby = start_lobby(["--client", tabulon, "--mode", "0", "--deadline-ms", "150000"],
                        dict(wine_env(), LUDO_THREAD_MARK=marker))
    colours = wait_for_colours(SHOT, MIN_ROOM_COLOURS, 120)
    check(colours >= MIN_ROOM_COLOURS, f"the room is on screen: {colours} colours in {SHOT}")
    check_threads(marker)
    close_client_window()
    log = finish(lobby)
    names = [r["name"] for r in messages(log, "in")]
    check(exit_code(log) == 0, f"closing the window ends the session: exit code {exit_code(log)}")
    check(names == ["NETID_AD_STATS", "NETID_EXIT_CODE"], f"messages at the close: {names}")
    done()


if __name__ == "__main__":
    main()
