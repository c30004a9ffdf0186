#!/usr/bin/python3
"""Builds every texture that the effect sources describe.

    build_textures.py OUT_DIR STAMP SOURCES_DIR INTERFACE_LAYOUTS EFFECT_PART.fxh...
Reads the "file" annotation of each texture parameter and draws the texture whose
recipe matches its name (recipes below, most specific first), in the format its file
extension names: JPEG, PNG, or DDS with its mip chain (dds.py). The image behind each DDS
file is kept as a PNG of the same path below SOURCES_DIR, where a test holds what D3DX
makes of the image against what it reads from the DDS file. Texture files of earlier runs
that no effect describes any more are removed, so no library takes them in."""
import os
import re
import sys
import zlib

from PIL import Image, ImageDraw

import dds
import interface_table
import materials as mt

WARM_WOOD = ((92, 52, 26), (170, 108, 58))
DARK_WOOD = ((38, 20, 12), (96, 56, 30))
LIGHT_WOOD = ((176, 132, 84), (236, 204, 150))
CHROME = (205, 208, 214)

POSTERS = {
    "poster_1x1_01": ("Chess Night", "every Friday", ((90, 20, 24), (30, 10, 10), (240, 200, 120))),
    "poster_1x1_02": ("Go Club", "all levels welcome", ((20, 50, 60), (10, 20, 28), (230, 220, 170))),
    "poster_1x1_03": ("Reversi", "open table", ((30, 70, 30), (10, 30, 12), (240, 230, 180))),
    "poster_1x1_04": ("Live Jazz", "Saturday 9 pm", ((60, 30, 80), (20, 10, 30), (250, 210, 120))),
    "poster_1x1_05": ("Halma", "jump to win", ((110, 60, 20), (40, 20, 8), (250, 230, 170))),
    "poster_1x1_06": ("Gomoku", "five in a row", ((20, 40, 90), (8, 14, 36), (240, 220, 160))),
    "poster_1x1_07": ("Draughts", "league night", ((90, 70, 20), (30, 22, 6), (250, 240, 200))),
    "poster_2x1_01": ("Ludomira", "game rooms", ((100, 24, 20), (40, 10, 8), (245, 210, 130))),
    "poster_2x1_02": ("Backgammon Cup", "sign up at the bar", ((24, 60, 40), (8, 24, 16), (245, 225, 160))),
    "poster_2x1_03": ("Happy Hour", "5 to 7 pm", ((120, 70, 10), (50, 24, 4), (255, 240, 200))),
    "poster_2x1_04": ("Grand Tournament", "Quorvel Hall", ((40, 30, 80), (12, 8, 30), (250, 220, 140))),
    "poster_4x1_01": ("QUORVEL PUB HALL", "games - drinks - friends", ((80, 20, 16), (30, 8, 6), (245, 205, 120))),
    "poster_4x1_02": ("PLAY FOR THE CUP", "tournaments every month", ((16, 50, 40), (6, 20, 16), (240, 220, 150))),
    "poster_stand": ("Cues", "handle with care", ((60, 40, 20), (24, 14, 6), (240, 220, 170))),
    "far_room": ("", "", ((120, 84, 56), (60, 40, 26), (240, 220, 170))),
}


def seed_of(name):
    return zlib.crc32(name.encode())


def poster_size(short):
    if "4x1" in short:
        return (512, 128)
    if "2x1" in short:
        return (512, 256)
    return (256, 256)


def far_room(size, seed):
    img = mt.plaster(size, (200, 160, 120), seed, bricks=False)
    draw = ImageDraw.Draw(img)
    w, h = size
    for k in range(3):  # distant tables under lamps
        x = w * (0.2 + 0.3 * k)
        draw.ellipse((x - 40, h * 0.62, x + 40, h * 0.7), fill=(60, 40, 24, 255))
        draw.ellipse((x - 18, h * 0.2, x + 18, h * 0.3), fill=(255, 220, 150, 255))
    return img


def bottle(k):
    glass = [(40, 90, 40), (110, 60, 20), (30, 40, 90), (150, 120, 40), (80, 20, 30), (200, 200, 190), (20, 70, 60), (120, 40, 80)][k % 8]
    img = Image.new("RGBA", (64, 128), glass + (200,))
    draw = ImageDraw.Draw(img)
    draw.rectangle((0, 48, 63, 92), fill=(236, 224, 196, 255))
    draw.rectangle((0, 58, 63, 64), fill=glass + (255,))
    draw.line((12, 0, 12, 127), fill=(255, 255, 255, 140), width=3)
    return img


