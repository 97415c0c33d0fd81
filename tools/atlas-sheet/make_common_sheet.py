#!/usr/bin/env python3
"""Writes resources/UI/Atlas/Common.png, the sheet of the "Common" atlas: each sprite a flat
body with a lighter band over its slicing border (a darker rim on buttons, "btn_...", so that
white and dark captions both read on body and rim) and a one-pixel darker edge, at the x, y that
Common.json gives it. Plain Python (zlib), so the sheet can be made anew anywhere:
    python3 tools/atlas-sheet/make_common_sheet.py
"""
import json
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "UI", "Atlas")

# Body colours per sprite (r, g, b). The gold of buttons and chosen tabs is deep enough for
# white captions (contrast 3.26) and dark brown ones (3.29).
COLOURS = {
    "dialog_bg": (38, 46, 70), "btn_yellow": (196, 128, 24), "btn_grey": (120, 124, 132),
    "btn_yellow_press": (166, 106, 16), "tabBar_up": (70, 82, 116), "tabBar_down": (196, 128, 24),
    "sideBar_up": (70, 82, 116), "sideBar_down": (196, 128, 24), "item_cell": (58, 66, 92),
    "toggle_on": (90, 190, 90), "toggle_off": (110, 110, 110), "progress_fg": (80, 200, 110),
    "progress_bg": (30, 34, 44), "white": (255, 255, 255),
    # The ground of list rows and small panels: dark enough for white, light gold and red text.
    "gridBg_1": (28, 58, 66),
    # The real-time arena's tabs look as the side bar's.
    "sideBar1_up": (70, 82, 116), "sideBar1_down": (196, 128, 24),
}


def shade(c, k):
    return tuple(max(0, min(255, int(round(v * k)))) for v in c)


def main():
    # It takes no arguments: anything given is refused before the sheet is written over.
    for arg in sys.argv[1:]:
        print(f'make_common_sheet.py: unknown {"option" if arg.startswith("-") else "argument"} "{arg}"',
              file=sys.stderr)
        sys.exit(2)
    with open(os.path.join(ROOT, "Common.json")) as f:
        atlas = json.load(f)
    # Sprites without a place in the sheet are placeholder art: the renderer draws their boxes.
    sprites = [s for s in atlas["sprites"] if "x" in s or "y" in s]
    w = max(s["x"] + s["width"] for s in sprites)
    h = max(s["y"] + s["height"] for s in sprites)
    px = [[(0, 0, 0, 0)] * w for _ in range(h)]
    drawn = set()
    for s in sprites:
        # An entry that names the region of one before it (another name for the same art) keeps
        # that art.
        region = (s["x"], s["y"], s["width"], s["height"])
        if region in drawn:
            continue
        drawn.add(region)
        body = COLOURS.get(s["name"], (200, 0, 200))
        l, b, r, t = s.get("border", [0, 0, 0, 0])
        sw, sh = s["width"], s["height"]
        for y in range(sh):
            for x in range(sw):
                # y counts from the top of the sprite; the bottom border is at the end.
                c = body
                if x < l or x >= sw - r or y < t or y >= sh - b:
                    c = shade(body, 0.85 if s["name"].startswith("btn_") else 1.35)
                if s["name"] != "white" and (x == 0 or y == 0 or x == sw - 1 or y == sh - 1):
                    c = shade(body, 0.55)
                px[s["y"] + y][s["x"] + x] = c + (255,)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in px)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(ROOT, atlas.get("texture", "UI/Atlas/Common.png").split("/")[-1]), "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
