"""Finds layout faults in the pub hall the generator builds: something standing in front
of or inside a board, poster or logo, a wall lamp in a pillar, wall pieces that run into
each other, a board hanging across the opening into the far room.

Every room mesh is built as the data build builds it and reduced to one box per part
(a box, cylinder, sphere or quad of the generator), so the check sees what is drawn.
Meshes that belong together (a logo with its handler, shadow and dummy quad; the darts
board with its darts) form one group and may touch each other.

    room_layout.py RESOURCE_LIST     prints every fault, exits 1 if there is one
"""
import re
import sys

import build_meshes
import room

# Overlaps thinner than this are surfaces meeting, not one thing inside another.
TOUCH = 2
# How far in front of a picture nothing may stand: a lamp globe, a pillar's capital or a
# logo on its handler reach about 500 into the room; the hall's furniture stands further out.
FRONT_DEPTH = 1500
# The structure everything stands on or hangs from; floor decals lie flat under things.
STRUCTURE = re.compile(r"^(Main_Floor|Ceil|Wall_\d\d|Far_Room|Podium_.*)$")
# What hangs on or stands against the walls: these must not run into anything.
WALL_PIECES = re.compile(r"^(Pillar|Wall_Lamp|Adv_|Cue_Stand|Dart|Door_Entrance)")
# The ceiling trims meet the pillars' capitals by design.
MEETING = {("Pillar", "Arc")}


def group_of(name):
    base = re.sub(r"_?[Ss]hadow", "", name.replace("Dummy_", ""))
    base = base.replace("Adv_Logo_Handler", "Adv_Logo_4x1")
    return "Darts_Board" if base.startswith("Dart") else base


def part_box(part):
    xs, ys, zs = zip(*part.pos)
    return (min(xs), min(ys), min(zs)), (max(xs), max(ys), max(zs))


def overlap(a, b):
    return all(min(a[1][k], b[1][k]) - max(a[0][k], b[0][k]) > TOUCH for k in range(3))


def is_floor_decal(boxes):
    return all(hi[1] - lo[1] < 1 and hi[1] < 10 for lo, hi in boxes)


def room_groups(resource_list):
    """{group: [part box]} of every room mesh but the structure and the floor decals."""
    groups = {}
    for name, _ in build_meshes.read_meshes(resource_list):
        folder, _, base = name.rpartition("/")
        if folder != "Room_PubHall" or STRUCTURE.match(base):
            continue
        build, number = build_meshes.builder_for(name)
        boxes = [part_box(p) for p in build(number).parts if p.pos]
        if not is_floor_decal(boxes):
            groups.setdefault(group_of(base), []).extend(boxes)
    return groups


def face_box(face, depth):
    """The space in front of a picture face (from room.board_face), `depth` deep."""
    axis, c, s0, s1, y0, y1, facing = face
    c0, c1 = sorted((c, c + facing * depth))
    if axis == "z":
        return (s0, y0, c0), (s1, y1, c1)
    return (c0, y0, s0), (c1, y1, s1)


def pictures():
    """(group, face) of every picture a player should see whole."""
    out = [("Adv_Board_1x1_%02d" % (k + 1), room.board_face(s)) for k, s in enumerate(room.BOARDS_1X1)]
    out += [("Adv_Board_4x1_%02d" % (k + 1), room.board_face(s)) for k, s in enumerate(room.BOARDS_4X1)]
    out += [("Adv_Board_2x1_%02d" % (k + 1), room.board_face(s)) for k, s in enumerate(room.BOARDS_2X1)]
    out += [("Adv_Logo_4x1_%02d" % n, room.logo_face(n)) for n in range(1, len(room.LOGOS_4X1) + 1)]
    out += [("Cue_Stand", room.cue_poster_face()), ("Darts_Board", room.darts_face())]
    return out


def may_meet(a, b):
    return any(a.startswith(p) and b.startswith(q) or b.startswith(p) and a.startswith(q) for p, q in MEETING)


def clashes(groups):
    names = sorted(groups)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            if not (WALL_PIECES.match(a) or WALL_PIECES.match(b)) or may_meet(a, b):
                continue
            if any(overlap(p, q) for p in groups[a] for q in groups[b]):
                yield "%s runs into %s" % (a, b)


def blocked_pictures(groups):
    for owner, face in pictures():
        space = face_box(face, FRONT_DEPTH)
        for name in sorted(groups):
            if name != owner and any(overlap(space, p) for p in groups[name]):
                yield "%s stands in front of %s" % (name, owner)


def across_openings(groups):
    za, zb, top = room.FAR_OPENING
    arch = (room.X0 - 10, 0, za), (room.X0 + 500, top, zb)
    for name in sorted(groups):
        if WALL_PIECES.match(name) and any(overlap(arch, p) for p in groups[name]):
            yield "%s hangs across the opening into the far room" % name


def faults(resource_list):
    groups = room_groups(resource_list)
    return list(clashes(groups)) + list(blocked_pictures(groups)) + list(across_openings(groups))


if __name__ == "__main__":
    found = faults(sys.argv[1])
    print("\n".join(found) or "the hall's layout is clear")
    sys.exit(1 if found else 0)
