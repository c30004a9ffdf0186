"""Playing a grid game of a running Tabulon with real clicks, for the end-to-end tests.

Where each cell lies on screen follows from the orbit the camera takes up where the fly-in
lands (the same numbers the client computes); no cell is picked before it lands; before every click the cursor rests on the cell until the client's
session trace names that cell ("cell X Y"), so a wrong guess fails clearly instead of
clicking elsewhere. A click is held until the trace shows the frame that saw the button
(a "mouse" line with the game action, 4), since on a loaded machine frames are slow."""
import glob
import math
import os
import subprocess
import time

HARNESS = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
GAME_ACTION = 4  # the action mask of mouse action 2, the select button
CELL = 16  # the interface's windows are laid out in cells of 16 pixels

# The orbit of the grid games once the fly-in has landed: at a distance of 0.7 between the
# nearest and farthest, looking at a point 100 above the board centre with the landing's
# pitch, from the seat of the side that moves first (yaw 0 when this client's side does,
# the far side otherwise), with a vertical field of view of pi / 6.2.
FOV = math.pi / 6.2
LANDING_PITCH = 0.6
LANDING_YAW = {True: 0.0, False: 3.1415}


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

    def __init__(self, box, centre=800.0, extent=2200.0, cell=200.0, offset=100.0,
                 moves_first=True):
        self.box, self.cell, self.offset = box, cell, offset
        pitch, yaw = LANDING_PITCH, LANDING_YAW[moves_first]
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

    def open_window(self):
        """The game window the client traced as open last ("window <id>"; 0 for none)."""
        ids = [int(w[3]) for w in self.lines if w[2:3] == ["window"]]
        return ids[-1] if ids else None

    def wait_window(self, window_id, seconds):
        """True once the client's open window is window_id, whatever read the line first."""
        started = time.monotonic()
        while time.monotonic() - started < seconds:
            self.poll()
            if self.open_window() == window_id:
                return True
            time.sleep(0.05)
        return False

    def wait_closed(self, window_id, seconds):
        """True once the client's open window is no longer window_id: closed, or another in
        its place, since a promotion that mates or an answer that ends the game opens the
        game-over window at once, often between two looks at the trace."""
        started = time.monotonic()
        while time.monotonic() - started < seconds:
            self.poll()
            if self.open_window() != window_id:
                return True
            time.sleep(0.05)
        return False

    def wait_button(self, button, seconds):
        """True once the client's last "buttons" line lists the control button: a button
        takes a press only while it shows (not while the camera still flies in)."""
        started = time.monotonic()
        while time.monotonic() - started < seconds:
            self.poll()
            shown = [w[3:] for w in self.lines if w[2:3] == ["buttons"]]
            if shown and str(button) in shown[-1]:
                return True
            time.sleep(0.05)
        return False

    def wait_drawn(self, count=2, seconds=60):
        """True once the client has drawn count frames since the call."""
        self.poll()
        mark = len(self.lines)
        started = time.monotonic()
        while time.monotonic() - started < seconds:
            self.poll()
            if sum(1 for w in self.lines[mark:] if w[2:3] == ["drawn"]) >= count:
                return True
            time.sleep(0.05)
        return False

    def last_cell(self):
        cells = [w[3:5] for w in self.lines if w[2:3] == ["cell"]]
        return tuple(map(int, cells[-1])) if cells else None


class Player:
    def __init__(self, env, screen, trace, moves_first=True):
        self.env, self.screen, self.trace = env, screen, trace
        self.moves_first = moves_first  # whose seat this client's camera lands at
        self.window = None

    def use_window(self, wid, box):
        """Plays in this window (one of several clients on the display), raised."""
        self.window, self.screen = wid, BoardScreen(box, moves_first=self.moves_first)
        return self.raise_window()

    def raise_window(self, seconds=60):
        """Brings the window to the top and gives it the input focus, and returns once its
        client has drawn two frames since, so the window shows whole (False if it never
        does). Without a window manager the focus alone does not make a Wine window the
        active one, whose frames read the mouse: the first click on it does, and a click
        is held until a frame has seen it."""
        if not self.window:
            return True
        self.xdotool("windowraise", self.window, "windowfocus", self.window)
        # Wine takes the raise and the focus in its own time, and nothing the client traces
        # shows when: a click that comes before them can land in the other window. Half a
        # second is what the relay games were measured to need; then two frames more.
        time.sleep(0.5)
        return self.trace.wait_drawn(2, seconds)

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


WND_PROMOTION = 15


