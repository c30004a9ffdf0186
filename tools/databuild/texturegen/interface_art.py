"""Interface textures of windows, buttons and settings controls. Cells lie side by
side (the interface picks cell c of n by u alone); button states are quad colours
over one picture, so a button texture holds one light picture that tints well.
The layouts are listed in data/manifest/interface_layouts.txt."""
from PIL import Image, ImageDraw

from materials import font

GOLD = (226, 196, 128)
PANEL = (46, 34, 28)
WOOD = (150, 96, 52)
INK = (255, 245, 220, 255)


def canvas(w, h):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def strip(cells, cell_w, cell_h, draw_cell):
    """cells side by side, each drawn by draw_cell(draw, box, index)."""
    img, draw = canvas(cells * cell_w, cell_h)
    for k in range(cells):
        draw_cell(draw, (k * cell_w, 0, (k + 1) * cell_w - 1, cell_h - 1), k)
    return img


def sym_text(text):
    def draw_it(draw, box, colour):
        x0, y0, x1, y1 = box
        size = max(7, int((y1 - y0) * 0.5))
        f = font(size)
        b = draw.textbbox((0, 0), text, font=f)
        while size > 7 and b[2] - b[0] > (x1 - x0) * 0.7:  # long captions shrink to stay inside the rim
            size -= 1
            f = font(size)
            b = draw.textbbox((0, 0), text, font=f)
        draw.text(((x0 + x1 - (b[2] - b[0])) / 2 - b[0], (y0 + y1 - (b[3] - b[1])) / 2 - b[1]), text, font=f, fill=colour)
    return draw_it


def sym_poly(points):
    def draw_it(draw, box, colour):
        x0, y0, x1, y1 = box
        draw.polygon([(x0 + px * (x1 - x0), y0 + py * (y1 - y0)) for px, py in points], fill=colour)
    return draw_it


ARROW_R = sym_poly([(0.35, 0.25), (0.7, 0.5), (0.35, 0.75)])
ARROW_L = sym_poly([(0.65, 0.25), (0.3, 0.5), (0.65, 0.75)])


def round_button(size, symbol, colour=WOOD, art=None):
    """A round picture button; art (w, h) keeps it inside the part an element shows."""
    img, draw = canvas(size, size)
    aw, ah = art or (size, size)
    line = max(1, min(aw, ah) // 16)
    draw.ellipse((1, 1, aw - 2, ah - 2), fill=colour + (235,), outline=GOLD + (255,), width=line)
    symbol(draw, (0, 0, aw, ah), INK)
    return img


def bar_button(w, h, art_h=None):
    img, draw = canvas(w, h)
    ah = art_h or h
    draw.rounded_rectangle((2, 2, w - 3, ah - 3), radius=ah // 3, fill=(120, 70, 40, 235), outline=GOLD + (255,), width=2)
    draw.line((ah // 3, 5, w - ah // 3, 5), fill=(255, 230, 180, 90), width=2)
    return img


def frame_tiles(tile=16):
    """0 top-left, 1 top, 2 top-right, 3 left, 4 right, 5 bottom-left, 6 bottom, 7 bottom-right:
    each tile has the gold border on the sides its name gives."""
    sides = ["tl", "t", "tr", "l", "r", "bl", "b", "br"]

    def cell(draw, box, k):
        x0, y0, x1, y1 = box
        draw.rectangle(box, fill=PANEL + (235,))
        e = 3
        for side, rect in (("t", (x0, y0, x1, y0 + e)), ("b", (x0, y1 - e, x1, y1)),
                           ("l", (x0, y0, x0 + e, y1)), ("r", (x1 - e, y0, x1, y1))):
            if side in sides[k]:
                draw.rectangle(rect, fill=GOLD + (255,))
    return strip(8, tile, tile, cell)


def fill_tiles(tile=16):
    """0 plain ground, 1 title band, 2 separator line, 3 unused."""
    def cell(draw, box, k):
        x0, y0, x1, y1 = box
        draw.rectangle(box, fill=(92, 58, 34, 240) if k == 1 else PANEL + (225,))
        if k == 2:
            draw.rectangle((x0, (y0 + y1) // 2 - 1, x1, (y0 + y1) // 2), fill=GOLD + (255,))
    return strip(4, tile, tile, cell)


def check_box(cell=32):
    """0 unchecked, 1 checked."""
    def draw_cell(draw, box, k):
        x0, y0, x1, y1 = box
        draw.rounded_rectangle((x0 + 6, y0 + 6, x1 - 6, y1 - 6), radius=4, fill=PANEL + (230,), outline=GOLD + (255,), width=2)
        if k == 1:
            draw.line((x0 + 10, y0 + 16, x0 + 15, y0 + 22, x0 + 24, y0 + 9), fill=(250, 230, 150, 255), width=4)
    return strip(2, cell, cell, draw_cell)


def slider_steps(cell_w=8, cell_h=32, art_h=23):
    """0 and 1 filled (two shades that alternate along the bar), 2 unused, 3 empty."""
    fills = [(240, 200, 110, 255), (214, 168, 86, 255), (120, 100, 80, 200), (70, 52, 40, 200)]

    def draw_cell(draw, box, k):
        x0, y0, x1, _ = box
        draw.rectangle((x0, y0, x1, y0 + art_h - 1), fill=fills[k])
    return strip(4, cell_w, cell_h, draw_cell)


def selector_border(cell_w=16, cell_h=32, art_h=20):
    """0 left end, 1 middle, 2 right end, 3 unused (middle)."""
    def draw_cell(draw, box, k):
        x0, y0, x1, _ = box
        y1 = y0 + art_h - 1
        draw.rectangle((x0, y0, x1, y1), fill=PANEL + (230,))
        draw.line((x0, y0, x1, y0), fill=GOLD + (255,), width=2)
        draw.line((x0, y1, x1, y1), fill=GOLD + (255,), width=2)
        if k == 0:
            draw.rectangle((x0, y0, x0 + 1, y1), fill=GOLD + (255,))
        if k == 2:
            draw.rectangle((x1 - 1, y0, x1, y1), fill=GOLD + (255,))
    return strip(4, cell_w, cell_h, draw_cell)


def thumb():
    img, draw = canvas(16, 32)
    draw.rounded_rectangle((0, 0, 11, 21), radius=4, fill=(200, 150, 80, 255), outline=GOLD + (255,), width=1)
    for y in (8, 11, 14):
        draw.line((3, y, 8, y), fill=(90, 60, 30, 255))
    return img
