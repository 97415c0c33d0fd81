#!/usr/bin/env python3
"""Lists the guards that fired on a covered run: every `if` under the given source folders whose
body is an early exit (`return`, `co_return`, `continue`, `break`, as its only or last statement)
and ran at least once, and every `if` without `else` whose block was skipped at least once.

Input: the text export of llvm-cov (`llvm-cov export -format=text`, written by
scripts/coverage.sh). Counts come from the export's segments: the times the `if` was reached and
the times its body ran (clang gives a then-statement a region of its own).

Each guard is printed as one tab-separated line:
    FILE:LINE  KIND  FIRED/REACHED  SHAPE  FUNCTION  CONDITION
KIND is "exit" (the early exit ran FIRED times) or "skip" (the block, or a block ending in an exit
whose condition tests for a hit, was passed by FIRED times);
SHAPE is "lookup" when the tested value comes from a lookup that may find nothing (a component, a
child, a table row, a loaded asset, a parsed value, a registered instance: the call is in the
condition or in the value's last assignment before it), "miss" for another null, empty or
not-found test, else "other" (a plain flag or comparison). For an exit the shape is that of the
condition being true; for a skipped block, of it being false. The shapes come from the text only:
a list to read, not a verdict. With --miss "other" is left out. The last line counts them by
area ("platform": src/platform/; "game": the rest) and shape.

    tools/coverage/guards.py build/coverage/report/coverage.json --root . --under src [--miss]
"""
import argparse
import bisect
import collections
import json
import pathlib
import re
import shutil
import subprocess
import sys

EXIT_WORDS = ("return", "co_return", "continue", "break")

# A call that looks something up and may find nothing: a component, a child, a table row, a
# loaded asset, a parsed value, a registered instance.
LOOKUP = re.compile(
    r"GetComponent|AddComponent|Find\w*\(|\.find\(|\bGet\w*\(|\bLoad\w*\(|Lookup\w*\(|TryGet|"
    r"Instance\(\)|s_instance|Instantiate|\bRow\w*\(|Parse\w*\(|\bAt\(|Spawn\w*\(|\bQuery\w*\(|"
    r"\bSearch\w*\(|\bOpen\w*\(|->\w+\(\)")
NEGATED = re.compile(r"(?:^|[^=!<>\w])!\s*([\w.>:\[\]-]*(?:\([^()]*\))?)")
NULL_TEST = re.compile(r"([\w.>:\[\]()-]+)\s*==\s*nullptr|nullptr\s*==\s*([\w.>:-]+)")
EMPTY_TEST = re.compile(r"([\w.>:\[\]()-]+)\.empty\(\)")
END_TEST = re.compile(r"([\w.>:\[\]()-]+)\s*==\s*[\w.:>()-]*end\(\)|==\s*(?:std::string::)?npos")
HIT_DECL = re.compile(r"^\s*(?:const\s+)?(?:auto|[\w:<>]+)\s*[*&]?\s*[*&]?\s*(\w+)\s*=\s*(.*?)(?:;|$)")
HIT_TEST = re.compile(r"([\w.>:\[\]()-]+)\s*!=\s*nullptr|([\w.>:\[\]()-]+)\s*!=\s*[\w.:>()-]*end\(\)|"
                      r"!=\s*(?:std::string::)?npos|!\s*([\w.>:\[\]()-]+)\.empty\(\)|has_value\(\)")
BARE = re.compile(r"^\s*([\w.>:\[\]-]+(?:\([^()]*\))?)\s*$")
BOOL_NAME = re.compile(r"(^|[.>_])(is|has|can|should|need|b[A-Z]|m_b|m_is|m_has|enabled|active|visible|done|ok|open|"
                       r"show|use|allow|wait|ready|first|last|loaded|started|running|playing|paused|changed|dirty)", re.I)


def source_of(name, before):
    """The expression last assigned to `name` in `before` (the function's text up to the guard)."""
    base = re.escape(name.split("->")[0].split(".")[0].split("(")[0])
    if not base:
        return ""
    found = ""
    for m in re.finditer(r"\b" + base + r"\s*(?:=(?!=)|\{|\()([^;]*)", before):
        found = m.group(1)
    return found


