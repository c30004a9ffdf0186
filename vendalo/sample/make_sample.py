#!/usr/bin/python3
"""Makes the sample ad content that the stand-in SDK serves: a few billboard images and
the manifest that books them for the ad cells 1 to 13 (the service's default cells).

    make_sample.py OUTPUT_DIR

Writes OUTPUT_DIR/manifest.txt and the images next to it. The output depends only on
this script, so the build can rerun it at will."""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

# image file, content id, cells, size, colours (top, bottom, text), caption
ADS = [
    ("ludomira_hall.png", 1001, range(1, 6), (256, 128),
     ((24, 60, 140), (8, 18, 48), (255, 214, 90)), "LUDOMIRA"),
    ("solvane_cards.jpg", 1002, range(6, 10), (256, 256),
     ((20, 110, 50), (6, 40, 18), (250, 250, 240)), "SOLVANE"),
    ("arcadion_gems.png", 1003, range(10, 14), (128, 128),
     ((150, 30, 110), (40, 6, 36), (120, 240, 255)), "GEMS"),
]


def gradient(size, top, bottom):
    width, height = size
    image = Image.new("RGB", size)
    draw = ImageDraw.Draw(image)
    for y in range(height):
        t = y / max(1, height - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        draw.line([(0, y), (width, y)], fill=colour)
    return image


def billboard(size, colours, caption):
    top, bottom, ink = colours
    image = gradient(size, top, bottom)
    draw = ImageDraw.Draw(image)
    width, height = size
    draw.rectangle([3, 3, width - 4, height - 4], outline=ink, width=3)
    font = ImageFont.load_default()
    box = draw.textbbox((0, 0), caption, font=font)
    text = Image.new("RGBA", (box[2] + 2, box[3] + 2), (0, 0, 0, 0))
    ImageDraw.Draw(text).text((1, 1), caption, font=font, fill=ink)
    scale = max(1, min((width - 24) // text.width, (height // 3) // text.height))
    text = text.resize((text.width * scale, text.height * scale), Image.NEAREST)
    image.paste(text, ((width - text.width) // 2, (height - text.height) // 2), text)
    return image


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    lines = ["# Sample ad content: cell id, image file, content id\n"]
    for name, content_id, cells, size, colours, caption in ADS:
        image = billboard(size, colours, caption)
        path = os.path.join(out, name)
        if name.endswith(".jpg"):
            image.save(path, "JPEG", quality=90)
        else:
            image.save(path, "PNG", optimize=False)
        lines += [f"cell {cell} {name} {content_id}\n" for cell in cells]
    with open(os.path.join(out, "manifest.txt"), "w", newline="\n") as manifest:
        manifest.writelines(lines)


if __name__ == "__main__":
    main()
