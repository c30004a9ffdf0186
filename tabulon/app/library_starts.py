"""Starts of Tabulon in a folder of its own, as on a player's machine: the program, the
resource libraries it built there, and the builder folder while a test leaves it. Shared
by the end-to-end tests of the resource libraries."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

BUILD = os.environ["LUDO_BUILD"]
TOOLS = os.environ["LUDO_TOOLS"]
sys.path.insert(0, os.path.join(TOOLS, "lobby"))
sys.path.insert(0, os.path.join(os.path.dirname(TOOLS), "engine", "render"))
from lobby_run import wine_env, check, close_client_window, exit_code, finish, messages, \
    start_lobby, trace_frames, windows_path  # noqa: E402
from list_library_resources import resource_names  # noqa: E402

# Only stops a client that never runs: a first start, which builds the libraries, took
# up to two minutes to its first frame on a heavily loaded machine.
DEADLINE_MS = 240000
COMMON_LIBRARY = "resources.dat"
# The builder folder's files that no resource library holds: the sounds (they have a
# library of their own), the library templates and the data build's stamps.
NOT_RESOURCES = ("Sounds/", "resources_empty.dat")


def game_kinds():
    """Tabulon's table of game kinds, as the client has it: (kind, game folder, library)."""
    program = os.path.join(BUILD, "tabulon", "app", "tabulon_game_kinds.exe")
    out = subprocess.run(["wine", program], env=wine_env(), check=True, capture_output=True,
                         text=True).stdout
    return [(int(kind), folder, library) for kind, folder, library in
            (line.split() for line in out.splitlines() if line.strip())]


def new_folder(prefix):
    """A folder with only the program and the builder folder."""
    folder = tempfile.mkdtemp(prefix=prefix)
    shutil.copy(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"), folder)
    shutil.copytree(os.path.join(BUILD, "BuilderData"), os.path.join(folder, "BuilderData"))
    return folder


def builder_resources(folder):
    """The builder folder's resource files, as paths below the folder ("BuilderData/...")."""
    files = []
    for root, _, names in os.walk(os.path.join(folder, "BuilderData")):
        for name in names:
            path = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
            below = path.removeprefix("BuilderData/")
            if not name.startswith(".") and not below.startswith(NOT_RESOURCES):
                files.append(path)
    return sorted(files)


def library_entries(folder, name):
    """The entry names of a library in the folder, read without the client; None when the
    folder has no such library."""
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return resource_names(f.read())


def start(folder, kind, poster_set, trace_name, mode=2):
    """A session of the kind (watching by default) with the stock poster set chosen and
    the session trace on."""
    trace = os.path.join(folder, trace_name)
    env = dict(wine_env(), LUDO_TRACE=windows_path(trace), LUDO_POSTER_SET=str(poster_set))
    lobby = start_lobby(["--client", windows_path(os.path.join(folder, "Tabulon.exe")),
                         "--game", str(kind), "--mode", str(mode),
                         "--deadline-ms", str(DEADLINE_MS)], env)
    return lobby, trace


def trace_lines(trace, word):
    """The texts of the trace's lines that begin with the word ("resource", "library")."""
    if not os.path.exists(trace):
        return []
    with open(trace) as lines:
        return [line.split(None, 2)[2].strip() for line in lines
                if line.split(None, 3)[2:3] == [word]]


def wait_for_frames(lobby, trace, frames):
    """Waits until the trace shows the frames or the session ended; whether they ran."""
    started = time.monotonic()
    while time.monotonic() - started < DEADLINE_MS / 1000 - 10 and lobby.poll() is None \
            and trace_frames(trace) < frames:
        time.sleep(0.2)
    return trace_frames(trace) >= frames


def close_session(lobby, trace, what, frames=10):
    """Once frames run, the player closes the window; the session ends cleanly (ad
    statistics, then exit code 0) and no resource failed or was excused on the way."""
    check(wait_for_frames(lobby, trace, frames), f"{what}: frames run")
    close_client_window()
    log = finish(lobby)
    code = exit_code(log)
    trouble = [line for line in trace_lines(trace, "resource")
               if line.startswith(("resource failed", "resource missing", "resource excused"))]
    check(code == 0, f"{what}: exit code {code} {trouble}")
    check(trouble == [], f"{what}: resources failed or excused: {trouble}")
    names = [r["name"] for r in messages(log, "in")]
    check(names == ["NETID_AD_STATS", "NETID_EXIT_CODE"], f"{what}: messages {names}")
