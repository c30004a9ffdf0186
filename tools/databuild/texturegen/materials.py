"""Procedural surfaces for the room and the boards: wood, cloth, stone, metal, leather,
posters and shadows. Every function returns an RGBA PIL image; randomness is seeded
by the caller so builds are repeatable."""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"


def font(size, bold=True, serif=False):
    name = ("DejaVuSerif" if serif else "DejaVuSans") + ("-Bold" if bold else "") + ".ttf"
    return ImageFont.truetype(FONT_DIR + name, size)


def noise(size, scale, seed):
    """Smooth value noise in 0..255 (an 'L' image): random cells scaled up bicubically."""
    rnd = random.Random(seed)
    w, h = size
    cw, ch = max(2, w // scale), max(2, h // scale)
    small = Image.new("L", (cw, ch))
    small.putdata([rnd.randrange(256) for _ in range(cw * ch)])
    return small.resize(size, Image.BICUBIC)


def tint(gray, dark, light):
    """Maps a gray image onto a colour ramp from dark to light."""
    return Image.merge("RGB", [gray.point(lambda v, a=a, b=b: int(a + (b - a) * v / 255)) for a, b in zip(dark, light)])


def rgba(img, alpha=255):
    img = img.convert("RGBA")
    if alpha != 255:
        img.putalpha(alpha)
    return img


def wood(size, dark, light, seed, rings=18.0, dark_band=False, warp_amount=2.5):
    w, h = size
    rnd = random.Random(seed)
    warp = noise(size, 24, seed)
    grain = Image.new("L", size)
    px = []
    wp = warp.load()
    for y in range(h):
        for x in range(w):
            v = math.sin((y / h * rings + wp[x, y] / 255.0 * warp_amount + x / w * 0.6) * math.pi)
            px.append(int(128 + 100 * v))
    grain.putdata(px)
    fine = noise(size, 2, rnd.randrange(1 << 30)).filter(ImageFilter.GaussianBlur(0.6))
    grain = ImageChops.blend(grain, fine, 0.25)
    img = tint(grain, dark, light)
    if dark_band:  # board line colour in the bottom rows (see the board meshes)
        ImageDraw.Draw(img).rectangle((0, int(h * 0.982), w, h), fill=(40, 26, 16))
    return rgba(img)


def cloth(size, dark, light, seed, weave=4):
    base = noise(size, 3, seed)
    img = tint(base, dark, light)
    draw = ImageDraw.Draw(img)
    w, h = size
    shade = tuple(int(c * 0.85) for c in dark)
    for y in range(0, h, weave):
        draw.line((0, y, w, y), fill=shade)
    return rgba(img.filter(ImageFilter.SMOOTH))


def carpet(size, ground, pattern, seed, motif="diamond"):
    img = tint(noise(size, 2, seed), tuple(int(c * 0.8) for c in ground), ground)
    draw = ImageDraw.Draw(img)
    w, h = size
    step = w // 4
    for gx in range(0, w, step):
        for gy in range(0, h, step):
            cx, cy = gx + step // 2, gy + step // 2
            r = step // 3
            if motif == "diamond":
                draw.polygon([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], outline=pattern, width=3)
                draw.ellipse((cx - 4, cy - 4, cx + 4, cy + 4), fill=pattern)
            else:
                draw.rectangle((gx + 4, gy + 4, gx + step - 4, gy + step - 4), outline=pattern, width=2)
    return rgba(img.filter(ImageFilter.GaussianBlur(0.7)))


def stone(size, dark, light, seed, veins=True):
    img = tint(noise(size, 16, seed), dark, light)
    if veins:
        draw = ImageDraw.Draw(img)
        rnd = random.Random(seed)
        w, h = size
        for _ in range(6):
            x, y = rnd.randrange(w), 0
            pts = []
            while y < h:
                pts.append((x, y))
                x += rnd.randint(-14, 14)
                y += rnd.randint(8, 20)
            draw.line(pts, fill=tuple(int(c * 0.75) for c in dark), width=2)
    return rgba(img.filter(ImageFilter.GaussianBlur(1.2)))


def plaster(size, colour, seed, bricks=False):
    img = tint(noise(size, 6, seed), tuple(int(c * 0.86) for c in colour), colour)
    if bricks:
        draw = ImageDraw.Draw(img)
        w, h = size
        bh, bw = h // 8, w // 4
        rnd = random.Random(seed)
        for row in range(8):
            off = (row % 2) * bw // 2
            for col in range(-1, 5):
                x0, y0 = col * bw + off, row * bh
                shade = rnd.randint(-18, 12)
                fill = tuple(max(0, min(255, c + shade)) for c in colour)
                draw.rectangle((x0 + 3, y0 + 3, x0 + bw - 3, y0 + bh - 3), fill=fill)
        img = ImageChops.multiply(img.convert("RGB"), tint(noise(size, 3, seed + 1), (200, 190, 180), (255, 255, 255)))
    return rgba(img)


def metal(size, base, seed, kind="brushed"):
    w, h = size
    img = Image.new("RGB", size, base)
    draw = ImageDraw.Draw(img)
    if kind == "radial":
        cx, cy = w / 2, h / 2
        for r in range(int(max(w, h) * 0.75), 0, -2):
            v = 0.65 + 0.35 * math.cos(r / 6.0)
            draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=tuple(int(c * v) for c in base))
    elif kind == "pipe":
        for y in range(h):
            v = 0.45 + 0.55 * abs(math.sin(y / h * math.pi * 2 + 0.6))
            draw.line((0, y, w, y), fill=tuple(int(c * v) for c in base))
    else:
        streak = noise((w, 4), 1, seed).resize(size)
        img = ImageChops.multiply(img, tint(streak, (170, 170, 170), (255, 255, 255)))
        draw = ImageDraw.Draw(img)
    if kind == "holes":
        for y in range(8, h, 16):
            for x in range(8 + (y // 16 % 2) * 8, w, 16):
                draw.ellipse((x - 4, y - 4, x + 4, y + 4), fill=(30, 28, 26))
    if kind == "pins":
        for y in range(16, h, 32):
            for x in range(16, w, 32):
                draw.ellipse((x - 7, y - 7, x + 7, y + 7), fill=(250, 235, 200), outline=(90, 70, 40))
    return rgba(img)


def leather(size, colour, seed):
    img = tint(noise(size, 2, seed), tuple(int(c * 0.7) for c in colour), colour)
    creases = noise(size, 20, seed + 5).filter(ImageFilter.FIND_EDGES)
    img = ImageChops.subtract(img, Image.merge("RGB", [creases] * 3))
    return rgba(img.filter(ImageFilter.SMOOTH_MORE))


def soft_shadow(size, inset=0.18, strength=170, round_=False):
    """Black with an alpha that fades out toward the edges."""
    w, h = size
    mask = Image.new("L", size, 0)
    draw = ImageDraw.Draw(mask)
    box = (w * inset, h * inset, w * (1 - inset), h * (1 - inset))
    (draw.ellipse if round_ else draw.rectangle)(box, fill=strength)
    mask = mask.filter(ImageFilter.GaussianBlur(min(w, h) * inset * 0.45))
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    img.putalpha(mask)
    return img


def text_centered(img, text, size, colour, serif=False, y=None, shadow=True):
    draw = ImageDraw.Draw(img)
    f = font(size, True, serif)
    box = draw.textbbox((0, 0), text, font=f)
    tw, th = box[2] - box[0], box[3] - box[1]
    x = (img.width - tw) / 2 - box[0]
    y = (img.height - th) / 2 - box[1] if y is None else y
    if shadow:
        draw.text((x + 2, y + 2), text, font=f, fill=(0, 0, 0, 160))
    draw.text((x, y), text, font=f, fill=colour)


def poster(size, title, subtitle, colours, seed, serif=True):
    """A printed poster: gradient ground, a frame line, a big title and a line under it."""
    w, h = size
    top, bottom, ink = colours
    img = Image.new("RGBA", size)
    draw = ImageDraw.Draw(img)
    for y in range(h):
        t = y / h
        draw.line((0, y, w, y), fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    rnd = random.Random(seed)
    for _ in range(7):
        r = rnd.randint(h // 8, h // 3)
        x, y = rnd.randrange(w), rnd.randrange(h)
        draw.ellipse((x - r, y - r, x + r, y + r), outline=ink + (60,), width=3)
    draw.rectangle((6, 6, w - 7, h - 7), outline=ink + (255,), width=3)
    text_centered(img, title, max(12, min(h // 4, int(w / max(len(title), 1) * 1.5))), ink + (255,), serif, y=h * 0.22)
    text_centered(img, subtitle, max(10, h // 9), (255, 250, 235, 255), False, y=h * 0.66)
    return img


def logo(size, ground, ink):
    img = Image.new("RGBA", size, ground + (255,))
    draw = ImageDraw.Draw(img)
    w, h = size
    draw.rounded_rectangle((4, 4, w - 5, h - 5), radius=min(w, h) // 8, outline=ink + (255,), width=4)
    text_centered(img, "QUORVEL", max(12, min(h // 2, w // 6)), ink + (255,), serif=True)
    return img


def planks(size, dark, light, seed, rows=4):
    """Floor boards: wood strips of varied tone with dark joints and staggered ends."""
    w, h = size
    rnd = random.Random(seed)
    img = Image.new("RGBA", size)
    ph = h // rows
    for row in range(rows):
        shade = 0.85 + 0.3 * rnd.random()
        strip = wood((w, ph), tuple(int(c * shade) for c in dark), tuple(min(255, int(c * shade)) for c in light),
                     rnd.randrange(1 << 30), rings=5.0, warp_amount=0.8)
        img.paste(strip, (0, row * ph))
    draw = ImageDraw.Draw(img)
    for row in range(rows):
        y = row * ph
        draw.line((0, y, w, y), fill=(40, 22, 12, 255), width=2)
        x = rnd.randrange(w // 4, 3 * w // 4)
        draw.line((x, y, x, y + ph), fill=(50, 28, 14, 255), width=2)
    return img
