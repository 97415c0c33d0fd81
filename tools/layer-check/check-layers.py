#!/usr/bin/env python3
"""Holds src/ to its order of layers: a file may include its own layer and the layers below it.

Usage: check-layers.py [--root DIR] [--exceptions FILE]

Every quoted include is resolved as the compiler finds it (beside the including file first, then
below src/, so "../features/B.h" counts as much as "features/B.h"); one that lands in a higher
layer than the file's own fails the check with the file, the line and both layers. Includes that
cannot move yet stand in the exception file with their reason; the list is printed on every run,
and an exception that no longer matches anything is reported so that it can be dropped.
The order is written at the top of docs/architecture.md.
"""
import argparse
import os
import re
import sys

# Bottom to top. Folders on one line are one layer and include each other freely.
LAYERS = [
    ("platform", ["platform"]),
    ("core", ["core"]),
    ("tables", ["tables"]),
    ("net", ["net"]),
    ("model", ["model"]),
    ("uibase", ["uibase"]),
    ("game", ["protocol", "audio", "startup", "bridge", "ui", "login", "city", "battle", "features", "sdk"]),
    ("app", ["app"]),
]
LAYER_OF = {folder: (rank, name) for rank, (name, folders) in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl", ".inc", ".ipp")


def resolve(target, folder, src):
    """The folder of src/ a quoted include lands in ("features"), or None when it lands outside
    src/ or directly in it. Beside the including file first, then the include root src/; a name
    found in neither is taken from the file's folder when it starts with "." and from src/ else."""
    candidates = [os.path.normpath(os.path.join(base, target)) for base in (folder, src)]
    found = next((c for c in candidates if os.path.isfile(c)), None)
    if found is None:
        found = candidates[0] if target.startswith(".") else candidates[1]
    rel = os.path.relpath(found, src).replace(os.sep, "/")
    if rel.startswith("../") or "/" not in rel:
        return None
    return rel.split("/")[0]


def read_exceptions(path):
    """Rows "FILE INCLUDE  # reason": FILE relative to the root, INCLUDE as written in the file."""
    rows = []
    if not path:
        return rows
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            body, _, reason = text.partition("#")
            parts = body.split()
            if len(parts) != 2 or not reason.strip():
                sys.exit(f"{path}:{number}: an exception is 'FILE INCLUDE  # reason'")
            rows.append((parts[0], parts[1], reason.strip()))
    return rows


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--exceptions", default=os.path.join(here, "exceptions.txt"))
    args = parser.parse_args()

    exceptions = read_exceptions(args.exceptions)
    allowed = {(f, inc): reason for f, inc, reason in exceptions}
    used = set()
    faults = []
    unknown = set()
    src = os.path.join(args.root, "src")
    for folder, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, args.root).replace(os.sep, "/")
            top = rel.split("/")[1]
            if top not in LAYER_OF:
                unknown.add(top)
                continue
            rank, layer = LAYER_OF[top]
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    first = resolve(target, folder, src)
                    if first not in LAYER_OF:
                        continue
                    trank, tlayer = LAYER_OF[first]
                    if trank <= rank:
                        continue
                    if (rel, target) in allowed:
                        used.add((rel, target))
                        continue
                    faults.append(f"{rel}:{number}: layer {layer} ({top}/) includes \"{target}\" "
                                  f"of the higher layer {tlayer} ({first}/)")

    print(f"layer check: {len(exceptions)} exception(s)")
    for f, inc, reason in exceptions:
        mark = "" if (f, inc) in used else "  [matches nothing: drop it]"
        print(f"  exception: {f} includes \"{inc}\": {reason}{mark}")
    status = 0
    for top in sorted(unknown):
        print(f"src/{top}/: a folder of src/ that has no layer; add it to tools/layer-check/check-layers.py")
        status = 1
    for fault in faults:
        print(fault)
    if faults:
        print(f"layer check: {len(faults)} include(s) run up the layers; move the code down, "
              f"or see docs/architecture.md for the order")
        status = 1
    else:
        print("layer check: no include runs up the layers")
    return status


if __name__ == "__main__":
    sys.exit(main())
