#!/usr/bin/python3
"""The playing screen of an offline chess session as a player sees it and drives it with
real keys and clicks: the turn, timer and info panes are on screen; Escape opens the main
menu; its "Settings" item opens the settings window, where a click unchecks "Hi graphics
quality" and Enter applies it; the window's close box opens the exit window, whose Enter
ends the client. The applied setting is in the registry afterwards (wine reg query). The
trace's "window <id>" lines say which window is open; screenshots of each stay in
artifacts/tabulon_ui_*.png for a person to look at."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.environ["LUDO_TOOLS"], "lobby"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_play import TraceReader, shot  # noqa: E402
from lobby_run import SETTINGS, wait_for_room, wine_env, check, done, exit_code, finish, prepare_tabulon_folder, \
    start_lobby, windows_path  # noqa: E402

BUILD = os.environ["LUDO_BUILD"]
TABULON = windows_path(os.path.join(BUILD, "tabulon", "app", "Tabulon.exe"))
ARTIFACTS = os.path.join(BUILD, "artifacts")
TRACE = os.path.join(os.environ["LUDO_WINE_STATE"], "tabulon_interface_trace.txt")
WND_EXIT, WND_MAIN_MENU, WND_SETTINGS = 1, 4, 12
EXIT_TEXT = "Are you sure exit the practice tour? Press 'Enter' for exit or 'Esc' for return to game."
CELL = 16


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], env=wine_env(), check=True,
                          capture_output=True, text=True).stdout


def registry(name):
    out = subprocess.run(["wine", "reg", "query", SETTINGS, "/v", name], env=wine_env(),
                         capture_output=True, text=True).stdout
    found = re.search(name + r"\s+REG_DWORD\s+0x([0-9a-fA-F]+)", out)
    return int(found.group(1), 16) if found else None


def window_origin(box, cols, rows):
    """The top-left corner of a game window of cols x rows cells centred on the screen."""
    left, top, right, bottom = box
    return left + (right - left - CELL * cols) // 2, top + (bottom - top - CELL * rows) // 2


def press_close_box(wid):
    """What a window manager does when the player clicks the title bar's close box: it
    asks the window to close with WM_DELETE_WINDOW, which Wine turns into the system Close
    command (no window manager runs on the test display)."""
    import ctypes
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(wine_env()["DISPLAY"].encode())
    check(bool(display), "the test display opens")
    if not display:
        return
    # XClientMessageEvent as 24 longs: type, serial, send_event, display, window,
    # message_type, format, data.l[0..4].
    event = (ctypes.c_long * 24)()
    event[0], event[2], event[3], event[4] = 33, 1, display, int(wid)
    event[5] = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event[6] = 32
    event[7] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, int(wid), 0, 0, ctypes.byref(event))
    x11.XCloseDisplay(display)


def click(x, y):
    xdotool("mousemove", x, y)
    xdotool("mousedown", 1)
    xdotool("mouseup", 1)


def wait_window(trace, window_id, what):
    """The window is open and two frames that show it have been drawn."""
    found = trace.wait_window(window_id, 60)
    check(found, f"{what}: window {window_id} is open")
    for _ in range(2):
        trace.wait_for(lambda w: w[:1] == ["drawn"], 30)
    return found


def main():
    prepare_tabulon_folder()
    os.makedirs(ARTIFACTS, exist_ok=True)
    if os.path.exists(TRACE):
        os.remove(TRACE)
    subprocess.run(["wine", "reg", "add", SETTINGS, "/v", "IsLowGraphics", "/t", "REG_DWORD",
                    "/d", "0", "/f"], env=wine_env(), capture_output=True)
    lobby = start_lobby(["--client", TABULON, "--mode", "0", "--game", "5",
                         "--deadline-ms", "600000"], dict(wine_env(), LUDO_TRACE=windows_path(TRACE)))
    box = wait_for_room(os.path.join(ARTIFACTS, "tabulon_ui_panes.png"), 360)[0]
    check(box is not None, "the room came on screen")
    if box is not None:
        play(TraceReader(TRACE), box)
    log = finish(lobby)
    check(exit_code(log) == 0, f"the client ended cleanly: {exit_code(log)}")
    check(registry("IsLowGraphics") == 1, f"the applied setting is stored: {registry('IsLowGraphics')}")
    done()


def play(trace, box):
    wid = xdotool("search", "--name", "Ludomira Billiards").split()[0]
    xdotool("windowraise", wid, "windowfocus", wid)
    check(trace.wait_drawn(), "the raised window was drawn")
    check(trace.wait_window(0, 60), "no window open at start")
    shot(os.path.join(ARTIFACTS, "tabulon_ui_panes.png"), box)
    xdotool("key", "--window", wid, "Escape")
    if not wait_window(trace, WND_MAIN_MENU, "Escape"):
        return
    shot(os.path.join(ARTIFACTS, "tabulon_ui_menu.png"), box)
    x, y = window_origin(box, 14, 23)
    click(x + CELL * 14 // 2, y + 210 + 16)  # "Settings"
    if not wait_window(trace, WND_SETTINGS, "the menu's Settings"):
        return
    shot(os.path.join(ARTIFACTS, "tabulon_ui_settings.png"), box)
    x, y = window_origin(box, 30, 39)
    click(x + 261 + 12, y + 173 + 16)  # "Hi graphics quality"
    shot(os.path.join(ARTIFACTS, "tabulon_ui_settings_changed.png"), box)
    xdotool("key", "--window", wid, "Return")  # "Apply"
    if not wait_window(trace, 0, "Apply"):
        return
    press_close_box(wid)
    if not wait_window(trace, WND_EXIT, "the close box"):
        return
    titles = [w[4:] for w in trace.lines if w[2:4] == ["opened", "title"]]
    check(titles and titles[-1] == EXIT_TEXT.split(),
          f"the exit window asks about the practice tour: {titles[-1:]}")
    shot(os.path.join(ARTIFACTS, "tabulon_ui_exit.png"), box)
    xdotool("key", "--window", wid, "Return")  # "Exit"


if __name__ == "__main__":
    main()
