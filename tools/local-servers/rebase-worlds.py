#!/usr/bin/env python3
"""Rewrites world files so that each states only what differs from the world it builds on.

Every file is first resolved (its "base" chain followed, the merge rule of World::Load), then
written again as {"base": BASE, ...the differences}: objects merge key by key, a list or a plain
value replaces the base's, "KEY+" adds to the base's list KEY, null removes the base's key. A file is left whole when its differences
would not be smaller than the file itself. Before writing, every rewritten file is resolved again
from the new texts and compared with the resolved world it had; any difference stops the script
with nothing written.

    tools/local-servers/rebase-worlds.py [--base world.json] [--dir resources/LocalWorld] [--check]

--check writes nothing and fails (status 1) when a file would change.
"""
import argparse
import json
import os
import sys


def merge(base, patch):
    """patch merged over base (a JSON merge patch)."""
    if not isinstance(patch, dict):
        return patch
    out = dict(base) if isinstance(base, dict) else {}
    for key, value in patch.items():
        if value is None:
            out.pop(key, None)
        else:
            out[key] = merge(out.get(key), value)
    return out


def diff(base, world):
    """The smallest patch turning base into world (both objects)."""
    patch = {}
    for key, value in world.items():
        if key not in base:
            patch[key] = value
        elif isinstance(value, dict) and isinstance(base[key], dict):
            sub = diff(base[key], value)
            if sub:
                patch[key] = sub
        elif not same(value, base[key]):
            patch[key] = value
    for key in base:
        if key not in world:
            patch[key] = None
    return patch


def appends(base, doc):
    """doc with its appends ("KEY+": [...], at any depth of objects) made plain: KEY is the list
    base has there (none when it has none) with the elements added at its end."""
    out = {}
    for key, value in doc.items():
        below = base.get(key) if isinstance(base, dict) else None
        if len(key) > 1 and key.endswith("+") and isinstance(value, list):
            start = base.get(key[:-1]) if isinstance(base, dict) else None
            out[key[:-1]] = (start if isinstance(start, list) else []) + value
        elif isinstance(value, dict):
            out[key] = appends(below, value)
        else:
            out[key] = value
    return out


def uses_appends(doc):
    return isinstance(doc, dict) and any((k.endswith("+") and len(k) > 1) or uses_appends(v) for k, v in doc.items())


def resolve(name, texts, seen=()):
    if name in seen:
        sys.exit(f"rebase-worlds: {name}: the bases run in a circle ({' -> '.join(seen + (name,))})")
    if name not in texts:
        sys.exit(f"rebase-worlds: {seen[-1] if seen else name}: base {name} is not a world file here")
    doc = json.loads(texts[name])
    base = doc.pop("base", None)
    if base is None:
        return appends(None, doc)
    below = resolve(base, texts, seen + (name,))
    return merge(below, appends(below, doc))


def same(a, b):
    """Equal values of equal JSON types (1, 1.0 and true differ)."""
    if type(a) is not type(b):
        return False
    if isinstance(a, dict):
        return a.keys() == b.keys() and all(same(a[k], b[k]) for k in a)
    if isinstance(a, list):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    return a == b


WIDTH = 110


def inline(value):
    if isinstance(value, dict):
        return "{ " + ", ".join(json.dumps(k, ensure_ascii=False) + ": " + inline(v) for k, v in value.items()) + " }" if value else "{}"
    if isinstance(value, list):
        return "[" + ", ".join(inline(v) for v in value) + "]"
    return json.dumps(value, ensure_ascii=False)


def block(value, indent):
    """The house style: a value on one line while it fits, its members one a line otherwise."""
    one = inline(value)
    if len(one) + indent <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return one
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        rows = [pad + json.dumps(k, ensure_ascii=False) + ": " + block(v, indent + 2) for k, v in value.items()]
        return "{\n" + ",\n".join(rows) + "\n" + " " * indent + "}"
    rows = [pad + block(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(rows) + "\n" + " " * indent + "]"


def dump(doc):
    return block(doc, 0) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "..", "..", "resources", "LocalWorld"))
    parser.add_argument("--base", default="world.json")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    names = sorted(n for n in os.listdir(args.dir) if n.endswith(".json"))
    texts = {}
    for n in names:
        with open(os.path.join(args.dir, n), encoding="utf-8") as f:
            texts[n] = f.read()
    if args.base not in texts:
        sys.exit(f"rebase-worlds: no {args.base} in {args.dir}")
    resolved = {n: resolve(n, texts) for n in names}
    if "base" in json.loads(texts[args.base]):
        sys.exit(f"rebase-worlds: {args.base} must stand alone")
    root = resolved[args.base]
    new = {}
    for n in names:
        if n == args.base:
            new[n] = texts[n]
            continue
        patch = diff(root, resolved[n])
        rebased = dump({"base": args.base, **patch})
        whole = dump(resolved[n])
        candidate = rebased if len(rebased) < len(whole) else whole
        # A file already in the form chosen keeps its text, and so does one that adds to its
        # base's lists ("KEY+") and gives the same world.
        stated = json.loads(texts[n])
        keep = same(json.loads(candidate), stated) or (uses_appends(stated) and same(resolve(n, texts), resolved[n]))
        new[n] = texts[n] if keep else candidate
    # The new texts must give every world exactly as before.
    for n in names:
        if not same(resolve(n, new), resolved[n]):
            sys.exit(f"rebase-worlds: {n} would not resolve to the same world; nothing written")
    changed = [n for n in names if new[n] != texts[n]]
    if args.check:
        for n in changed:
            print(f"rebase-worlds: {n} is not in its rebased form")
        sys.exit(1 if changed else 0)
    for n in changed:
        with open(os.path.join(args.dir, n), "w", encoding="utf-8") as f:
            f.write(new[n])
    before = sum(len(t.encode()) for t in texts.values())
    after = sum(len(t.encode()) for t in new.values())
    print(f"rebase-worlds: {len(changed)} files rewritten, {before} -> {after} bytes")


if __name__ == "__main__":
    main()
