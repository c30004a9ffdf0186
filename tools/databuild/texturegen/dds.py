"""Writes an image as an uncompressed DDS file holding its whole mip chain.

D3DX loads such a file by copying each level into the texture, where an image file
costs a decode and a mip chain built in software at every start. The levels are the ones
D3DX builds itself from the image with its default mip filter, which takes for each
texel of a smaller level the texel at (x * w / w', y * h / h') of the level above (the
upper left of each 2x2 block), so the texture holds the same texels either way."""
import struct

from PIL import Image

DDSD_CAPS, DDSD_HEIGHT, DDSD_WIDTH, DDSD_PITCH = 0x1, 0x2, 0x4, 0x8
DDSD_PIXELFORMAT, DDSD_MIPMAPCOUNT = 0x1000, 0x20000
DDPF_ALPHAPIXELS, DDPF_RGB = 0x1, 0x40
DDSCAPS_COMPLEX, DDSCAPS_TEXTURE, DDSCAPS_MIPMAP = 0x8, 0x1000, 0x400000


def mip_chain(img):
    """Level 0 and every smaller level down to 1x1, by taking the upper left texel."""
    levels = [img]
    while img.size != (1, 1):
        w, h = img.size
        small = (max(1, w // 2), max(1, h // 2))
        src = img.load()
        out = Image.new(img.mode, small)
        dst = out.load()
        for y in range(small[1]):
            sy = y * h // small[1]
            for x in range(small[0]):
                dst[x, y] = src[x * w // small[0], sy]
        levels.append(out)
        img = out
    return levels


def header(width, height, levels):
    pixel_format = struct.pack("<8I", 32, DDPF_RGB | DDPF_ALPHAPIXELS, 0, 32,
                               0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT | DDSD_MIPMAPCOUNT
    caps = DDSCAPS_TEXTURE | (DDSCAPS_COMPLEX | DDSCAPS_MIPMAP if levels > 1 else 0)
    return (b"DDS " + struct.pack("<7I", 124, flags, height, width, width * 4, 0, levels) +
            bytes(44) + pixel_format + struct.pack("<5I", caps, 0, 0, 0, 0))


def to_bytes(img):
    """A8R8G8B8 texels as D3DX lays them out: blue, green, red, alpha bytes."""
    levels = mip_chain(img.convert("RGBA"))
    body = b"".join(level.tobytes("raw", "BGRA") for level in levels)
    return header(img.size[0], img.size[1], len(levels)) + body


def save(img, path):
    with open(path, "wb") as fh:
        fh.write(to_bytes(img))
