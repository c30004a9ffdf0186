#!/usr/bin/python3
"""The fly-in and the fireworks as a player sees them.

1. An offline chess session flies in: the session trace gives the path time and the eye
   every frame, the eye lands at its seat over the board, play starts in the frame the
   flight lands, and screenshots at about 0.5 s, 1.5 s of path time and after the landing
   differ from each other while the last shows the room.
2. In a network game whose side to move is here, a real click during the flight ends it:
   the frame that sees the button shows the end pose and play starts in the next frame.
   The same game, won by side 0 with the lobby offering a next game, starts the
   fireworks: from the show's first frame the frame draws its 100 sparks besides the room,
   and half a second after the burst the screenshot shows them: pixels beside the
   next-game window that are brighter than the room before the show.

The screenshots stay in artifacts/tabulon_fly_in_*.png for a person to look at."""
import os
import subprocess
import sys
import time

from PIL import ImageChops, ImageGrab

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import wine_env, check, client_window_box, close_client_window, done, exit_code, \
    finish, prepare_tabulon_folder, start_lobby, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
TABULON = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
ARTIFACTS = os.path.join(BUILD, "artifacts")
WORK = os.path.join(BUILD, "tabulon_fly_in")
CHESS = "5"
BOARD_CENTRE_X = 800.0       # the chess board's centre in the room
LANDING_EYE = (BOARD_CENTRE_X, 2345.0, -2482.0)  # side 0 moves first
MIN_ROOM_COLOURS = 1000      # a splash or a cleared frame has a few dozen
PIXEL_THRESHOLD = 24         # a channel difference that counts as a changed pixel
MIN_FLIGHT_CHANGE = 0.15     # the flight moves the view clearly between the shots
SPARK_GLOW = 30              # how much brighter than the dimmed room a lit pixel is (0-255)
MIN_SPARK_PIXELS = 300       # a burst lights a couple of thousand; a clock hand a few dozen
WINDOW_MARGIN = 16           # round the next-game window's box: its frame and shadow
SESSION_SECONDS = 240        # a first start on a loaded machine builds its libraries


class Trace:
    """The session trace's lines as words (microseconds, frame, text...)."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path) as trace:
            text = trace.read()
        return [line.split() for line in text[:text.rfind("\n") + 1].splitlines()]

    def paths(self):
        """(frame, time, eye, landed) of every path line."""
        return [(int(w[1]), float(w[3]), tuple(map(float, w[4:7])), w[7:8] == ["end"])
                for w in self.lines() if w[2:3] == ["path"]]

    def frame_of(self, *text):
        return next((int(w[1]) for w in self.lines() if tuple(w[2:2 + len(text)]) == text), None)

    def drawn_after(self, frame, count=2):
        """Whether count frames after the given one were drawn: what it showed is on screen."""
        return sum(1 for w in self.lines() if w[2:3] == ["drawn"] and int(w[1]) > frame) >= count

    def wait(self, test, seconds=SESSION_SECONDS):
        started = time.monotonic()
        while time.monotonic() - started < seconds:
            if test():
                return True
            time.sleep(0.02)
        return False


def shot(name):
    """The client's window as it is now; grabbed in this process, since a screenshot
    program's start alone can outlast a flight on a loaded machine."""
    image = ImageGrab.grab(bbox=client_window_box(), xdisplay=wine_env()["DISPLAY"]).convert("RGB")
    image.save(os.path.join(ARTIFACTS, f"tabulon_fly_in_{name}.png"))
    return image


def shot_at_path_time(trace, name, seconds, latest):
    """A screenshot begun while the path time lies between seconds and latest; None if
    the flight got past latest first. On a loaded machine a grab can take a dozen frames,
    so the picture is of one of the frames round it (both are printed)."""
    if not trace.wait(path_time_reached(trace, seconds)):
        return None
    before = trace.paths()[-1][1]
    if before > latest:
        return None
    image = shot(name)
    print(f"{name}: path time {before:.3f} to {trace.paths()[-1][1]:.3f} round the grab")
    return image


def changed_share(a, b):
    diff = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > PIXEL_THRESHOLD else 0)
    return diff.histogram()[255] / (a.width * a.height)


