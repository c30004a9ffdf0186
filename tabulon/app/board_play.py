"""Playing a grid game of a running Tabulon with real clicks, for the end-to-end tests.

Where each cell lies on screen follows from the camera's starting orbit (the same numbers
the client computes); before every click the cursor rests on the cell until the client's
session trace names that cell ("cell X Y"), so a wrong guess fails clearly instead of
clicking elsewhere. A click is held until the trace shows the frame that saw the button
(a "mouse" line with the game action, 4), since on a loaded machine frames are slow."""
import math
import os
import subprocess
import time

HARNESS = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
GAME_ACTION = 4  # the action mask of mouse action 2, the select button
MIN_ROOM_COLOURS = 1000  # a splash or a cleared frame has a few dozen

# The starting orbit of the grid games: the eye above the far side of the table at a
# distance of 0.7 between the nearest and farthest, looking at a point 100 above the
# board centre, with a vertical field of view of pi / 6.2.
FOV = math.pi / 6.2


def _sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def _dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def _cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def _norm(a):
    length = math.sqrt(_dot(a, a))
    return [v / length for v in a]


class BoardScreen:
    """Screen pixels of the cells of a board with the given geometry."""

    def __init__(self, box, centre=800.0, extent=2200.0, cell=200.0, offset=100.0):
        self.box, self.cell, self.offset = box, cell, offset
        start_eye = [centre, -1000.0 + 5220.0, math.hypot(8000, 8000) * 0.8]
        forward = _norm(_sub([centre, 0.0, centre], start_eye))
        pitch = -math.atan2(forward[1], math.hypot(forward[0], forward[2]))
        yaw = math.atan2(forward[0], forward[2])
        nearest = 0.51 * math.hypot(extent, extent)
        distance = nearest + 0.7 * (5000.0 - nearest)
        d = [math.cos(pitch) * math.sin(yaw), -math.sin(pitch), math.cos(pitch) * math.cos(yaw)]
        self.target = [centre, 100.0, centre]
        self.eye = [self.target[i] - d[i] * distance for i in range(3)]
        self.z_axis = _norm(_sub(self.target, self.eye))
        self.x_axis = _norm(_cross([0.0, 1.0, 0.0], self.z_axis))
        self.y_axis = _cross(self.z_axis, self.x_axis)

    def point(self, x, y, z=0.0):
        left, top, right, bottom = self.box
        width, height = right - left, bottom - top
        p = _sub([x, y, z], self.eye)
        vx, vy, vz = _dot(self.x_axis, p), _dot(self.y_axis, p), _dot(self.z_axis, p)
        p22 = 1 / math.tan(FOV / 2)
        p11 = p22 / (width / height)
        sx = (vx * p11 / vz + 1) / 2 * width
        sy = (1 - vy * p22 / vz) / 2 * height
        return left + int(round(sx)), top + int(round(sy))

    def cell_point(self, column, row):
        return self.point(self.cell * column + self.offset, 0.0, self.cell * row + self.offset)


class TraceReader:
    """The lines the client's session trace gained since the last look."""

    def __init__(self, path):
        self.path, self.offset = path, 0
        self.lines = []

    def poll(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path) as trace:
            trace.seek(self.offset)
            text = trace.read()
        complete = text[:text.rfind("\n") + 1]
        self.offset += len(complete.encode())
        new = [line.split() for line in complete.splitlines()]
        self.lines += new
        return new

    def wait_for(self, test, seconds):
        """The first new line (as words) for which test holds, or None after the time."""
        started = time.monotonic()
        while time.monotonic() - started < seconds:
            for words in self.poll():
                if test(words[2:]):
                    return words[2:]
            time.sleep(0.05)
        return None

    def last_cell(self):
        cells = [w[3:5] for w in self.lines if w[2:3] == ["cell"]]
        return tuple(map(int, cells[-1])) if cells else None


