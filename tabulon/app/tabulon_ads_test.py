#!/usr/bin/python3
"""The ad boards live: Vendalo serves the sample content, the substitute lobby creates the
ad-cell list, and a watching Tabulon session turned towards two ad boards (LUDO_LOOK)
shows the published image on them, reports each visible board to the service, counts
how long each cell was seen and hands the counts to the lobby at exit, then asks the
service to reload. The same session without the list shows the stock posters, sends
nothing to the service and reports {1}.

What is compared: the client's trace ("ad track <cell> <coverage> <angle>") with what the
stand-in SDK logged for rad_track_cell (the values travel as 16-bit hundredths, truncated);
the seen times in NETID_AD_STATS with the visible stretches in the trace; the area of the
sample image's colours in a screenshot with the coverage the client computed. The
screenshot with ads is kept as artifacts/tabulon_ads.png."""
import atexit
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
from lobby_run import wine_env, check, done, exit_code, failures, finish, messages, \
    prepare_tabulon_folder, start_lobby, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
HARNESS = os.path.join(os.environ["LUDO_TOOLS"], "wine", "harness")
VENDALO = os.path.join(BUILD, "vendalo", "app", "Vendalo.exe")
PROBE = os.path.join(BUILD, "vendalo", "probe", "VendaloProbe.exe")
ARTIFACTS = os.path.join(BUILD, "artifacts")

# The room's boards ask for group 3 kind 1 (six logos, two 4x1 boards) and group 2 kind 2
# (four 2x1 boards); cell 13 is of a group no board asks for, so it is never tracked.
AD_CELLS = [(cell, 3, 1) for cell in range(1, 9)] + [(cell, 2, 2) for cell in range(9, 13)] \
    + [(13, 9, 9)]
BOUND_CELLS = list(range(1, 13))
KIND = {cell: kind for cell, _, kind in AD_CELLS}
# Level, facing the corner where the boards of cells 11 and 12 hang.
# With the board on the table the camera looks at the board's real centre; from there this
# turn shows board 11 whole and keeps board 12 out of view.
LOOK = "328,0"
BOARDS_IN_VIEW = {11}
# The sample image booked for cells 10 to 13: a magenta gradient, cyan frame and caption.
GEMS_CELLS = {10, 11, 12, 13}
# The lobby's guard only: a session ends when its trace shows enough frames, which takes
# 5 to 10 s here and several times that on a small machine with every core busy.
DEADLINE_MS = 300000
# How long a starting or ending program may take before the test gives up on it.
SLOW_START_S = 240
TRACE_LINE = re.compile(r"^(\d+) (\d+) (.*)$")
# The run's work folder (traces, scripts, screenshots), made by main().
WORK = []


def is_gems_colour(r, g, b):
    """The magenta gradient and the cyan ink as the room's warm light shows them: purple
    with little green (down to the dark bottom of the gradient), or green-blue well above
    red. The room's own wood, walls, sofa and stock posters have neither."""
    purple = r > 2 * g + 3 and b > 2 * g + 3 and r + b > 30
    cyan = g > r + 25 and b > r + 15 and g > 90
    return purple or cyan


def probe(*args, timeout=SLOW_START_S):
    # A guard against a hanging probe only: with every core busy, a Wine program's first
    # start (the session's server and services) has taken over 30 s.
    result = subprocess.run(["wine", PROBE, *args], env=wine_env(), capture_output=True, text=True,
                            timeout=timeout)
    return result.stdout


def query_again():
    """The service's answer to a query while it starts. On a machine with every core busy a
    start of the probe has hung for minutes; a query changes nothing, so a hung one is
    ended and asked anew."""
    try:
        return probe("query", timeout=SLOW_START_S / 4).strip()
    except subprocess.TimeoutExpired:
        print("a query of the service hung; asking again")
        return ""