def dice_faces():
    """The faces 1 to 6 in a row, of the white die in the upper half, of the red one below."""
    img = Image.new("RGBA", (512, 256), (245, 242, 232, 255))
    draw = ImageDraw.Draw(img)
    pips = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
            5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    cw = 512 / 6
    for top, body, edge, pip, ace in ((0, (245, 242, 232), (200, 195, 180), (30, 20, 16), (170, 20, 20)),
                                      (128, (176, 28, 24), (120, 16, 14), (246, 240, 228), (246, 240, 228))):
        draw.rectangle((0, top, 511, top + 127), fill=body + (255,))
        for v in range(1, 7):
            cx, cy = cw * (v - 1) + cw / 2, top + 64
            draw.rectangle((cw * (v - 1), top, cw * v - 1, top + 127), outline=edge + (255,), width=3)
            for px, py in pips[v]:
                x, y = cx + px * cw * 0.27, cy + py * 34
                draw.ellipse((x - 9, y - 11, x + 9, y + 11), fill=(ace if v == 1 else pip) + (255,))
    return img


def chip(colour, select=False):
    img = mt.stone((128, 128), tuple(int(c * 0.75) for c in colour), colour, 7, veins=False)
    draw = ImageDraw.Draw(img)
    for r, w in ((60, 4), (40, 3)):
        draw.ellipse((64 - r, 64 - r, 64 + r, 64 + r), outline=tuple(int(c * 0.7) for c in colour) + (255,), width=w)
    if select:
        draw.ellipse((4, 4, 124, 124), outline=(255, 220, 90, 255), width=8)
    return img


