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
    """Rows "FILE INCLUDE  # reason": FILE relative to the root, INCLUDE as written in the file;
    or "FILE CLASS::MEMBER  # reason" for a member FILE defines above its class."""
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
                sys.exit(f"{path}:{number}: an exception is 'FILE INCLUDE  # reason' "
                         f"or 'FILE CLASS::MEMBER  # reason'")
            rows.append((parts[0], parts[1], reason.strip()))
    return rows


# --- Members defined above their class -------------------------------------------------------
# A class declared in one layer whose member is defined in a file of a higher layer ties the lower
# layer to the higher one as surely as an include would; the include check cannot see it.

CODE_NOISE = re.compile(
    r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*'            # a preprocessor line with its continuations
    r'|//[^\n]*'                                # a line comment
    r'|/\*.*?(?:\*/|\Z)'                        # a block comment
    r'|(?<![\w])R"([^(\s"]*)\(.*?(?:\)\1"|\Z)'  # a raw string
    r'|"(?:\\.|[^"\\\n])*"'                     # a string
    r"|(?<![\w])'(?:\\.|[^'\\\n])*'",           # a character (1'000 keeps its separator)
    re.M | re.S)


def strip_code(text):
    """The text with comments, string and character literals and preprocessor lines blanked
    (newlines kept, so offsets still give line numbers)."""
    return CODE_NOISE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


CLASS_BODY = re.compile(r"\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*|alignas\s*\([^)]*\)\s*)*"
                        r"(\w+)\s*(?:final\s*)?(?::[^;{}()]*)?\{")
ENUM_CLASS = re.compile(r"\benum\s+(?:class|struct)\b")
NAMESPACE_BODY = re.compile(r"\bnamespace\s+((?:\w+\s*::\s*)*\w+)\s*\{")
ATTRIBUTE = re.compile(r"\[\[.*?\]\]", re.S)
TEMPLATE_HEAD = re.compile(r"^\s*template\s*<")
# Template arguments, nested one deep: <T>, <std::vector<int>>.
TEMPLATE_ARGS = r"<[^;{}()<>]*(?:<[^;{}()<>]*>[^;{}()<>]*)*>"
# At file scope: a declarator naming Q::member, before any "(", "=" or brace of its own.
MEMBER_DECLARATOR = re.compile(
    r"^[\w\s\*&:<>,]*?(?<![\w:])((?:\w+\s*(?:" + TEMPLATE_ARGS + r")?\s*::\s*)+)"
    r"(~?\w+|operator\s*\(\s*\)|operator\s*[^\s\w(]+|operator\s+[\w:<>\s\*&]+?)\s*(?:" + TEMPLATE_ARGS + r")?\s*[(=\[{;]",
    re.S)
NOT_A_DEFINITION = re.compile(r"^\s*(?:using|typedef|namespace|friend|static_assert|class|struct|union|enum|"
                              r"extern\s+template|template\s+class|template\s+struct)\b")


def skip_template_head(text):
    """The chunk without a leading "template <...>" (nested angle brackets allowed)."""
    while True:
        m = TEMPLATE_HEAD.match(text)
        if not m:
            return text
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"<": 1, ">": -1}.get(text[i], 0)
            i += 1
        text = text[i:]


def file_scope_chunks(code):
    """(offset, text) of each stretch of file-scope code between ";", "{" and "}", braces of
    namespaces and extern blocks counting as file scope; the stretch keeps its closing mark."""
    chunks = []
    stack = []  # True for a namespace-like brace
    start = 0
    for i, c in enumerate(code):
        if c not in ";{}":
            continue
        at_file_scope = all(stack)
        if c == "{":
            if at_file_scope:
                head = code[start:i]
                is_scope = bool(re.search(r"(?:\bnamespace(?:\s+[\w:\s]*)?|\bextern\s*\"\")\s*$", head))
                chunks.append((start, code[start:i + 1]))
                stack.append(is_scope)
            else:
                stack.append(False)
            start = i + 1
        elif c == "}":
            if stack:
                stack.pop()
            start = i + 1
        else:
            if at_file_scope:
                chunks.append((start, code[start:i + 1]))
                start = i + 1
    return chunks


