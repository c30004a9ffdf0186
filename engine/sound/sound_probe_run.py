"""Runs sound_probe.exe under the test run's Wine in a folder of its own and reads what it
left: its report line, its trace and the sound library, as the sound tests need them."""
import os
import shutil
import subprocess
import sys
import tempfile

BUILD = os.environ["LUDO_BUILD"]
TOOLS = os.environ["LUDO_TOOLS"]
sys.path.insert(0, os.path.join(TOOLS, "lobby"))
sys.path.insert(0, os.path.join(os.path.dirname(TOOLS), "engine", "render"))
sys.path.insert(0, os.path.join(TOOLS, "databuild", "soundgen"))
from build_sounds import SOUNDS  # noqa: E402
from list_library_resources import resource_entries  # noqa: E402
from lobby_run import wine_env  # noqa: E402

PROBE = os.path.join(BUILD, "engine", "sound", "sound_probe.exe")
WAVES = os.path.join(BUILD, "BuilderData", "Sounds")
SETTINGS_KEY = r"HKLM\Software\Korvane\Ludomira\Settings"


def probe_folder(prefix):
    """A folder holding only the builder folder's sounds: no "sounds.dat" yet."""
    folder = tempfile.mkdtemp(prefix=prefix)
    shutil.copytree(WAVES, os.path.join(folder, "BuilderData", "Sounds"))
    return folder


def windows_path(path):
    """Wine's drive Z: is the Unix root; asking winepath would start a Wine process."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def start_probe(folder, args, trace_name, env=None):
    trace = os.path.join(folder, trace_name)
    env = dict(env or wine_env(), LUDO_TRACE=windows_path(trace))
    process = subprocess.Popen(["wine", PROBE] + args, cwd=folder, env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return process, trace


def finish_probe(process):
    """The exit code and the report's numbers: {"sounds": n, "available": 0|1, "playing": 0|1}."""
    out, _ = process.communicate(timeout=60)
    words = out.split()
    report = {words[i]: int(words[i + 1]) for i in range(0, len(words) - 1, 2)
              if words[i + 1].isdigit()}
    return process.returncode, report


def read_text(path):
    if not os.path.exists(path):
        return ""
    with open(path) as f:
        return f.read()


def library_sizes(folder):
    """Resource id -> size of "sounds.dat" as a lister independent of the client reads it."""
    path = os.path.join(folder, "sounds.dat")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return dict(resource_entries(f.read()))


def wave_sizes():
    """Resource id -> size of the wave file the library must hold under it: the data build's
    sounds in the order of their ids."""
    return {i + 1: os.path.getsize(os.path.join(WAVES, name + ".wav"))
            for i, (name, _) in enumerate(SOUNDS)}


def set_sounds_setting(value):
    subprocess.run(["wine", "reg", "add", SETTINGS_KEY, "/v", "IsSounds", "/t", "REG_DWORD",
                    "/d", str(value), "/f"], env=wine_env(), check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
