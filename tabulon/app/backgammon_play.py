"""Playing backgammon in a running Tabulon with the mouse, for the end-to-end tests.

The client's session trace says where the dice and points show ("bg screen": die 0, die 1,
then the first slot of points 0 .. 25, as thousandths of the window) and, once nothing
moves after a ply, what a player may act on ("bg rest PLY DICE POINT>TARGET...": DICE is 1
when a click on the dice throws them or ends the turn, then each point whose checkers may
move with the point a click sends one to).
Every action is aimed with them and waits for the "bg pick" line that names what lies
under the cursor, so a wrong aim fails clearly instead of clicking elsewhere."""
import re
import subprocess
import time

GAME_ACTION = 4  # the action mask of the select button


def checkers(position):
    """Checkers of each colour in a position string ("w24-2,...:b... 31")."""
    return [sum(int(n) for n in re.findall(r"-(\d+)", part))
            for part in position.split(" ")[0].split(":")]


def same_position(a, b):
    """The same checkers and dice, whatever order each colour's points are written in."""
    def parts(text):
        points, _, dice = text.lower().partition(" ")
        return [(colour[:1], sorted(colour[1:].split(","))) for colour in points.split(":")], dice
    return parts(a) == parts(b)


class Rest:
    def __init__(self, words):
        self.ply, self.dice = int(words[2]), words[3] == "1"
        self.targets = dict(tuple(map(int, w.split(">"))) for w in words[4:])
        self.points = list(self.targets)

    def can_act(self):
        return self.dice or bool(self.points)