def member_definitions(code):
    """(line, qualifier, member) of each out-of-class member definition at file scope."""
    found = []
    for offset, chunk in file_scope_chunks(code):
        text = skip_template_head(ATTRIBUTE.sub(lambda m: " " * len(m.group(0)), chunk))
        if NOT_A_DEFINITION.match(text):
            continue
        m = MEMBER_DECLARATOR.match(text)
        if not m:
            continue
        qualifiers = [re.sub(r"<.*", "", q).strip() for q in m.group(1).split("::") if q.strip()]
        # Offset of the member name within the chunk (after what skip_template_head removed).
        lead = len(chunk) - len(text)
        line = code.count("\n", 0, offset + lead + m.start(2)) + 1
        found.append((line, qualifiers[-1], re.sub(r"\s+", "", m.group(2))))
    return found


def scan_members(files):
    """files: (rel, rank, layer, top, code). Faults for members defined above their class: the
    member's class is declared (with a body) only in files of lower layers, and no namespace of
    that name is opened in the file's layer or above."""
    owners = {}  # name -> list of (rank, layer, rel, kind)
    for rel, rank, layer, top, code in files:
        plain = ENUM_CLASS.sub("enum", code)
        for m in CLASS_BODY.finditer(plain):
            owners.setdefault(m.group(1), []).append((rank, layer, rel, "class"))
        for m in NAMESPACE_BODY.finditer(code):
            for name in re.split(r"\s*::\s*", m.group(1)):
                owners.setdefault(name, []).append((rank, layer, rel, "namespace"))
    faults = []
    for rel, rank, layer, top, code in files:
        for line, owner, member in member_definitions(code):
            places = owners.get(owner)
            if not places or any(r >= rank for r, _, _, _ in places):
                continue
            classes = sorted({(r, l, p) for r, l, p, kind in places if kind == "class"})
            if not classes:
                continue
            _, olayer, oheader = classes[-1]
            faults.append((rel, owner, member,
                           f"{rel}:{line}: layer {layer} ({top}/) defines {owner}::{member}, a member of "
                           f"{owner} declared in {oheader} of the lower layer {olayer}"))
    return faults


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--exceptions", default=os.path.join(here, "exceptions.txt"))
    for arg in sys.argv[1:]:
        if arg == "--":
            break
        if arg.startswith("-") and arg.split("=")[0] not in parser._option_string_actions:
            parser.error(f'unknown option "{arg}"')
    args = parser.parse_args()

    exceptions = read_exceptions(args.exceptions)
    allowed = {(f, inc): reason for f, inc, reason in exceptions}
    used = set()
    faults = []
    unknown = set()
    scanned = []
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
                text = f.read()
            scanned.append((rel, rank, layer, top, strip_code(text)))
            for number, line in enumerate(text.splitlines(), 1):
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

    member_faults = []
    for rel, owner, member, message in scan_members(scanned):
        key = (rel, f"{owner}::{member}")
        if key in allowed:
            used.add(key)
        else:
            member_faults.append(message)

    print(f"layer check: {len(exceptions)} exception(s)")
    for f, inc, reason in exceptions:
        mark = "" if (f, inc) in used else "  [matches nothing: drop it]"
        what = f"defines {inc}" if "::" in inc else f"includes \"{inc}\""
        print(f"  exception: {f} {what}: {reason}{mark}")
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
    for fault in member_faults:
        print(fault)
    if member_faults:
        print(f"layer check: {len(member_faults)} member(s) defined above their class; make them free "
              f"functions or a class of the higher layer, or a hook it installs")
        status = 1
    else:
        print("layer check: no member is defined above its class")
    return status


if __name__ == "__main__":
    sys.exit(main())
