#!/usr/bin/python3
"""A library built by a first start of one game kind serves a later start of every other
kind that shares it, without the builder folder. The kinds come from Tabulon's own table
(tabulon_game_kinds), so a new kind is covered without editing this test.

Each kind the client plays has a first start in a folder with only the program and
"BuilderData/" (stock poster set 1). Every library of one name comes out byte for byte the
same, whichever kind built it: a library holds what belongs to it, not what one start
used. So one later start of each kind B (poster set 0) from the libraries of another kind
A stands for every such pair:
- when A and B share the game library, B starts without "BuilderData/";
- when they share only the common library, B's builder folder holds only its own game
  library's files: every common resource must come from A's "resources.dat".
A kind the client does not play yet ends at once with 0x20000006 and is left out."""
import filecmp
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from library_starts import COMMON_LIBRARY, check, close_session, game_kinds, new_folder, \
    start, wait_for_frames  # noqa: E402
from lobby_run import done, exit_code, finish  # noqa: E402

UNKNOWN_GAME_KIND = 0x20000006
# A start runs once its room is drawn a few times.
FRAMES = 3


def first_start(kind):
    """The folder of the kind's first start, or None when the client does not play it."""
    folder = new_folder(f"tabulon_kind{kind}_")
    lobby, trace = start(folder, kind, 1, "trace_first.txt")
    if not wait_for_frames(lobby, trace, FRAMES) and lobby.poll() is not None:
        code = exit_code(finish(lobby))
        shutil.rmtree(folder, ignore_errors=True)
        if code == UNKNOWN_GAME_KIND:
            print(f"kind {kind}: not played by this client yet")
        else:
            check(False, f"kind {kind}, first start: ended before its frames, exit code {code}")
        return None
    close_session(lobby, trace, f"kind {kind}, first start", FRAMES)
    return folder


def later_start(kind, library, built_by, folder_of, kinds):
    """Kind `kind` in a copy of the libraries `built_by` made, with only its own game
    library's builder files when that library is not among them."""
    source = folder_of[built_by]
    folder = new_folder(f"tabulon_kind{built_by}_then{kind}_")
    shutil.copy(os.path.join(source, COMMON_LIBRARY), folder)
    shared = os.path.exists(os.path.join(source, library))
    builder = os.path.join(folder, "BuilderData")
    if shared:
        shutil.copy(os.path.join(source, library), folder)
        shutil.rmtree(builder)
    else:
        own_folder = next(f for k, f, _ in kinds if k == kind)
        for entry in os.listdir(builder):
            path = os.path.join(builder, entry)
            if entry != own_folder and entry != "resources_empty.dat":
                shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
    what = f"kind {kind} after kind {built_by} ({'game and common' if shared else 'common'} library)"
    lobby, trace = start(folder, kind, 0, "trace_later.txt")
    close_session(lobby, trace, what, FRAMES)
    check(filecmp.cmp(os.path.join(source, COMMON_LIBRARY), os.path.join(folder, COMMON_LIBRARY),
                      shallow=False), f"{what}: {COMMON_LIBRARY} only read")
    shutil.rmtree(folder, ignore_errors=True)


def main():
    kinds = game_kinds()
    folder_of = {}
    for kind, _, _ in kinds:
        folder = first_start(kind)
        if folder:
            folder_of[kind] = folder
    played = [kind for kind, _, _ in kinds if kind in folder_of]
    print("kinds played:", played)
    check(len(played) >= 2, f"at least two kinds to pair: {played}")

    # Libraries of one name are the same whichever kind built them.
    for name in sorted({COMMON_LIBRARY} | {library for _, _, library in kinds}):
        built = [folder_of[k] for k in played if os.path.exists(os.path.join(folder_of[k], name))]
        for other in built[1:]:
            check(filecmp.cmp(os.path.join(built[0], name), os.path.join(other, name), shallow=False),
                  f"{name} built alike in {built[0]} and {other}")

    # Each played kind after the one before it in the table (the last after the first).
    library_of = {kind: library for kind, _, library in kinds}
    for i, kind in enumerate(played):
        later_start(kind, library_of[kind], played[i - 1], folder_of, kinds)
    for folder in folder_of.values():
        shutil.rmtree(folder, ignore_errors=True)
    done()


if __name__ == "__main__":
    main()