def cell_mark(colour, ring=True):
    img = Image.new("RGBA", (128, 128), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    if ring:
        draw.rounded_rectangle((6, 6, 121, 121), radius=14, outline=colour + (230,), width=10)
    else:
        draw.ellipse((20, 20, 107, 107), fill=colour + (150,))
    return img


def recipes():
    """(pattern, size, maker(name, size, seed)) — the first pattern that matches wins."""
    R = []
    add = lambda pat, size, fn: R.append((re.compile(pat), size, fn))
    add(r"room_floor$", (512, 512), lambda n, s, k: mt.planks(s, WARM_WOOD[0], WARM_WOOD[1], k))
    add(r"room_ceil$", (256, 256), lambda n, s, k: mt.plaster(s, (206, 170, 126), k))
    add(r"room_stucco_wall$", (256, 256), lambda n, s, k: mt.plaster(s, (214, 168, 112), k))
    add(r"room_brick_wall$", (256, 256), lambda n, s, k: mt.plaster(s, (150, 76, 50), k, bricks=True))
    add(r"room_plaster_wall$", (256, 256), lambda n, s, k: mt.plaster(s, (226, 200, 160), k))
    add(r"leather_", (256, 256), lambda n, s, k: mt.leather(s, (120, 30, 24) if "front" in n else (96, 24, 20), k))
    add(r"wood_01$|table_wood$|table_wood_", (256, 256), lambda n, s, k: mt.wood(s, *WARM_WOOD, k))
    add(r"wood_02$|table_leg$|table_plate", (256, 256), lambda n, s, k: mt.wood(s, *DARK_WOOD, k, rings=10))
    add(r"reflection$", (128, 128), lambda n, s, k: mt.metal(s, (150, 140, 130), k, "radial"))
    add(r"cell_whitewood|token_whitewood", (256, 256), lambda n, s, k: mt.wood(s, *LIGHT_WOOD, k, rings=12, dark_band=True))
    add(r"cell_blackwood|token_blackwood", (256, 256), lambda n, s, k: mt.wood(s, *DARK_WOOD, k, rings=12))
    add(r"tissue$", (256, 256), lambda n, s, k: mt.cloth(s, (14, 70, 40), (30, 120, 64), k))
    add(r"table_surface$", (512, 512), lambda n, s, k: mt.cloth(s, (16, 72, 44), (34, 118, 70), k))
    add(r"pillow$", (256, 256), lambda n, s, k: mt.leather(s, (110, 28, 22), k))
    add(r"carpet_red$", (256, 256), lambda n, s, k: mt.carpet(s, (130, 26, 26), (210, 160, 70), k))
    add(r"carpet_bar$", (256, 256), lambda n, s, k: mt.carpet(s, (60, 20, 30), (200, 150, 80), k, "square"))
    add(r"carpet_podium$", (256, 256), lambda n, s, k: mt.carpet(s, (40, 60, 40), (200, 170, 90), k))
    add(r"chrome_radial", (128, 128), lambda n, s, k: mt.metal(s, CHROME, k, "radial"))
    add(r"chrome_pipe$|cue\d$", (64, 64), lambda n, s, k: mt.metal(s, CHROME if "chrome" in n else (200, 160, 100), k, "pipe"))
    add(r"chrome_holes$", (128, 128), lambda n, s, k: mt.metal(s, CHROME, k, "holes"))
    add(r"chrome_pins$", (128, 128), lambda n, s, k: mt.metal(s, (150, 40, 30), k, "pins"))
    add(r"chrome_", (128, 128), lambda n, s, k: mt.metal(s, CHROME, k))
    add(r"rotating_base$|metal_gold$", (128, 128), lambda n, s, k: mt.metal(s, (230, 180, 80), k, "radial"))
    add(r"score_board$", (256, 128), lambda n, s, k: mt.poster(s, "HOME 3 : 2 GUEST", "last game", ((20, 20, 20), (10, 10, 10), (255, 200, 60)), k, False))
    add(r"score_slider$", (64, 64), lambda n, s, k: mt.metal(s, (200, 60, 40), k))
    add(r"logo_quorvel_1x1$", (256, 256), lambda n, s, k: mt.logo(s, (70, 20, 16), (240, 200, 120)))
    add(r"logo_quorvel_2x1g$", (256, 128), lambda n, s, k: mt.logo(s, (20, 60, 36), (240, 220, 150)))
    add(r"logo_quorvel_", (512, 128), lambda n, s, k: mt.logo(s, (70, 20, 16), (240, 200, 120)))
    add(r"spherelamp_", (128, 128), lambda n, s, k: mt.rgba(mt.tint(mt.noise(s, 8, k), (240, 180, 90), (255, 236, 190)), 235))
    add(r"lamp_glass$", (64, 64), lambda n, s, k: mt.rgba(mt.tint(mt.noise(s, 8, k), (250, 200, 120), (255, 240, 200)), 200))
    add(r"jukebox_0[1-5]$", (256, 256), lambda n, s, k: mt.poster(s, "JUKEBOX", "pick a song", ((200, 80, 30), (90, 20, 60), (255, 230, 120)), k, False))
    add(r"poster_|far_room$", None, None)
    add(r"bottle_(\d)$", (64, 128), None)
    add(r"cigarette$", (64, 64), lambda n, s, k: Image.new("RGBA", s, (240, 236, 226, 255)))
    add(r"dartsboard$", (256, 256), lambda n, s, k: dartsboard(s))
    add(r"beer_emblem$", (256, 64), lambda n, s, k: mt.poster(s, "QUORVEL ALE", "", ((150, 90, 20), (80, 40, 8), (255, 240, 200)), k, True))
    add(r"sprite_fireworks$", (64, 64), lambda n, s, k: sparkle(s))
    add(r"shadow_|token_shadow_", (128, 128), lambda n, s, k: mt.soft_shadow(s, 0.2, 150, round_=any(w in n for w in ("chair", "table", "tray", "glass", "chip", "dice", "coin", "stone", "keg", "nought", "cross", "_1", "_2", "_3", "_4"))))
    add(r"white_stone|black_stone|brown_marble|white_stone3", (256, 256), stone_for)
    add(r"ornament_halma$", (128, 128), lambda n, s, k: cell_mark((210, 170, 90), ring=True))
    add(r"cell_(tracking|selected|active)", (128, 128), lambda n, s, k: cell_mark((255, 210, 80) if "selected" in n else (120, 220, 255) if "tracking" in n else (255, 90, 60), ring="tracking" not in n))
    add(r"table_dividers$", (512, 512), lambda n, s, k: points_overlay(s))
    add(r"table_holes$|table_gatherer$", (128, 512), lambda n, s, k: mt.cloth(s, (20, 40, 26), (40, 80, 50), k))
    add(r"chip_(white|red)(_select)?$", (128, 128), lambda n, s, k: chip((236, 226, 204) if "white" in n else (170, 30, 26), "select" in n))
    add(r"dice_white$", (512, 256), lambda n, s, k: dice_faces())
    add(r"helper_diamond$", (64, 64), lambda n, s, k: cell_mark((255, 220, 90), ring=False))
    return R


def stone_for(n, s, k):
    colours = {"white_stone1": ((200, 196, 186), (250, 248, 240)), "white_stone2": ((214, 198, 160), (246, 232, 196)),
               "white_stone3": ((190, 190, 200), (245, 245, 250)), "black_stone1": ((16, 16, 18), (70, 70, 76)),
               "black_stone2": ((10, 10, 12), (60, 60, 66)), "brown_marble1": ((90, 50, 30), (170, 120, 80))}
    key = n[len("txtr_"):]
    img = mt.stone(s, *colours[key], k)
    if key == "white_stone2":  # gomoku board: line colour band
        ImageDraw.Draw(img).rectangle((0, int(s[1] * 0.982), s[0], s[1]), fill=(60, 40, 24, 255))
    return img


def sparkle(s):
    img = Image.new("RGBA", s, (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    c = s[0] / 2
    for r in range(int(c), 0, -1):
        a = int(255 * (1 - r / c) ** 2)
        draw.ellipse((c - r, c - r, c + r, c + r), fill=(255, 230, 180, a))
    return img


def dartsboard(s):
    img = Image.new("RGBA", s, (20, 20, 20, 255))
    draw = ImageDraw.Draw(img)
    c = s[0] / 2
    for ring, r in enumerate((120, 110, 75, 68, 18, 8)):
        for k in range(20):
            a0, a1 = k * 18 - 9, k * 18 + 9
            colour = [(20, 20, 20), (230, 220, 190)][k % 2] if ring in (0, 2) else [(170, 30, 30), (30, 120, 50)][k % 2]
            if ring >= 4:
                colour = (30, 120, 50) if ring == 4 else (170, 30, 30)
            draw.pieslice((c - r, c - r, c + r, c + r), a0, a1, fill=colour)
    return img


def points_overlay(s):
    """The 24 points of the backgammon table over the cloth (transparent elsewhere)."""
    img = Image.new("RGBA", s, (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    w, h = s
    cw = w / 13.0
    for col in range(13):
        if col == 6:
            draw.rectangle((col * cw, 0, (col + 1) * cw, h), fill=(70, 40, 20, 255))
            continue
        colour = (200, 170, 120, 255) if col % 2 else (130, 30, 26, 255)
        x0, x1 = col * cw + 3, (col + 1) * cw - 3
        draw.polygon([(x0, 0), (x1, 0), ((x0 + x1) / 2, h * 0.42)], fill=colour)
        colour = (130, 30, 26, 255) if col % 2 else (200, 170, 120, 255)
        draw.polygon([(x0, h), (x1, h), ((x0 + x1) / 2, h * 0.58)], fill=colour)
    return img


def make(name, layouts):
    short = name[len("txtr_"):]
    if interface_table.is_interface(short):
        return interface_table.make(short, layouts)
    seed = seed_of(name)
    for pattern, size, maker in recipes():
        m = pattern.search(short)
        if not m:
            continue
        if short in POSTERS or short.startswith("poster_"):
            title, sub, colours = POSTERS[short]
            return far_room((256, 256), seed) if short == "far_room" else mt.poster(poster_size(short), title, sub, colours, seed)
        if pattern.pattern.startswith("bottle"):
            return bottle(int(m.group(1)))
        return maker(name, size, seed)
    raise KeyError("no recipe for texture " + name)


def described_textures(paths):
    """(name, file) pairs; one name may be described in several effects, each with
    a file in its own library's folder."""
    found = set()
    for path in paths:
        found.update(re.findall(r'texture\s+(\w+)\s*<\s*string\s+file\s*=\s*"([^"]+)"', open(path).read()))
    return found


IMAGE_EXTENSIONS = (".jpg", ".png", ".dds")


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=False, compress_level=6)


def remove_stale(folder, written):
    for root, _, files in os.walk(folder):
        for file in files:
            path = os.path.join(root, file)
            if file.lower().endswith(IMAGE_EXTENSIONS) and path not in written:
                os.remove(path)


def main(out_dir, stamp, sources_dir, layout_table, *effect_parts):
    layouts = interface_table.read_layouts(layout_table)
    written = set()
    for name, rel in sorted(described_textures(effect_parts)):
        img = make(name, layouts)
        path = os.path.join(out_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if rel.endswith(".jpg"):
            img.convert("RGB").save(path, quality=88)
        elif rel.endswith(".dds"):
            dds.save(img, path)
            source = os.path.join(sources_dir, os.path.splitext(rel)[0] + ".png")
            save_png(img, source)
            written.add(source)
        else:
            save_png(img, path)
        written.add(path)
    remove_stale(out_dir, written)
    remove_stale(sources_dir, written)
    with open(stamp, "w") as fh:
        fh.write("textures\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