class Table:
    """One client's table: its trace, its window box and the mouse on its display."""

    def __init__(self, trace, box, env, window=None):
        self.trace, self.box, self.env, self.window = trace, box, env, window
        self.miss = ""

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, capture_output=True)

    def raise_window(self):
        """Brings a window of several on the display to the top with the input focus; Wine
        makes it the active window on the first click. Returns once the client has drawn
        two frames since (False if it never does)."""
        if not self.window:
            return True
        self.xdotool("windowraise", self.window, "windowfocus", self.window)
        return self.trace.wait_drawn()

    def latest(self, *words):
        found = [w[2:] for w in self.trace.lines if w[2:2 + len(words)] == list(words)]
        return found[-1] if found else None

    def rest(self):
        words = self.latest("bg", "rest")
        return Rest(words) if words else None

    def wait_rest(self, after_ply=-1, seconds=120, can_act=True):
        """The client at rest after a ply later than after_ply, with something to act on
        unless can_act is False (the 2 s pause of a turn with no move passes by itself);
        None when it never is."""
        def ready(rest):
            return rest.ply > after_ply and (rest.can_act() or not can_act)
        self.trace.poll()
        rest = self.rest()
        if rest and ready(rest):
            return rest
        words = self.trace.wait_for(lambda w: w[:2] == ["bg", "rest"] and ready(Rest(w)), seconds)
        return Rest(words) if words else None

    def position(self):
        words = self.latest("position")
        return " ".join(words[2:]) if words else ""

    def pixel(self, index):
        """Die 0, die 1, then points 0 .. 25, as pixels."""
        values = list(map(int, self.latest("bg", "screen")[2:]))
        left, top, right, bottom = self.box
        return (left + values[2 * index] * (right - left) // 1000,
                top + values[2 * index + 1] * (bottom - top) // 1000)

    def on_window(self, pixel, margin=6):
        """The pixel moved inside the window by margin. The tray stands at the window's right
        edge with its middle a few pixels beyond it: a player drops a checker on the strip of
        it that shows, and a drop the window never sees is taken where the cursor left it."""
        left, top, right, bottom = self.box
        return (min(max(pixel[0], left + margin), right - 1 - margin),
                min(max(pixel[1], top + margin), bottom - 1 - margin))

    # Where the cursor rests in turn, around the aim point (pixels): a player whose click on
    # the middle of a die or checker does not take it tries another part of it.
    LOOKS = ((0, 0), (0, -5), (5, 0), (0, 5), (-5, 0))

    def aim(self, index, want, seconds=20):
        """Rests the cursor on a die or point until the pick names what want accepts,
        nudging it off and back between looks, as a player would wiggle the mouse. A miss
        leaves what the client showed meanwhile in self.miss, for the failure's message."""
        def wanted(words):
            return words[:2] == ["bg", "pick"] and want(int(words[2]), int(words[3]))
        started, looks, relaid = time.monotonic(), 0, 0
        while time.monotonic() - started < seconds:
            self.trace.poll()
            x, y = self.pixel(index)
            dx, dy = self.LOOKS[looks % len(self.LOOKS)]
            self.xdotool("mousemove", x + dx, y + dy)
            # A pick is traced when it changes: two frames after the move the last one
            # traced is what lies under the cursor.
            for _ in range(2):
                self.trace.wait_for(lambda w: w[:1] == ["frame"], 10)
            if self.pixel(index) != (x, y):
                relaid += 1
                continue  # dice laid out afresh for the next side show elsewhere now
            looks += 1
            pick = self.latest("bg", "pick")
            if pick and wanted(pick) or self.trace.wait_for(wanted, 2) is not None:
                return True
            self.xdotool("mousemove", x + 4 + 2 * dx, y + 4 + 2 * dy)
            self.trace.wait_for(lambda w: w[:1] == ["frame"], 10)
        self.miss = self.explain_miss(index, looks, relaid)
        return False

    def explain_miss(self, index, looks, relaid):
        """What the client traced while an aim missed: enough to tell a cursor that never
        reached the client from a pick that named something else or a client that stopped
        drawing."""
        cursor = subprocess.run(["xdotool", "getmouselocation"], env=self.env,
                                capture_output=True, text=True).stdout.strip()
        frames = [int(w[1]) for w in self.trace.lines if w[2:3] == ["frame"]]
        picks = [" ".join(w[4:6]) for w in self.trace.lines if w[2:4] == ["bg", "pick"]]
        rest = self.latest("bg", "rest")
        return (f"aimed at {self.pixel(index)} (target {index}, window {self.box}) in {looks} "
                f"looks, laid out afresh {relaid} times; cursor {cursor}; last frame "
                f"{frames[-1] if frames else None}; last picks {picks[-4:]}; "
                f"rest {' '.join(rest) if rest else None}")

    def press(self, hold=0.1, drag_from=None, drag_to=None):
        """A click (or a press held for hold seconds), or a drag in four steps, each held until
        a frame has found the cursor there; the release is seen by the next frame that runs."""
        self.xdotool("mousedown", 1)
        self.trace.wait_for(lambda w: w[:1] == ["mouse"] and int(w[1]) & GAME_ACTION, 30)
        time.sleep(hold)
        if drag_to:
            for step in (1, 2, 3, 4):
                cursor = [drag_from[i] + (drag_to[i] - drag_from[i]) * step // 4 for i in (0, 1)]
                self.xdotool("mousemove", *cursor)
                # A frame may run before the move reaches the client: the drop is where the
                # last frame before the release found the cursor.
                self.trace.wait_for(
                    lambda w: w[:1] == ["mouse"] and list(map(int, w[5:7])) == cursor, 10)
        self.xdotool("mouseup", 1)
        for _ in range(2):
            self.trace.wait_for(lambda w: w[:1] == ["frame"], 30)

    def throw(self):
        """Presses, holds and lets go of the dice; whether the pick named a die."""
        if not self.aim(0, lambda chip, die: die >= 0):
            return False
        self.press(hold=0.4)
        return True

    def move(self, point, drag_to=None):
        """Clicks the checker on point, or drags it to the point drag_to; whether the pick
        named a checker."""
        if not self.aim(2 + point, lambda chip, die: chip >= 0):
            return False
        if drag_to is None:
            self.press()
        else:
            self.press(drag_from=self.pixel(2 + point),
                       drag_to=self.on_window(self.pixel(2 + drag_to)))
        return True

    def click_dice(self):
        """A click on the used dice, which ends the turn."""
        if not self.aim(0, lambda chip, die: die >= 0):
            miss = self.miss
            if not self.aim(1, lambda chip, die: die >= 0):
                self.miss = f"die 0: {miss}; die 1: {self.miss}"
                return False
        self.press()
        return True