def spark_pixels(before, during):
    """The pixels the show lights beside the next-game window, and the window's box. An
    open window dims the whole room evenly (the median ratio of the two shots) and its panel
    darkens its own box further; sparks are added light, brighter than the dimmed room."""
    a, b = list(before.convert("L").getdata()), list(during.convert("L").getdata())
    width = before.width
    ratios = sorted(y / x for x, y in zip(a[::16], b[::16]) if x > 50)
    dim = ratios[len(ratios) // 2]
    panel = [i for i, (x, y) in enumerate(zip(a, b)) if y < 0.7 * dim * x]
    box = None
    if panel:
        cols, rows, cut = sorted(i % width for i in panel), sorted(i // width for i in panel), len(panel) // 100
        box = (cols[cut] - WINDOW_MARGIN, rows[cut] - WINDOW_MARGIN,
               cols[-1 - cut] + WINDOW_MARGIN, rows[-1 - cut] + WINDOW_MARGIN)
    lit = [(i % width, i // width) for i, (x, y) in enumerate(zip(a, b)) if y > dim * x + SPARK_GLOW]
    return [(x, y) for x, y in lit if not box or not (box[0] <= x <= box[2] and box[1] <= y <= box[3])], box


def burst_time_reached(trace, seconds):
    """A "fireworks drew <sparks> <burst time>" line at or past seconds (the rise takes one)."""
    return lambda: any(w[2:4] == ["fireworks", "drew"] and float(w[5]) >= seconds for w in trace.lines())


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], env=wine_env(), check=True, capture_output=True)


def start_session(name, args):
    trace = Trace(os.path.join(WORK, f"{name}_trace.txt"))
    if os.path.exists(trace.path):
        os.remove(trace.path)
    lobby = start_lobby(["--client", TABULON, "--game", CHESS, "--deadline-ms", "300000", *args],
                        dict(wine_env(), LUDO_TRACE=windows_path(trace.path)))
    return lobby, trace


def end_session(lobby, name):
    close_client_window()
    log = finish(lobby)
    check(exit_code(log) == 0, f"{name}: the client ended cleanly: {exit_code(log)}")


def path_time_reached(trace, seconds):
    return lambda: any(t >= seconds for _, t, _, _ in trace.paths())


def flight_is_watched():
    lobby, trace = start_session("watched", ["--mode", "0"])
    shots = {}
    # The eye holds still for the first second, then flies for two.
    for label, seconds, latest in (("0_5", 0.4, 0.95), ("1_5", 1.4, 2.6)):
        image = shot_at_path_time(trace, label, seconds, latest)
        check(image is not None, f"a screenshot between {seconds} and {latest} s of the flight")
        if image is not None:
            shots[label] = image
    landed = trace.wait(lambda: trace.frame_of("play", "starts") is not None)
    check(landed, "play started")
    if landed:
        check(trace.wait(lambda: trace.drawn_after(trace.frame_of("play", "starts")), 60),
              "frames after the landing were drawn")
        shots["end"] = shot("end")
    end_session(lobby, "watched flight")
    paths = trace.paths()
    times = [t for _, t, _, _ in paths]
    check(times == sorted(times) and times and times[-1] == 3.0, f"the path time runs up to 3 s: {times[-3:]}")
    check(all(0 < b - a <= 0.1 + 1e-3 for a, b in zip(times, times[1:]) if b < 3.0),
          "every frame moves the flight on by at most a tenth of a second")
    landing = [p for p in paths if p[3]]
    check(len(landing) == 1, f"one frame lands: {landing}")
    if landing:
        frame, _, eye, _ = landing[0]
        check(all(abs(a - b) < 0.5 for a, b in zip(eye, LANDING_EYE)), f"the eye lands at {eye}")
        check(trace.frame_of("play", "starts") == frame, "play starts in the frame that lands")
    if len(shots) == 3:
        for a, b in (("0_5", "1_5"), ("1_5", "end"), ("0_5", "end")):
            share = changed_share(shots[a], shots[b])
            check(share >= MIN_FLIGHT_CHANGE, f"the views at {a} and {b} differ ({share:.1%})")
        colours = len(shots["end"].getcolors(shots["end"].width * shots["end"].height))
        check(colours >= MIN_ROOM_COLOURS, f"the landing shows the room ({colours} colours)")


def skip_with_a_click(trace):
    """Holds the left button over the window from 1.2 s of path time until the path
    shows its end, and lets go once play has started."""
    started = trace.wait(path_time_reached(trace, 1.2))
    check(started, "the flight began to move")
    if started:
        box = client_window_box()
        xdotool("mousemove", (box[0] + box[2]) // 2, (box[1] + box[3]) // 2, "mousedown", 1)
        trace.wait(lambda: any(t == 3.0 for _, t, _, _ in trace.paths()), 30)
        xdotool("mouseup", 1)


def check_the_skip(trace):
    paths = trace.paths()
    skip = next((i for i, p in enumerate(paths) if p[1] == 3.0), None)
    check(skip is not None and skip > 0, "the click took the flight to its end")
    if skip:
        frame, _, eye, landed = paths[skip]
        check(paths[skip - 1][1] < 2.9, f"it skipped from {paths[skip - 1][1]} s")
        check(not landed, "the frame that sees the click shows the end pose")
        check(all(abs(a - b) < 0.5 for a, b in zip(eye, LANDING_EYE)), f"the end pose: {eye}")
        check(trace.frame_of("play", "starts") == frame + 1, "play starts in the next frame")


def skipped_flight_and_fireworks():
    """A network game whose side to move is here: a click skips its flight. Then the
    lobby's notice that side 0 won (winner seat 0, reason 1), offering a next game (offer 1,
    stake 100): the next-game window it opens celebrates. One session for both, since a
    client's start is the slow part."""
    notice = os.path.join(WORK, "notice.flag")
    if os.path.exists(notice):
        os.remove(notice)
    script = os.path.join(WORK, "fireworks.txt")
    with open(script, "w") as f:
        f.write(f"when {windows_path(notice)} send 138 u32 0 1 1 100 0\n")
    lobby, trace = start_session("fireworks", ["--mode", "1", "--first", "0",
                                               "--script", windows_path(script)])
    skip_with_a_click(trace)
    landed = trace.wait(lambda: trace.frame_of("play", "starts") is not None)
    check(landed, "play started")
    if landed:
        check_the_skip(trace)
        check(trace.wait(lambda: trace.drawn_after(trace.frame_of("play", "starts")), 60),
              "frames after the landing were drawn")
        before = shot("before")
        open(notice, "w").close()
        shown = trace.wait(lambda: trace.frame_of("fireworks", "start") is not None, 60)
        check(shown, "the fireworks started")
        if shown:
            start = trace.frame_of("fireworks", "start")
            burst = trace.wait(burst_time_reached(trace, 1.5), 60)
            check(burst, "the first burst went off")
            during = shot("sparks")
            lit, box = spark_pixels(before, during)
            print(f"sparks: {len(lit)} lit pixels beside the next-game window {box}")
            check(len(lit) >= MIN_SPARK_PIXELS,
                  f"the screenshot shows sparks beside the next-game window {box}: {len(lit)} lit pixels")
            # Each frame of the show draws the live sparks as sprites besides the room (and
            # the next-game window that opened with it): the item's own count, and at least
            # as many more draws in the frame's count.
            draws = [(int(w[1]), int(w[-1])) for w in trace.lines() if w[2:3] == ["drawn"]]
            room = [n for frame, n in draws if frame < start]
            show = [n for frame, n in draws if start <= frame <= start + 5]
            sparks = [int(w[4]) for w in trace.lines() if w[2:4] == ["fireworks", "drew"]]
            check(100 in sparks[:5], f"the show's first frames draw 100 sparks: {sparks[:5]}")
            check(room and show and show[0] - room[-1] >= 100,
                  f"the frame draws them besides the room: {room[-1:]} then {show[:1]}")
    end_session(lobby, "fireworks")


def main():
    prepare_tabulon_folder()
    os.makedirs(ARTIFACTS, exist_ok=True)
    os.makedirs(WORK, exist_ok=True)
    scenarios = [flight_is_watched, skipped_flight_and_fireworks]
    chosen = sys.argv[1:]  # by name, to run one of them by hand
    for scenario in scenarios:
        if not chosen or scenario.__name__ in chosen:
            scenario()
    done()


if __name__ == "__main__":
    main()
