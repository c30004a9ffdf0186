"""Interface textures of the indicator panes, the info panel and the chat: panels,
side signs, the clock, the info panel's tiles, rating icons and smiley faces.
The layouts are listed in data/manifest/interface_layouts.txt."""
import math

from interface_art import GOLD, PANEL, canvas, strip, sym_text
from materials import text_centered


def panel(w, h, colour=PANEL, alpha=215, title=None, art=None):
    """A rounded panel; art (w, h) keeps it inside the part an element shows."""
    img, draw = canvas(w, h)
    aw, ah = art or (w, h)
    draw.rounded_rectangle((1, 1, aw - 2, ah - 2), radius=min(aw, ah) // 6, fill=colour + (alpha,), outline=GOLD + (255,), width=2)
    if title:
        text_centered(img, title, max(9, h // 3), GOLD + (255,))
    return img


def signs(first, second, cell=32):
    """0 the first side's sign (light), 1 the second side's (dark)."""
    looks = ((first, (235, 225, 205), (40, 30, 20)), (second, (40, 30, 24), (235, 225, 205)))

    def draw_cell(draw, box, k):
        x0, y0, x1, y1 = box
        text, ground, ink = looks[k]
        draw.ellipse((x0 + 2, y0 + 2, x1 - 2, y1 - 2), fill=ground + (255,), outline=GOLD + (255,), width=2)
        sym_text(text)(draw, (x0, y0, x1 + 1, y1 + 1), ink + (255,))
    return strip(2, cell, cell, draw_cell)


def dial(size=64):
    img, draw = canvas(size, size)
    draw.ellipse((2, 2, size - 3, size - 3), fill=(250, 240, 220, 235), outline=GOLD + (255,), width=3)
    c = size / 2
    for k in range(12):
        a = k * math.pi / 6
        r0, r1 = size * 0.36, size * 0.44
        draw.line((c + r0 * math.sin(a), c - r0 * math.cos(a), c + r1 * math.sin(a), c - r1 * math.cos(a)), fill=(60, 40, 20, 255), width=2)
    return img


def hand(w=64, h=8):
    """The hand turns about its left end, so it points right; the quad colour tints it."""
    img, draw = canvas(w, h)
    draw.polygon([(0, 1), (w - 1, h / 2), (0, h - 2)], fill=(255, 255, 255, 255))
    return img


INFO_ICONS = {4: "F", 5: "$", 6: "L", 8: "x2", 9: "x2", 14: "R"}


def info_tiles(cell=32):
    """0 left end, 1 middle, 2 right end, 3 short right end; the icon tiles are left ends
    carrying an icon (4 fun money, 5 real money, 6 level, 8 doubling, 9 doubled, 14 rating);
    the unused tiles are plain left ends."""
    def draw_cell(draw, box, k):
        x0, y0, x1, y1 = box
        left, right = k not in (1, 2, 3), k in (2, 3)
        draw.rectangle((x0, y0 + 2, x1, y1 - 2), fill=PANEL + (215,))
        draw.line((x0, y0 + 2, x1, y0 + 2), fill=GOLD + (255,), width=2)
        draw.line((x0, y1 - 2, x1, y1 - 2), fill=GOLD + (255,), width=2)
        if left:
            draw.rectangle((x0, y0 + 2, x0 + 2, y1 - 2), fill=GOLD + (255,))
        if right:
            edge = x1 if k == 2 else x0 + cell // 2
            draw.rectangle((edge - 2, y0 + 2, edge, y1 - 2), fill=GOLD + (255,))
            if k == 3:
                draw.rectangle((edge + 1, y0, x1, y1), fill=(0, 0, 0, 0))
        if k in INFO_ICONS:
            ground = (255, 210, 90) if k == 9 else (170, 120, 60)
            draw.ellipse((x0 + 7, y0 + 8, x0 + 23, y0 + 24), fill=ground + (255,))
            sym_text(INFO_ICONS[k])(draw, (x0 + 7, y0 + 8, x0 + 24, y0 + 25), (40, 24, 10, 255))
    return strip(16, cell, cell, draw_cell)


def rating_icons(cell=16):
    """Cell c is rating class c + 1: a diamond from bronze to gold, more rings higher up."""
    def draw_cell(draw, box, k):
        x0, y0, x1, y1 = box
        cx, cy = (x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2
        colour = (170 + k * 11, 110 + k * 16, 60 - k * 5, 255)
        draw.polygon([(cx, y0 + 1), (x1, cy), (cx, y1), (x0 + 1, cy)], fill=colour, outline=(60, 40, 20, 255))
        for r in range(k // 3):
            draw.ellipse((cx - 2 - r, cy - 2 - r, cx + 2 + r, cy + 2 + r), outline=(255, 250, 230, 255))
    return strip(8, cell, cell, draw_cell)


# Per smiley id: eyes (open, wink, wide, angry, shut), mouth (smile, tongue, grin, o, frown, cry, laugh, flat).
SMILEYS = [("open", "smile"), ("wide", "tongue"), ("wink", "grin"), ("wide", "o"),
           ("angry", "frown"), ("shut", "cry"), ("shut", "laugh"), ("open", "flat")]


def face(draw, box, eyes, mouth):
    x0, y0, x1, y1 = box
    ink = (60, 30, 10, 255)
    draw.ellipse((x0 + 2, y0 + 2, x1 - 2, y1 - 2), fill=(255, 206, 60, 255), outline=(150, 100, 20, 255))
    for ex, side in ((x0 + 11, -1), (x1 - 11, 1)):
        if eyes == "shut" or (eyes == "wink" and side > 0):
            draw.arc((ex - 3, y0 + 9, ex + 3, y0 + 15), 200, 340, fill=ink, width=2)
        else:
            r = 3 if eyes == "wide" else 2
            draw.ellipse((ex - r + 1, y0 + 12 - r, ex + r, y0 + 12 + r), fill=ink)
        if eyes == "angry":
            draw.line((ex - 4 * side, y0 + 7, ex + 3 * side, y0 + 10), fill=ink, width=2)
    mx0, mx1, my = x0 + 9, x1 - 9, y0 + 20
    if mouth in ("smile", "tongue", "grin", "laugh"):
        draw.chord((mx0, my - 5, mx1, my + 5), 0, 180, fill=ink if mouth in ("grin", "laugh") else None, outline=ink, width=2)
        if mouth == "tongue":
            draw.ellipse(((mx0 + mx1) / 2 - 3, my + 1, (mx0 + mx1) / 2 + 3, my + 7), fill=(220, 60, 60, 255))
    elif mouth in ("frown", "cry"):
        draw.arc((mx0, my, mx1, my + 8), 200, 340, fill=ink, width=2)
        if mouth == "cry":
            draw.ellipse((x0 + 7, y0 + 15, x0 + 10, y0 + 20), fill=(80, 160, 255, 255))
    elif mouth == "o":
        draw.ellipse(((mx0 + mx1) / 2 - 3, my - 2, (mx0 + mx1) / 2 + 3, my + 5), outline=ink, width=2)
    else:
        draw.line((mx0 + 1, my + 1, mx1 - 1, my - 1), fill=ink, width=2)


def smiley_faces(cell=32):
    return strip(len(SMILEYS), cell, cell, lambda draw, box, k: face(draw, box, *SMILEYS[k]))


def smiley_body():
    """The body under the face: shoulders and arms in the left 48 columns."""
    img, draw = canvas(64, 32)
    draw.rounded_rectangle((8, 4, 40, 31), radius=10, fill=(70, 110, 170, 255), outline=(30, 50, 90, 255))
    draw.line((8, 12, 1, 24), fill=(70, 110, 170, 255), width=5)
    draw.line((40, 12, 47, 24), fill=(70, 110, 170, 255), width=5)
    return img


def news_figure():
    """A figure peeking up, inside the 103x100 the chat shows."""
    img, draw = canvas(128, 128)
    draw.rounded_rectangle((26, 52, 78, 99), radius=14, fill=(70, 110, 170, 255), outline=(30, 50, 90, 255), width=2)
    draw.ellipse((30, 8, 74, 52), fill=(255, 206, 60, 255), outline=(150, 100, 20, 255), width=2)
    for ex in (44, 60):
        draw.ellipse((ex - 3, 24, ex + 3, 32), fill=(40, 24, 10, 255))
    draw.arc((40, 30, 64, 44), 20, 160, fill=(60, 30, 10, 255), width=2)
    draw.line((78, 60, 100, 30), fill=(70, 110, 170, 255), width=8)
    draw.ellipse((94, 22, 102, 30), fill=(255, 206, 60, 255))
    return img
