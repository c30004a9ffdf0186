"""Interface textures with the cell layouts the interface code addresses: button
states stacked top to bottom (normal, hover, pressed, disabled), the window frame's
eight tiles and the background's four tiles side by side, sign and icon cells."""
import math

from PIL import Image, ImageDraw

from materials import font, text_centered

GOLD = (226, 196, 128)
PANEL = (46, 34, 28)
STATE_TINTS = [(1.0, 1.0, 1.0), (1.18, 1.12, 1.0), (0.8, 0.75, 0.7), (0.55, 0.55, 0.55)]


def shade(colour, k):
    return tuple(max(0, min(255, int(c * f))) for c, f in zip(colour, k))


def states(cell_w, cell_h, draw_cell, count=4):
    """count cells stacked vertically, each drawn by draw_cell(draw, box, state)."""
    img = Image.new("RGBA", (cell_w, cell_h * count), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    for s in range(count):
        draw_cell(img, draw, (0, s * cell_h, cell_w - 1, (s + 1) * cell_h - 1), s)
    return img


def round_button(symbol, colour=(150, 96, 52)):
    def cell(img, draw, box, s):
        x0, y0, x1, y1 = box
        inset = 2 if s != 2 else 3
        draw.ellipse((x0 + inset, y0 + inset, x1 - inset, y1 - inset), fill=shade(colour, STATE_TINTS[s]) + (235,),
                     outline=shade(GOLD, STATE_TINTS[s]) + (255,), width=max(1, (x1 - x0) // 16))
        symbol(draw, box, shade((255, 245, 220), STATE_TINTS[s]) + (255,))
    return cell


def sym_text(text):
    def draw_it(draw, box, colour):
        x0, y0, x1, y1 = box
        f = font(max(8, int((y1 - y0) * 0.5)))
        b = draw.textbbox((0, 0), text, font=f)
        draw.text(((x0 + x1 - (b[2] - b[0])) / 2 - b[0], (y0 + y1 - (b[3] - b[1])) / 2 - b[1]), text, font=f, fill=colour)
    return draw_it


def sym_poly(points):
    def draw_it(draw, box, colour):
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        draw.polygon([(x0 + px * w, y0 + py * h) for px, py in points], fill=colour)
    return draw_it


def button(cell, symbol, colour=(150, 96, 52)):
    return states(cell, cell, round_button(symbol, colour))


def bar_button(w, h, caption=""):
    def cell(img, draw, box, s):
        x0, y0, x1, y1 = box
        draw.rounded_rectangle((x0 + 2, y0 + 4, x1 - 2, y1 - 4), radius=(y1 - y0) // 3,
                               fill=shade((120, 70, 40), STATE_TINTS[s]) + (230,),
                               outline=shade(GOLD, STATE_TINTS[s]) + (255,), width=2)
    return states(w, h, cell)


def frame_tiles(tile=16):
    """Eight tiles side by side: corners top-left, top-right, bottom-left, bottom-right,
    then edges top, bottom, left, right."""
    img = Image.new("RGBA", (tile * 8, tile), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    t, e = tile, 3
    for k in range(8):
        x = k * t
        draw.rectangle((x, 0, x + t - 1, t - 1), fill=PANEL + (235,))
        edges = {0: "tl", 1: "tr", 2: "bl", 3: "br", 4: "t", 5: "b", 6: "l", 7: "r"}[k]
        if "t" in edges:
            draw.rectangle((x, 0, x + t - 1, e), fill=GOLD + (255,))
        if "b" in edges:
            draw.rectangle((x, t - 1 - e, x + t - 1, t - 1), fill=GOLD + (255,))
        if "l" in edges:
            draw.rectangle((x, 0, x + e, t - 1), fill=GOLD + (255,))
        if "r" in edges:
            draw.rectangle((x + t - 1 - e, 0, x + t - 1, t - 1), fill=GOLD + (255,))
    return img


def fill_tiles(tile=16):
    """Four tiles: plain background, title band, separator line, unused."""
    img = Image.new("RGBA", (tile * 4, tile), PANEL + (225,))
    draw = ImageDraw.Draw(img)
    draw.rectangle((tile, 0, 2 * tile - 1, tile - 1), fill=(92, 58, 34, 240))
    draw.rectangle((2 * tile, tile // 2 - 1, 3 * tile - 1, tile // 2), fill=GOLD + (255,))
    return img


def panel(w, h, colour=PANEL, alpha=215, title=None):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    draw.rounded_rectangle((1, 1, w - 2, h - 2), radius=min(w, h) // 6, fill=colour + (alpha,), outline=GOLD + (255,), width=2)
    if title:
        text_centered(img, title, max(9, h // 3), GOLD + (255,))
    return img


def signs(letters_white, letters_black, cell=32):
    """Side signs: the first side's cell above the second's."""
    img = Image.new("RGBA", (cell, cell * 2), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    for k, (text, ground, ink) in enumerate(((letters_white, (235, 225, 205), (40, 30, 20)),
                                             (letters_black, (40, 30, 24), (235, 225, 205)))):
        draw.ellipse((2, k * cell + 2, cell - 3, (k + 1) * cell - 3), fill=ground + (255,), outline=GOLD + (255,), width=2)
        sym_text(text)(draw, (0, k * cell, cell, (k + 1) * cell), ink + (255,))
    return img


def smiley_sheet(cell=32, cols=8, rows=8):
    img = Image.new("RGBA", (cell * cols, cell * rows), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    for k in range(cols * rows):
        x, y = (k % cols) * cell, (k // cols) * cell
        hue = (255, 210 - (k * 7) % 60, 60)
        draw.ellipse((x + 3, y + 3, x + cell - 4, y + cell - 4), fill=hue + (255,), outline=(120, 80, 20, 255))
        draw.ellipse((x + 10, y + 10, x + 13, y + 14), fill=(40, 30, 20, 255))
        draw.ellipse((x + cell - 14, y + 10, x + cell - 11, y + 14), fill=(40, 30, 20, 255))
        mood = k % 4
        box = (x + 9, y + 14 + (6 if mood == 1 else 0), x + cell - 10, y + cell - 8)
        draw.arc(box, 200 if mood == 1 else 20, 340 if mood == 1 else 160, fill=(60, 30, 10, 255), width=2)
    return img


def dial(size=64):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    draw.ellipse((2, 2, size - 3, size - 3), fill=(250, 240, 220, 235), outline=GOLD + (255,), width=3)
    for k in range(12):
        a = k * math.pi / 6
        r0, r1 = size * 0.36, size * 0.44
        c = size / 2
        draw.line((c + r0 * math.sin(a), c - r0 * math.cos(a), c + r1 * math.sin(a), c - r1 * math.cos(a)), fill=(60, 40, 20, 255), width=2)
    return img


def hand(size=64):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    c = size / 2
    draw.polygon([(c - 3, c), (c, size * 0.12), (c + 3, c)], fill=(150, 30, 20, 255))
    draw.ellipse((c - 4, c - 4, c + 4, c + 4), fill=(60, 40, 20, 255))
    return img
