#!/usr/bin/python3
"""Makes the engine's room table from the object lines of the resource list, the one place
that says which objects the pub hall has, their meshes' subsets and how each is drawn.

    room_objects_gen.py RESOURCE_LIST OUT.inc
A line it cannot read stops the build with its line number."""
import re
import sys

PLACEMENTS = {"room": "PLACE_ROOM", "podium": "PLACE_PODIUM", "shelf": "PLACE_SHELF"}
NAME = re.compile(r"^[A-Za-z0-9_/]+$")


class BadLine(Exception):
    pass


def name(text):
    if not NAME.match(text):
        raise BadLine("not a name: '%s'" % text)
    return text


def number(text, low=None):
    if not re.match(r"^-?\d+$", text) or (low is not None and int(text) < low):
        raise BadLine("not a number%s: '%s'" % ("" if low is None else " from %d" % low, text))
    return int(text)


def textures(text, subsets):
    out = []
    for pair in filter(None, text.split(",")):
        subset, _, texture = pair.partition("=")
        if number(subset, 0) >= subsets:
            raise BadLine("texture of subset %s, but the mesh has %d subsets" % (subset, subsets))
        out.append((int(subset), name(texture)))
    return out


def ad_slot(text):
    if not text:
        return (0, 0, 0, "")
    parts = text.split(":")
    if len(parts) != 4:
        raise BadLine("an ad slot is GROUP:KIND:CELL:DUMMY, not '%s'" % text)
    return (number(parts[0], 1), number(parts[1], 0), number(parts[2], 0), name(parts[3]))


def parse_object(fields_text):
    fields = fields_text.split("|")
    if len(fields) != 7:
        raise BadLine("an object has 7 fields, this one %d" % len(fields))
    mesh, technique, subsets, texture_list, placement, clip, ad = fields
    subsets = number(subsets, 1)
    if placement not in PLACEMENTS:
        raise BadLine("placement is room, podium or shelf, not '%s'" % placement)
    return (name(mesh), name(technique), subsets, textures(texture_list, subsets), PLACEMENTS[placement],
            number(clip), ad_slot(ad))


def read_objects(path):
    objects = []
    with open(path) as f:
        for number_, line in enumerate(f, 1):
            words = line.split("#")[0].split()
            if not words or words[0] != "object":
                continue
            try:
                if len(words) != 2:
                    raise BadLine("an object line holds no spaces")
                objects.append(parse_object(words[1]))
            except BadLine as e:
                raise SystemExit("%s:%d: %s" % (path, number_, e))
    return objects


def write_table(objects, out):
    rows, texture_rows = [], []
    for mesh, technique, subsets, tex, placement, clip, (group, kind, cell, dummy) in objects:
        rows.append('    {"%s", "%s", %d, %d, %d, %s, %d, %d, %d, %d, "%s"},'
                    % (mesh, technique, subsets, len(texture_rows), len(tex), placement, clip, group, kind, cell, dummy))
        texture_rows += ['    {%d, "%s"},' % t for t in tex]
    text = ["// Made by engine/room/room_objects_gen.py from the object lines of",
            "// data/manifest/resource_names.txt: change the list, not this file.",
            "constexpr RoomTextureRow ROOM_TEXTURE_ROWS[] = {", *texture_rows, "};",
            "constexpr RoomObjectRow ROOM_OBJECT_ROWS[] = {", *rows, "};", ""]
    with open(out, "w") as f:
        f.write("\n".join(text))


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    objects = read_objects(argv[1])
    if not objects:
        raise SystemExit("%s: no object lines" % argv[1])
    write_table(objects, argv[2])


if __name__ == "__main__":
    main(sys.argv)