def start_service(folder):
    """Vendalo in a folder of its own with a copy of the sample SystemData, once it has
    published; its stand-in SDK logs to SystemData/rad_calls.log there."""
    check(probe("query").strip() == "no ad service", "no ad service runs before the test")
    shutil.copytree(os.path.join(BUILD, "vendalo", "app", "SystemData"),
                    os.path.join(folder, "SystemData"))
    log = os.path.join(folder, "SystemData", "rad_calls.log")
    if os.path.exists(log):
        os.remove(log)
    service = subprocess.Popen(["wine", VENDALO], cwd=folder, env=wine_env(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    atexit.register(stop_service, service)
    started = time.monotonic()
    answer = ""
    while time.monotonic() - started < SLOW_START_S and \
            not re.fullmatch(r"query: [1-9]\d*", answer):
        time.sleep(0.5)
        answer = query_again()
    check(answer == "query: 3", f"the service publishes the three sample images: {answer}")
    return service, log


def stop_service(service):
    if service.poll() is None:
        probe("quit")
        try:
            service.wait(timeout=SLOW_START_S)
        except subprocess.TimeoutExpired:
            service.kill()


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return f.read().splitlines()


def trace_events(path):
    """(microseconds, frame, words) of each trace line."""
    events = []
    for line in read_lines(path):
        found = TRACE_LINE.match(line)
        if found:
            events.append((int(found.group(1)), int(found.group(2)), found.group(3).split()))
    return events


def traced_tracks(events):
    """(microseconds, frame, cell, coverage, angle) of each track the client sent; a line
    still being written while the client runs is left for the next read."""
    return [(us, frame, int(w[2]), float(w[3]), float(w[4])) for us, frame, w in events
            if w[:2] == ["ad", "track"] and len(w) == 5]


def window_area():
    """The render window's client size, which the coverage is a share of."""
    out = subprocess.run(["xdotool", "search", "--name", "Ludomira", "getwindowgeometry"],
                         env=wine_env(), capture_output=True, text=True).stdout
    found = re.search(r"Geometry: (\d+)x(\d+)", out)
    return int(found.group(1)) * int(found.group(2)) if found else None


def run_session(name, extra_args, shot_when, end_when):
    """A watching session: the screenshot is taken once shot_when(trace events) holds, and
    the lobby ends the session once end_when(events) holds too. Returns the lobby log, trace
    events, screenshot path and the window's client area."""
    trace = os.path.join(WORK[0], f"{name}_trace.txt")
    script = os.path.join(WORK[0], f"{name}_end.txt")
    end_flag = os.path.join(WORK[0], f"{name}_end.flag")
    with open(script, "w") as f:
        f.write(f"when {windows_path(end_flag)} send 2 u32 0xFFFFFFFF\n")
    env = dict(wine_env(), LUDO_TRACE=windows_path(trace), LUDO_LOOK=LOOK)
    tabulon = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
    lobby = start_lobby(["--client", tabulon, "--mode", "2", "--script", windows_path(script),
                         "--deadline-ms", str(DEADLINE_MS)] + extra_args, env)
    shot = os.path.join(WORK[0], f"{name}.png")
    area = None
    started = time.monotonic()
    while lobby.poll() is None and not os.path.exists(end_flag):
        time.sleep(0.3)
        events = trace_events(trace)
        if not os.path.exists(shot) and shot_when(events):
            area = window_area()
            subprocess.run([HARNESS, "shot", os.environ["LUDO_WINE_STATE"], shot], check=True,
                           stdout=subprocess.DEVNULL)
            print(f"{name}: screenshot {time.monotonic() - started:.1f} s after the start")
        if os.path.exists(shot) and end_when(events):
            open(end_flag, "w").close()
            print(f"{name}: session ended {time.monotonic() - started:.1f} s after the start")
    log = finish(lobby)
    if not os.path.exists(shot):
        print(f"{name}: the lobby ended with {lobby.returncode} after "
              f"{time.monotonic() - started:.1f} s, {len(trace_events(trace))} trace lines; "
              f"its log: {log}")
    check(os.path.exists(shot), f"{name}: the room ran long enough for a screenshot")
    check(not any(r.get("event") == "deadline" for r in log), f"{name}: ended before the deadline")
    return log, trace_events(trace), shot, area


def frames_after(count):
    return lambda events: sum(1 for e in events if e[2] == ["frame"]) >= count


def tracked_frames(count):
    return lambda events: len({t[1] for t in traced_tracks(events)}) >= count


def service_tracks(lines):
    """(cell, share in hundredths, angle in hundredths) of each rad_track_cell call."""
    found = [re.fullmatch(r"rad_track_cell cell=(\d+) share=([\d.]+) angle=([\d.]+) -> 0", line)
             for line in lines if line.startswith("rad_track_cell")]
    check(all(found), "every rad_track_cell call succeeded")
    return [(int(f.group(1)), round(float(f.group(2)) * 100), round(float(f.group(3)) * 100))
            for f in found if f]


def packed(value):
    """The 16-bit hundredths the link sends; the trace's six decimals may round a value
    just below a whole hundredth up to it, which the comparison allows."""
    return min(65535, max(0, int(value * 100)))


def check_tracks_reached_service(tracks, received):
    """Every traced track reached the service, in order, with its packed values; the only
    other messages are the zero tracks of boards that stopped being visible."""
    shown = [r for r in received if r[1:] != (0, 0)]
    check(len(shown) == len(tracks), f"{len(tracks)} tracks traced, {len(shown)} received")
    for (_, frame, cell, coverage, angle), (got_cell, share, got_angle) in zip(tracks, shown):
        same = got_cell == cell and all(
            0 <= value * 100 - hundredths < 1.001 or hundredths == packed(value)
            for value, hundredths in ((coverage, share), (angle, got_angle)))
        if not same:
            check(False, f"frame {frame}: traced {cell} {coverage} {angle}, "
                         f"received {got_cell} {share / 100} {got_angle / 100}")
            return


def expected_seen_ms(tracks, cell):
    """The client's seen time as the trace shows it: over each run of consecutive frames in
    which the cell was seen above its kind's share and below 80 degrees, the time from the
    run's first frame to its last."""
    threshold = 0.75 if KIND[cell] == 1 else 2.0
    runs, last_frame = [], None
    for us, frame, got, coverage, angle in tracks:
        if got != cell:
            continue
        counted = packed(coverage) * 0.01 > threshold and packed(angle) * 0.01 < 80.0
        if counted and runs and last_frame == frame - 1 and runs[-1][2]:
            runs[-1][1] = us
        else:
            runs.append([us, us, counted])
        last_frame = frame
    return sum((end - begin) / 1000 for begin, end, counted in runs if counted), \
        sum(1 for run in runs if run[2])


def check_statistics(log, tracks, session_ms):
    stats = [m["body"]["words"] for m in messages(log, "in") if m["name"] == "NETID_AD_STATS"]
    check(len(stats) == 1, f"one NETID_AD_STATS: {stats}")
    if not stats:
        return
    words = stats[0]
    check(len(words) == 1 + len(BOUND_CELLS) and words[0] == 0,
          f"connected, one seen time per bound cell: {words}")
    for cell, seen in zip(BOUND_CELLS, words[1:]):
        expected, runs = expected_seen_ms(tracks, cell)
        # GetTickCount against the trace's clock, read a moment apart in each frame.
        check(abs(seen - expected) <= 20 + 20 * runs and seen <= session_ms,
              f"cell {cell}: seen {seen} ms, the trace shows {expected:.0f} ms")
    tracked = {t[2] for t in tracks}
    check(tracked and tracked <= set(BOUND_CELLS), f"tracked cells {tracked}")
    check(all(words[1 + BOUND_CELLS.index(cell)] > 0 for cell in tracked),
          f"every tracked cell was seen: {words}")


def gems_pixels(shot):
    image = Image.open(shot).convert("RGB")
    return sum(n for n, colour in image.getcolors(1 << 24) if is_gems_colour(*colour))


def check_session_with_ads(log_path):
    before = len(read_lines(log_path))
    cells = ",".join(f"{cell}:{group}:{kind}" for cell, group, kind in AD_CELLS)
    log, events, shot, area = run_session("ads", ["--ad-cells", cells], tracked_frames(5),
                                          tracked_frames(30))
    names = [m["name"] for m in messages(log, "in")]
    check(names == ["NETID_AD_STATS", "NETID_EXIT_CODE"], f"messages {names}")
    check(exit_code(log) == 0, f"exit code {exit_code(log)}")
    tracks = traced_tracks(events)
    check({t[2] for t in tracks} == BOARDS_IN_VIEW, f"the boards in view are tracked: "
                                                     f"{sorted({t[2] for t in tracks})}")
    calls = read_lines(log_path)[before:]
    received = service_tracks(calls)
    check_tracks_reached_service(tracks, received)
    frames = [us for us, _, words in events if words == ["frame"]]
    session_ms = (frames[-1] - frames[0]) / 1000 if frames else 0
    check_statistics(log, tracks, session_ms + 100)
    # The reload at exit reports every track the service took since it started.
    reload = [line for line in calls if line.startswith("rad_send_impressions")]
    check(reload == [f"rad_send_impressions tracked={len(received)} -> 0"],
          f"the reload at exit reports the {len(received)} tracks: {reload}")
    check(calls[-2:] == ["rad_select_content cells=13 -> 0", "rad_load_content cells=13 -> 0"],
          f"the reload published anew: {calls[-2:]}")
    # The image on the boards: its colours cover about what the client measured.
    os.makedirs(ARTIFACTS, exist_ok=True)
    shutil.copy(shot, os.path.join(ARTIFACTS, "tabulon_ads.png"))
    last = {t[2]: t[3] for t in tracks if t[2] in GEMS_CELLS}
    expected = sum(last.values()) / 100 * (area or 0)
    found = gems_pixels(shot)
    print(f"sample image colours: {found} pixels, boards cover {expected:.0f} of {area}")
    # Nothing stands in front of the boards in this view; the gradient's darkest rows and
    # the frame lines are not counted, and the image never spills over.
    check(area and 0.7 * expected <= found <= 1.15 * expected,
          f"the sample image fills the boards: {found} pixels for {expected:.0f}")
    return found


def check_session_without_ads(log_path, ads_pixels):
    before = read_lines(log_path)
    log, events, shot, _ = run_session("no_ads", [], frames_after(20), frames_after(40))
    stats = [m["body"]["words"] for m in messages(log, "in") if m["name"] == "NETID_AD_STATS"]
    check(stats == [[1]], f"without the list the statistics are {{1}}: {stats}")
    check(exit_code(log) == 0, f"exit code without the list {exit_code(log)}")
    check(traced_tracks(events) == [], "without the list nothing is tracked")
    check(read_lines(log_path) == before, "without the list nothing reaches the service")
    shutil.copy(shot, os.path.join(ARTIFACTS, "tabulon_no_ads.png"))
    found = gems_pixels(shot)
    print(f"without the list: {found} pixels of the sample image's colours")
    check(found < 0.05 * ads_pixels, f"the stock posters show: {found} sample-colour pixels")


def main():
    WORK.append(tempfile.mkdtemp())
    prepare_tabulon_folder()
    service, log_path = start_service(os.path.join(WORK[0], "service"))
    ads_pixels = check_session_with_ads(log_path)
    check_session_without_ads(log_path, ads_pixels)
    stop_service(service)
    check(service.returncode == 0, f"the service quits with 0: {service.returncode}")
    check(read_lines(log_path)[-1:] == ["rad_stop_session -> 0"], "the service stopped its session")
    if not failures:
        shutil.rmtree(WORK[0], ignore_errors=True)
    done()


if __name__ == "__main__":
    main()
