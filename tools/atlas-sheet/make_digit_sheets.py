#!/usr/bin/env python3
"""Writes the sheets of the digit atlases (fight values, levels, the city HUD's and the friend
rows' fight values) and places their digit sprites in them: each digit a smooth stroke figure in
the sprite's colour with a dark edge, so pictures of a run show the number. Every other sprite of
those atlases keeps no place in the sheet (placeholder art). Plain Python (zlib), so the sheets
can be made anew anywhere:
    python3 tools/atlas-sheet/make_digit_sheets.py
It rewrites resources/UI/Atlas/<atlas>.json (the sprites' places and the "texture") and
resources/UI/Atlas/<atlas>.png.
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "UI", "Atlas")

RED = (236, 64, 48)
GREEN = (72, 206, 88)
GOLD = (255, 222, 96)
ORANGE = (255, 176, 64)


def ellipse(cx, cy, rx, ry, a0=0.0, a1=360.0, steps=40):
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


# Digit figures as polylines in a unit box (x right, y down).
SIX = [(0.74, 0.16), (0.52, 0.1), (0.32, 0.18), (0.23, 0.4), (0.23, 0.66)] + ellipse(0.5, 0.69, 0.27, 0.21, 180, 540)
DIGITS = {
    "0": [ellipse(0.5, 0.5, 0.28, 0.4)],
    "1": [[(0.34, 0.26), (0.56, 0.1), (0.56, 0.9)], [(0.34, 0.9), (0.76, 0.9)]],
    "2": [ellipse(0.5, 0.33, 0.27, 0.23, 190, 360, 20) + [(0.72, 0.48), (0.22, 0.9), (0.8, 0.9)]],
    "3": [ellipse(0.49, 0.3, 0.25, 0.2, 200, 450, 30), ellipse(0.49, 0.7, 0.28, 0.2, 270, 520, 30)],
    "4": [[(0.66, 0.9), (0.66, 0.1), (0.18, 0.66), (0.84, 0.66)]],
    "5": [[(0.78, 0.1), (0.3, 0.1), (0.25, 0.46)] + ellipse(0.5, 0.66, 0.28, 0.24, 215, 500, 30)],
    "6": [SIX],
    "7": [[(0.2, 0.1), (0.8, 0.1), (0.42, 0.9)]],
    "8": [ellipse(0.5, 0.29, 0.22, 0.19), ellipse(0.5, 0.7, 0.27, 0.21)],
    "9": [[(1 - x, 1 - y) for x, y in SIX]],
    "up": [[(0.5, 0.9), (0.5, 0.18)], [(0.18, 0.48), (0.5, 0.12), (0.82, 0.48)]],
    "down": [[(0.5, 0.1), (0.5, 0.82)], [(0.18, 0.52), (0.5, 0.88), (0.82, 0.52)]],
}

# Per atlas: sprite name -> (figure, colour, width, height); the size is the sprite's own.
SHEETS = {
    "FightValueNum": {
        **{"r_%d" % d: (str(d), RED, 40, 60) for d in range(10)},
        **{"g_%d" % d: (str(d), GREEN, 40, 60) for d in range(10)},
        "arrow_up": ("up", RED, 30, 40),
        "arrow_down": ("down", GREEN, 30, 40),
    },
    "LevelNum": {str(d): (str(d), GOLD, 40, 60) for d in range(10)},
    "MainUI": {str(d): (str(d), GOLD, 18, 26) for d in range(10)},
    "EquipDetail": {"zhandouli_%d" % d: (str(d), ORANGE, 18, 26) for d in range(10)},
    "Social": {str(d): (str(d), ORANGE, 16, 22) for d in range(10)},
}

SHEET_WIDTH = 256


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / l2))
    ex, ey = ax + t * dx - px, ay + t * dy - py
    return math.sqrt(ex * ex + ey * ey)


def draw_figure(figure, colour, w, h):
    """RGBA rows of one sprite: the strokes in `colour` over a dark edge, transparent around."""
    pad = max(1.0, 0.06 * h)
    sx, sy = (w - 2 * pad), (h - 2 * pad)
    lines = [[(pad + x * sx, pad + y * sy) for x, y in line] for line in DIGITS[figure]]
    segs = [(a[0], a[1], b[0], b[1]) for line in lines for a, b in zip(line, line[1:])]
    half = max(1.1, 0.075 * h)  # half the stroke width
    edge = max(1.0, 0.035 * h)  # the dark edge around it
    dark = tuple(int(c * 0.25) for c in colour)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = min(segment_distance(x + 0.5, y + 0.5, *s) for s in segs)
            ink = max(0.0, min(1.0, half + 0.5 - d))
            cover = max(0.0, min(1.0, half + edge + 0.5 - d))
            if cover <= 0:
                row.append((0, 0, 0, 0))
                continue
            # The ink over the edge: colour where inked, the dark edge where only covered.
            k = ink / cover
            rgb = tuple(int(round(colour[i] * k + dark[i] * (1 - k))) for i in range(3))
            row.append(rgb + (int(round(255 * cover)),))
        rows.append(row)
    return rows


def png(rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    return out + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_atlas(path, atlas):
    lines = ["{", '  "name": %s,' % json.dumps(atlas["name"], ensure_ascii=False),
             '  "texture": %s,' % json.dumps(atlas["texture"]), '  "sprites": [']
    for i, s in enumerate(atlas["sprites"]):
        text = "{ " + ", ".join("%s: %s" % (json.dumps(k), json.dumps(v, ensure_ascii=False)) for k, v in s.items()) + " }"
        lines.append("    " + text + ("," if i + 1 < len(atlas["sprites"]) else ""))
    lines += ["  ]", "}", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def make(name, glyphs):
    path = os.path.join(ROOT, name + ".json")
    with open(path, encoding="utf-8") as f:
        atlas = json.load(f)
    # Shelf packing in the order of the glyph table.
    places, x, y, shelf = {}, 0, 0, 0
    for sprite, (_, _, w, h) in glyphs.items():
        if x + w > SHEET_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        places[sprite] = (x, y)
        x, shelf = x + w, max(shelf, h)
    height = y + shelf
    sheet = [[(0, 0, 0, 0)] * SHEET_WIDTH for _ in range(height)]
    for sprite, (figure, colour, w, h) in glyphs.items():
        px, py = places[sprite]
        for j, row in enumerate(draw_figure(figure, colour, w, h)):
            sheet[py + j][px:px + w] = row
    known = set()
    sprites = []
    for s in atlas["sprites"]:
        entry = {"name": s["name"]}
        if s["name"] in glyphs:
            _, _, w, h = glyphs[s["name"]]
            entry.update({"x": places[s["name"]][0], "y": places[s["name"]][1], "width": w, "height": h})
            known.add(s["name"])
        else:
            entry.update({k: v for k, v in s.items() if k not in ("name", "x", "y")})
        sprites.append(entry)
    for sprite in glyphs:
        if sprite not in known:
            _, _, w, h = glyphs[sprite]
            sprites.append({"name": sprite, "x": places[sprite][0], "y": places[sprite][1], "width": w, "height": h})
    atlas = {"name": atlas.get("name", name), "texture": "UI/Atlas/%s.png" % name, "sprites": sprites}
    write_atlas(path, atlas)
    with open(os.path.join(ROOT, name + ".png"), "wb") as f:
        f.write(png(sheet))


def main():
    for name, glyphs in SHEETS.items():
        make(name, glyphs)


if __name__ == "__main__":
    main()