class Player:
    def __init__(self, env, screen, trace):
        self.env, self.screen, self.trace = env, screen, trace
        self.window = None

    def use_window(self, wid, box):
        """Plays in this window (one of several clients on the display)."""
        self.window, self.screen = wid, BoardScreen(box)
        self.raise_window()

    def raise_window(self):
        """Brings the window to the top and gives it the input focus; Wine makes it the
        active window then, whose frames read the mouse."""
        if self.window:
            self.xdotool("windowraise", self.window, "windowfocus", self.window)
            time.sleep(0.5)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def hover(self, column, row, seconds=30):
        """Rests the cursor on the cell until the client picks it; False if it never does."""
        x, y = self.screen.cell_point(column, row)
        self.xdotool("mousemove", x, y)
        self.trace.poll()
        if self.trace.last_cell() == (column, row):
            return True
        return self.trace.wait_for(lambda w: w[:1] == ["cell"] and tuple(map(int, w[1:3])) ==
                                   (column, row), seconds) is not None

    def click(self, column, row, seconds=30):
        if not self.hover(column, row, seconds):
            return False
        self.xdotool("mousedown", 1)
        seen = self.trace.wait_for(lambda w: w[:1] == ["mouse"] and int(w[1]) & GAME_ACTION,
                                   seconds)
        self.xdotool("mouseup", 1)
        # The release is seen by the next frame that runs.
        self.trace.wait_for(lambda w: w[:1] == ["frame"], seconds)
        self.trace.wait_for(lambda w: w[:1] == ["frame"], seconds)
        return seen is not None

    def move(self, source, target, ply, seconds=60):
        """Clicks the piece and its target; the first position line from the ply on, or
        None. (A promotion chosen at once closes its ply in the frame of the move's.)"""
        if not (self.click(*source) and self.click(*target)):
            return None

        def reached(w):
            return w[:1] == ["position"] and int(w[1]) >= ply
        found = [line[2:] for line in self.trace.lines if reached(line[2:])]
        words = found[0] if found else self.trace.wait_for(reached, seconds)
        return words[2:] if words else None


def shot(path, box):
    from PIL import Image
    subprocess.run([HARNESS, "shot", os.environ["LUDO_WINE_STATE"], path], check=True,
                   stdout=subprocess.DEVNULL)
    image = Image.open(path).convert("RGB").crop(box)
    image.save(path)
    return image


def window_box(env):
    """The render window's client area on screen (left, top, right, bottom)."""
    def xdotool(*args):
        return subprocess.run(["xdotool", *map(str, args)], env=env, check=True,
                              capture_output=True, text=True).stdout
    wid = xdotool("search", "--name", "Ludomira Billiards").split()[0]
    info = dict(line.strip().split(": ", 1) for line in xdotool("getwindowgeometry", wid)
                .splitlines()[1:])
    x, y = map(int, info["Position"].split()[0].split(","))
    w, h = map(int, info["Geometry"].split("x"))
    return x, y, x + w, y + h


def window_boxes(env):
    """(id, box) of every render window on the display."""
    def xdotool(*args):
        return subprocess.run(["xdotool", *map(str, args)], env=env, check=False,
                              capture_output=True, text=True).stdout
    boxes = []
    for wid in xdotool("search", "--name", "Ludomira Billiards").split():
        info = dict(line.strip().split(": ", 1) for line in xdotool("getwindowgeometry", wid)
                    .splitlines()[1:] if ": " in line)
        if "Position" not in info:
            continue
        x, y = map(int, info["Position"].split()[0].split(","))
        w, h = map(int, info["Geometry"].split("x"))
        boxes.append((wid, (x, y, x + w, y + h)))
    return boxes


def wait_for_room(path, seconds=150):
    """The window's box once its picture shows the room, or None after the time."""
    from PIL import Image
    from lobby_run import ENV
    started = time.monotonic()
    while time.monotonic() - started < seconds:
        time.sleep(1)
        try:
            box = window_box(ENV)
        except (subprocess.CalledProcessError, IndexError, ValueError):
            continue
        subprocess.run([HARNESS, "shot", os.environ["LUDO_WINE_STATE"], path], check=True,
                       stdout=subprocess.DEVNULL)
        image = Image.open(path).convert("RGB").crop(box)
        if len(image.getcolors(image.width * image.height)) >= MIN_ROOM_COLOURS:
            return box
    return None
