#!/usr/bin/python3
"""Builds every mesh the resource list names, with its subset count, as binary .x files.

    build_meshes.py RESOURCE_LIST OUT_DIR STAMP
A mesh named "Room_PubHall/Wall_03" becomes OUT_DIR/Room_PubHall/Wall_03.x; a name
without a slash goes to OUT_DIR/Meshes/.
"""
import os
import re
import sys

import boards as b
import room as r

ROOM = {
    "Main_Floor": r.floor, "Ceil": r.ceil, "Wall": r.wall, "Wall_Lamp": r.wall_lamp, "Pillar": r.pillar,
    "Arc": r.arc, "Door_Entrance": r.door, "Podium_side_9ft": r.podium_side, "Podium_top_9ft": r.podium_top,
    "Podium_shadow_9ft": r.podium_shadow, "Bar": r.bar, "Bar_shadow": r.bar_shadow, "Bar_Roof": r.bar_roof,
    "Buffet": r.buffet, "Bottles": r.bottles, "BottlesMirror": r.bottles_mirror, "Beer_Tap": r.beer_tap,
    "Beer_Tap_Shadow": r.beer_tap_shadow, "Bar_Chair": r.bar_chair, "Bar_Chair_shadow": r.bar_chair_shadow,
    "Jukebox": r.jukebox, "Jukebox_Shadow": r.jukebox_shadow, "Sofa": r.sofa, "Sofa_shadow": r.sofa_shadow,
    "Hall_Table": r.hall_table, "Hall_Table_shadow": r.hall_table_shadow, "Hall_Small_Table": r.hall_small_table,
    "Hall_Small_Table_Shadow": r.hall_small_table_shadow, "Table_Lamp": r.table_lamp, "Ash_Tray": r.ash_tray,
    "Ash_Tray_shadow": r.ash_tray_shadow, "Billiard_Chair": r.billiard_chair,
    "Billiard_Chair_shadow": r.billiard_chair_shadow, "Cue_Stand": r.cue_stand,
    "Cue_Stand_shadow": r.cue_stand_shadow, "Cue_Along": r.cue_along, "Darts_Board": r.darts_board,
    "Darts_Board_Shadow": r.darts_board_shadow, "Dart": r.dart,
    "Adv_Board_1x1": r.adv_board_1x1, "Adv_Board_4x1": r.adv_board(r.BOARDS_4X1, ()),
    "Adv_Board_2x1": r.adv_board(r.BOARDS_2X1, ()), "Adv_Board_2x1_04": r.adv_board_2x1_04,
    "Adv_Board_2x1_04_shadow": r.adv_board_2x1_04_shadow, "Adv_Logo_Handler": r.adv_logo_handler,
    "Adv_Logo_4x1": r.adv_logo_4x1, "Adv_Logo_4x1_shadow": r.adv_logo_shadow, "Far_Room": r.far_room,
    "Dummy_Adv_Logo_4x1": lambda n: dummy_logo(n),
    "Dummy_Adv_Board_4x1": r.dummy(r.BOARDS_4X1), "Dummy_Adv_Board_2x1": r.dummy(r.BOARDS_2X1),
}


def dummy_logo(n):
    m = r.Mesh()
    r.picture(m, 0, r.logo_face(n))
    return m


BOARDGAMES = {
    "Chess_Checks_White": lambda n: b.cells(0), "Chess_Checks_Black": lambda n: b.cells(1),
    "Chess_Board_Frame": b.chess_frame, "Reversi_Checks": lambda n: reversi_cells(),
    "Reversi_Board_Frame": b.reversi_frame, "Go_Checks": lambda n: b.grid_board(13, 100, 170),
    "Go_Board_Frame": b.go_frame, "Gomoku_Checks": lambda n: b.grid_board(16, 100, 75, offset=0),
    "Gomoku_Board_Frame": b.gomoku_frame, "Halma_10x10_Checks": lambda n: b.grid_board(11, 100, 0),
    "Halma_10x10_Board_Frame": b.halma_frame, "Halma_Board_Ornament": b.halma_ornament,
    "Check_Selected_200x200": b.mark(200), "Check_Selected_100x100": b.mark(100),
    "Checkers_Piece_Men": b.piece([(0, 0), (82, 0), (86, 10), (86, 34), (82, 42), (0, 42)]),
    "Checkers_Piece_Tower": b.piece([(0, 0), (82, 0), (86, 10), (86, 34), (78, 42), (86, 52), (86, 76), (82, 84), (0, 84)]),
    "Halma_Piece_KegBlue": b.piece([(0, 0), (34, 0), (30, 60), (18, 90), (24, 110), (14, 128), (0, 130)]),
    "Halma_Piece_KegRed": b.piece([(0, 0), (34, 0), (30, 60), (18, 90), (24, 110), (14, 128), (0, 130)]),
    "Go_Piece_Stone": b.piece([(0, 0), (30, 2), (45, 10), (46, 16), (38, 26), (0, 32)]),
    "Reversi_Piece_Coin": b.coin, "Moku_Piece_Cross": b.moku_cross, "Moku_Piece_Nought": b.moku_nought,
}
for _name in b.CHESS:
    BOARDGAMES["Chess_Piece_" + _name] = b.chess_piece(_name)