def shape_of(cond, kind, before):
    """"lookup" (a miss of a lookup), "miss" (a null, empty or not-found test) or "other"."""
    tested = []
    if kind == "exit":
        tested += [m.group(1) for m in NEGATED.finditer(cond) if m.group(1)]
        tested += [a or b for a, b in NULL_TEST.findall(cond)]
        tested += EMPTY_TEST.findall(cond)
        end_hits = [a for a in END_TEST.findall(cond)]
        tested += [a for a in end_hits if a]
        plain_miss = bool(NULL_TEST.search(cond) or EMPTY_TEST.search(cond) or END_TEST.search(cond))
    else:
        decl = HIT_DECL.match(cond)
        if decl:
            return "lookup" if LOOKUP.search(decl.group(2)) else "miss"
        for groups in HIT_TEST.findall(cond):
            tested += [g for g in groups if g]
        bare = BARE.match(cond)
        if bare:
            tested.append(bare.group(1))
        plain_miss = bool(HIT_TEST.search(cond))
    for t in tested:
        if LOOKUP.search(t) or LOOKUP.search(source_of(t, before)):
            if not BOOL_NAME.search(t.split("(")[0]):
                return "lookup"
    return "miss" if plain_miss else "other"


def code_mask(text):
    """The text with comments, string and character literals blanked (offsets kept)."""
    out, i, n = list(text), 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out[i:j] = " " * (j - i)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out[i:j] = [ch if ch == "\n" else " " for ch in text[i:j]]
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i)
            delim = ")" + text[i + 2:k] + '"'
            j = text.find(delim, k)
            j = n if j < 0 else j + len(delim)
            out[i:j] = [ch if ch == "\n" else " " for ch in text[i:j]]
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator (1'000)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out[i + 1:j - 1] = " " * max(0, j - 1 - (i + 1))
            i = j
        else:
            i += 1
    return "".join(out)


def match_close(code, i, open_c, close_c):
    depth = 0
    for j in range(i, len(code)):
        if code[j] == open_c:
            depth += 1
        elif code[j] == close_c:
            depth -= 1
            if depth == 0:
                return j
    return -1


def skip_space(code, i):
    while i < len(code) and code[i].isspace():
        i += 1
    return i


def statement_end(code, i):
    """End (exclusive) of the statement starting at i: a block, or up to its ';' at depth 0."""
    if code[i] == "{":
        j = match_close(code, i, "{", "}")
        return j + 1 if j >= 0 else len(code)
    if re.match(r"(if|for|while|switch)\b", code[i:i + 6]):
        k = code.find("(", i)
        j = match_close(code, k, "(", ")")
        return statement_end(code, skip_space(code, j + 1))
    depth = 0
    for j in range(i, len(code)):
        ch = code[j]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif ch == ";" and depth == 0:
            return j + 1
    return len(code)


def last_statement(code, start, end):
    """The last statement's text in a block {...}."""
    inner = code[start + 1:end - 1].rstrip()
    if not inner.endswith(";"):
        return ""
    body = inner[:-1]
    depth, k = 0, len(body) - 1
    while k >= 0:
        ch = body[k]
        if ch in ")]}":
            depth += 1
        elif ch in "([{":
            depth -= 1
            if depth < 0:
                break
        elif ch in ";" and depth == 0:
            break
        elif ch == "}" and depth == 0:
            break
        k -= 1
    return body[k + 1:].strip()


class Counts:
    """Execution counts at a source position from llvm-cov's segments of one file."""

    def __init__(self, segments):
        self.keys, self.vals = [], []
        for line, col, count, has_count, _entry, gap in segments:
            if has_count and not gap:
                self.keys.append((line, col))
                self.vals.append(count)

    def at(self, line, col):
        k = bisect.bisect_right(self.keys, (line, col)) - 1
        return self.vals[k] if k >= 0 else 0

    def exact(self, line, col):
        k = bisect.bisect_left(self.keys, (line, col))
        if k < len(self.keys) and self.keys[k] == (line, col):
            return self.vals[k]
        return None


def demangled(names):
    if not names:
        return {}
    tool = shutil.which("llvm-cxxfilt-14") or shutil.which("llvm-cxxfilt") or "c++filt"
    out = subprocess.run([tool], input="\n".join(names), capture_output=True, text=True).stdout.splitlines()
    return dict(zip(names, out))


def short_name(full):
    """`ns::Class::Method` from a demangled signature."""
    name = full.split("(")[0]
    name = re.sub(r"<[^<>]*>", "", name)
    name = re.sub(r"<[^<>]*>", "", name)
    return name.split(" ")[-1] if " " in name else name


def function_spans(data, files):
    """For each file: sorted (first line, last line, mangled name) of the functions defined there."""
    spans = collections.defaultdict(list)
    for fn in data.get("functions", []):
        regions = fn.get("regions") or []
        if not regions:
            continue
        first = regions[0]
        fname = fn["filenames"][first[5]] if len(first) > 5 else fn["filenames"][0]
        if fname in files:
            spans[fname].append((first[0], first[2], fn["name"]))
    return spans


def enclosing(spans, line):
    best = None
    for lo, hi, name in spans:
        if lo <= line <= hi and (best is None or lo >= best[0]):
            best = (lo, hi, name)
    return best[2] if best else ""


def guards_of_file(path, text, counts):
    code = code_mask(text)
    line_starts = [0]
    for m in re.finditer("\n", code):
        line_starts.append(m.end())

    def pos(offset):
        line = bisect.bisect_right(line_starts, offset)
        return line, offset - line_starts[line - 1] + 1

    for m in re.finditer(r"(?<![\w#])if\s*(constexpr\s*)?\(", code):
        if m.group(1):
            continue
        open_paren = m.end() - 1
        close = match_close(code, open_paren, "(", ")")
        if close < 0:
            continue
        cond = " ".join(text[open_paren + 1:close].split())
        body = skip_space(code, close + 1)
        if body >= len(code):
            continue
        end = statement_end(code, body)
        after = skip_space(code, end)
        has_else = code.startswith("else", after) and not (after + 4 < len(code) and (code[after + 4].isalnum() or code[after + 4] == "_"))
        if code[body] == "{":
            last = last_statement(code, body, end)
        else:
            last = code[body:end].strip().rstrip(";")
        first_word = re.match(r"\w*", last).group(0) if last else ""
        reached = counts.at(*pos(m.start()))
        ran = counts.exact(*pos(body))
        if ran is None:
            ran = counts.at(*pos(body))
        before = code[max(0, m.start() - 6000):m.start()]
        if first_word in EXIT_WORDS:
            kind, fired = "exit", ran
            shape = shape_of(cond, kind, before)
            if shape == "other" and shape_of(cond, "skip", before) != "other":
                # `if (found) { ...; return x; }`: the miss is the way past it.
                kind, fired, shape = "skip", max(0, reached - ran), shape_of(cond, "skip", before)
        elif not has_else and code[body] == "{":
            kind, fired = "skip", max(0, reached - ran)
            shape = shape_of(cond, kind, before)
        else:
            continue
        if fired > 0:
            yield pos(m.start())[0], kind, fired, reached, shape, cond


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("export", help="llvm-cov export -format=text output")
    ap.add_argument("--root", default=".", help="the repository (file names are printed relative to it)")
    ap.add_argument("--under", default="src", help="only files below this folder of the root")
    ap.add_argument("--miss", action="store_true", help="only the guards shaped as a miss test (lookup or miss)")
    args = ap.parse_args()
    root = pathlib.Path(args.root).resolve()
    under = (root / args.under).resolve()
    data = json.loads(pathlib.Path(args.export).read_text())["data"][0]
    files = {f["filename"]: f for f in data["files"] if pathlib.Path(f["filename"]).resolve().is_relative_to(under)}
    spans = function_spans(data, files)
    names = demangled(sorted({n for s in spans.values() for _, _, n in s}))
    totals = collections.Counter()
    rows = []
    for fname in sorted(files):
        text = pathlib.Path(fname).read_text(encoding="utf-8", errors="replace")
        rel = pathlib.Path(fname).resolve().relative_to(root)
        for line, kind, fired, reached, shape, cond in guards_of_file(fname, text, Counts(files[fname]["segments"])):
            if args.miss and shape == "other":
                continue
            fn = short_name(names.get(enclosing(spans[fname], line), ""))
            rows.append(f"{rel}:{line}\t{kind}\t{fired}/{reached}\t{shape}\t{fn}\t{cond}")
            parts = rel.parts
            area = "platform" if len(parts) > 1 and parts[1] == "platform" else "game"
            totals[(area, shape)] += 1
    print("\n".join(rows))
    print("# guards fired: " + ", ".join(f"{a} {s} {n}" for (a, s), n in sorted(totals.items())), file=sys.stdout)


if __name__ == "__main__":
    main()