def choose_promotion(player, box, piece):
    """Clicks a piece (0 queen, 1 rook, 2 bishop, 3 knight) in the promotion window once the
    client's trace says it is open; False when it never opens. The window is 22 x 10 cells
    of 16 pixels in the middle of the screen, its 64-pixel buttons 70 pixels apart from 36
    pixels in, 10 pixels below its middle."""
    if not player.trace.wait_window(WND_PROMOTION, 60):
        return False
    left, top, right, bottom = box
    x = left + (right - left - 22 * 16) // 2 + 36 + 70 * piece + 32
    y = top + (bottom - top) // 2 + 10
    player.raise_window()
    player.xdotool("mousemove", x, y)
    player.xdotool("mousedown", 1)
    player.xdotool("mouseup", 1)
    return player.trace.wait_closed(WND_PROMOTION, 30)


def shot(path, box):
    from PIL import Image
    subprocess.run([HARNESS, "shot", os.environ["LUDO_WINE_STATE"], path], check=True,
                   stdout=subprocess.DEVNULL)
    image = Image.open(path).convert("RGB").crop(box)
    image.save(path)
    return image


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



def wait_for_clients(trace_pattern, env, seconds=400):
    """Two clients of one game, each tracing to trace_pattern with its process id in place
    of "{pid}": their traces by seat colour (white first) and the two window boxes, once
    both draw the room and have traced their seats; (None, None) when the time is up."""
    started = time.monotonic()
    while time.monotonic() - started < seconds:
        time.sleep(1)
        seats = {}
        for path in glob.glob(trace_pattern.replace("{pid}", "*")):
            with open(path) as trace:
                for line in trace:
                    words = line.split()
                    if words[2:3] == ["seat"]:
                        seats[int(words[3])] = path
        boxes = window_boxes(env)
        if len(seats) == 2 and len(boxes) == 2:
            return [seats[2], seats[1]], boxes
    return None, None


def windows_of(players, boxes, seconds=300):
    """The (id, box) pair of each player's window, in the players' order, or None. The two
    windows lie on top of each other and each client reads the cursor wherever it is, so a
    hover tells nothing; a press on the left edge of the raised window, where only the room
    shows, reaches only its own client, whose frame traces the button ("mouse"). Both
    clients are at the table first: a press during the fly-in would cut it short."""
    traces = [player.trace for player in players]
    started = time.monotonic()
    while not all(any(w[2:4] == ["play", "starts"] for w in t.lines) for t in traces):
        if time.monotonic() - started > seconds:
            return None
        for trace in traces:
            trace.poll()
        time.sleep(0.2)
    (wid, box), other = boxes[0], boxes[1]
    marks = [len(trace.lines) for trace in traces]

    def pressed(index):
        traces[index].poll()
        return any(w[2:3] == ["mouse"] for w in traces[index].lines[marks[index]:])
    players[0].xdotool("windowraise", wid, "mousemove", box[0] + 15, (box[1] + box[3]) // 2,
                       "mousedown", 1)
    owner = None
    while owner is None and time.monotonic() - started < seconds + 30:
        owner = next((i for i in range(len(traces)) if pressed(i)), None)
        time.sleep(0.05)
    players[0].xdotool("mouseup", 1)
    if owner is None:
        return None
    for trace in traces:  # the release is seen by the next frames
        trace.wait_drawn(2, 30)
    return [(wid, box), other] if owner == 0 else [other, (wid, box)]


def wait_window_drawn(trace, window_id, seconds=90):
    """True once the client's open window is window_id and two frames showing it were drawn."""
    if not trace.wait_window(window_id, seconds):
        return False
    for _ in range(2):
        trace.wait_for(lambda w: w[:1] == ["drawn"], 30)
    return True


def click(player, x, y):
    """A click at (x, y) in the player's window, raised first."""
    player.raise_window()
    player.xdotool("mousemove", x, y)
    player.xdotool("mousedown", 1)
    player.xdotool("mouseup", 1)


def centred_window(box, cols, rows):
    """The left top pixel of an interface window of cols x rows cells centred in box."""
    left, top, right, bottom = box
    return left + (right - left - CELL * cols) // 2, top + (bottom - top - CELL * rows) // 2


def offer_answer_button(box, accept):
    """An answer window to an offer (a draw or a double): the accepting button, else the
    other one. Its explanation reaches 304 pixels down: the window is 19 cells tall."""
    x, y = centred_window(box, 19, 19)
    return x + CELL * 19 // 2, y + (110 if accept else 150) + CELL


def menu_offer_button(box):
    """The offer in a small offer menu (14 x 11 cells, its first button 60 pixels down)."""
    x, y = centred_window(box, 14, 11)
    return x + CELL * 7, y + 60 + CELL


def control_button(box, right, top, size=32):
    """The middle of a control button laid out from the window's right top corner."""
    return box[2] - right - size // 2, box[1] + top + size // 2