BACKGAMMON = {
    "Podium_top_backgammon": r.podium_top,
    "Backgammon_surface": b.flat(0, 0, 1300, 1100), "Backgammon_dividers": b.flat(0, 0, 1300, 1100, 1),
    "Backgammon_holes": b.flat(-150, 0, 0, 1100, -20), "Backgammon_gatherer": b.flat(1300, 0, 1450, 1100, -20),
    "Backgammon_frame": b.bgm_frame, "Backgammon_border": b.bgm_border,
    "Backgammon_border_corners": b.bgm_border_corners, "Backgammon_table_plate": b.bgm_plate,
    "Backgammon_table_plate_corners": b.bgm_plate_corners, "Backgammon_table_legs": b.bgm_legs,
    "Backgammon_pillows": b.bgm_pillows, "Backgammon_Chip": b.chip,
    "Backgammon_Chip_shadow": b.flat(-60, -60, 60, 60, 0), "Backgammon_bear_shadow": b.flat(-50, -12, 50, 12, 0),
    "Backgammon_Chip_Mask": b.flat(-46, -46, 46, 46, 0), "Backgammon_Dice_white": b.dice,
    "Backgammon_Dice_red": lambda n: b.dice(n, red=True), "Backgammon_dice_shadow": b.flat(-40, -40, 40, 40, 0),
    "Backgammon_diamond": b.diamond,
}
MESHES = {"Cup": b.cup}


def reversi_cells():
    m = b.Mesh()
    for k in range(64):
        c, row = k % 8, k // 8
        b.quad_y(m, k, c * 200 + 4, row * 200 + 4, c * 200 + 196, row * 200 + 196, 0)
    return m


def builder_for(name):
    folder, _, base = name.rpartition("/")
    table = {"Room_PubHall": ROOM, "BoardGames": BOARDGAMES, "Backgammon": BACKGAMMON, "": MESHES}[folder]
    if base in table:
        return table[base], 1
    m = re.match(r"(.*)_(\d\d)$", base)
    if m and m.group(1) in table:
        return table[m.group(1)], int(m.group(2))
    raise KeyError("no builder for mesh " + name)


def read_meshes(path):
    """(name, subsets) for every mesh line of the resource list, ranges expanded."""
    out = []
    with open(path) as f:
        lines = f.read().splitlines()
    for line in lines:
        words = line.split("#")[0].split()
        if words and words[0] == "object":  # a room object: MESH|TECHNIQUE|SUBSETS|...
            fields = words[1].split("|")
            out.append((fields[0], int(fields[2])))
            continue
        if not words or words[0] != "mesh":
            continue
        name = words[1]
        if "%" in name:
            first, last = map(int, words[2].split("-"))
            out += [(name % k, int(words[3])) for k in range(first, last + 1)]
        else:
            out.append((name, int(words[2])))
    return out


def main(resource_list, out_dir, stamp):
    for name, subsets in read_meshes(resource_list):
        build, number = builder_for(name)
        mesh = build(number).finish(subsets)
        rel = name if "/" in name else "Meshes/" + name
        path = os.path.join(out_dir, rel + ".x")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        mesh.write(path, re.sub(r"\W", "_", os.path.basename(name)))
    with open(stamp, "w") as fh:
        fh.write("meshes\n")


if __name__ == "__main__":
    main(*sys.argv[1:4])
