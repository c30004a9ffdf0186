#!/usr/bin/python3
"""The pub hall as generated is clear, and the layout check finds each kind of fault when
one piece of the generator's tables is moved into it."""
import contextlib
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_meshes  # noqa: E402
import room  # noqa: E402
import room_layout  # noqa: E402

RESOURCE_LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                             "data", "manifest", "resource_names.txt")


@contextlib.contextmanager
def moved(table, index, value):
    """Changes one entry in place: the builders hold on to the table objects themselves."""
    before = table[index]
    table[index] = value
    try:
        yield
    finally:
        table[index] = before


@contextlib.contextmanager
def jukebox_at(x):
    before = room.JX
    room.JX = x
    try:
        yield
    finally:
        room.JX = before


def along(wall, s):
    """The fraction along wall `wall` (an index into room.WALLS) where s lies."""
    _, _, a, b, _ = room.WALLS[wall]
    return (s - a) / (b - a)


class RoomLayoutTest(unittest.TestCase):
    def test_the_generated_hall_is_clear(self):
        self.assertEqual(room_layout.faults(RESOURCE_LIST), [])

    def test_dummy_quads_lie_on_their_pictures(self):
        # The client measures a board's screen coverage on its dummy quad.
        for name in build_meshes.read_meshes(RESOURCE_LIST):
            folder, _, base = name[0].rpartition("/")
            if folder != "Room_PubHall" or not base.startswith("Dummy_"):
                continue
            with self.subTest(base):
                dummy, number = build_meshes.builder_for(name[0])
                board, _ = build_meshes.builder_for(folder + "/" + base[len("Dummy_"):])
                self.assertEqual(sorted(dummy(number).parts[0].pos), sorted(board(number).parts[0].pos))

    def test_each_kind_of_fault_is_found(self):
        first_4x1 = room.BOARDS_4X1[0]
        first_4x1_x = room.wall_point(room.WALLS[first_4x1[0]], first_4x1[1])[0]
        pillar_08_z = room.PILLARS[7][1]
        cases = [
            ("a pillar through a board", moved(room.PILLARS, 1, (first_4x1_x, room.Z0)),
             ["Adv_Board_4x1_01 runs into Pillar_02", "Pillar_02 stands in front of Adv_Board_4x1_01"]),
            ("a lamp inside a pillar", moved(room.WALL_LAMP_ALONG, 7, along(7, pillar_08_z)),
             ["Pillar_08 runs into Wall_Lamp_08"]),
            ("a logo's handler through a pillar", moved(room.LOGOS_4X1, 4, (7, along(7, pillar_08_z))),
             ["Adv_Logo_4x1_05 runs into Pillar_08"]),
            ("a board across the far room's arch", moved(room.BOARDS_2X1, 2, (5, 0.5, 4200, 2800, 1400)),
             ["Adv_Board_2x1_03 hangs across the opening into the far room"]),
            ("furniture under a board reaching into it", jukebox_at(first_4x1_x),
             ["Jukebox stands in front of Adv_Board_2x1_01"]),
        ]
        for name, change, expected in cases:
            with self.subTest(name), change:
                found = room_layout.faults(RESOURCE_LIST)
                for fault in expected:
                    self.assertIn(fault, found)


if __name__ == "__main__":
    unittest.main()
