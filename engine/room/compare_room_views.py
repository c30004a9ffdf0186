#!/usr/bin/python3
"""Compares the room views of two Windows builds pixel for pixel.

    compare_room_views.py BEFORE_ARTIFACTS AFTER_ARTIFACTS
Each folder is a build's artifacts/ after engine_room_views_test ran in it. Every
room_view_*.png of the first folder must be in the second with the same size and the same
colour at every pixel. Prints one line a picture (the count of differing pixels and the
box they lie in) and exits 1 when any picture is missing or differs, so a change meant
to leave the room as it was can be held to that (room_views_against.sh runs both sides).
"""
import os
import sys

from PIL import Image, ImageChops

PREFIX, SUFFIX = "room_view_", ".png"


def view_names(folder):
    return sorted(n for n in os.listdir(folder) if n.startswith(PREFIX) and n.endswith(SUFFIX))


def compare(before_path, after_path):
    """None when the pictures are equal, else what differs."""
    if not os.path.exists(after_path):
        return "missing"
    before = Image.open(before_path).convert("RGBA")
    after = Image.open(after_path).convert("RGBA")
    if before.size != after.size:
        return "size %dx%d, was %dx%d" % (after.size + before.size)
    # The largest difference over the four channels: a picture's bounding box alone would
    # look at its alpha only, which both sides hold opaque.
    bands = ImageChops.difference(before, after).split()
    largest = bands[0]
    for band in bands[1:]:
        largest = ImageChops.lighter(largest, band)
    box = largest.getbbox()
    if box is None:
        return None
    count = largest.size[0] * largest.size[1] - largest.histogram()[0]
    return "%d pixels differ, within x %d-%d, y %d-%d" % (count, box[0], box[2] - 1, box[1], box[3] - 1)


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    before_folder, after_folder = argv[1], argv[2]
    names = view_names(before_folder)
    if not names:
        raise SystemExit("compare_room_views: no %s*%s in %s" % (PREFIX, SUFFIX, before_folder))
    faults = 0
    for name in names:
        fault = compare(os.path.join(before_folder, name), os.path.join(after_folder, name))
        print("%-36s %s" % (name, fault or "equal"))
        faults += fault is not None
    print("%d of %d views equal pixel for pixel" % (len(names) - faults, len(names)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
