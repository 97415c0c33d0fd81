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
SHAPE is "miss" when the condition reads as a null, not-found, empty or failed-parse test (for an
exit: the test of a miss; for a skipped block: the test of a hit), else "other". With --miss only
the "miss" shapes are printed. The last line counts them by top folder ("platform" and the rest).

    tools/coverage/guards.py build/coverage/coverage.json --root . --under src [--miss]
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

# A condition that tests for a miss (true when something is absent, empty or failed).
MISS_TRUE = re.compile(
    r"(^|[^=!<>])!\s*[\w(*]|==\s*nullptr|nullptr\s*==|\.empty\(\)|==\s*[\w.:>()-]*end\(\)|"
    r"==\s*std::string::npos|==\s*npos|\bnullopt\b|\bNULL\b|<\s*0\b|==\s*-1\b|\bfailed\b|"
    r"\bmissing\b|\bInvalid|\berror\b|\bfail")
# A condition that tests for a hit (true when something is there): a declaration, a bare name or
# call, a comparison with nullptr or end() that holds when found.
HIT_TRUE = re.compile(
    r"^\s*(auto|const|[\w:<>]+\s*[*&])\s*[*&]?\s*\w+\s*=|!=\s*nullptr|!=\s*[\w.:>()-]*end\(\)|"
    r"!=\s*std::string::npos|!=\s*npos|!\s*[\w.>-]+\.empty\(\)|has_value\(\)|"
    r"^\s*[\w.:>\[\]()-]+\s*$|\bFind|\bGet|\bTry|\bLoad|\bParse|\bLookup|\bok\b")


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
        if first_word in EXIT_WORDS and not MISS_TRUE.search(cond) and HIT_TRUE.search(cond):
            # `if (found) { ...; return x; }`: the miss is the way past it.
            kind, fired, shape = "skip", max(0, reached - ran), "miss"
        elif first_word in EXIT_WORDS:
            kind, fired = "exit", ran
            shape = "miss" if MISS_TRUE.search(cond) else "other"
        elif not has_else and code[body] == "{":
            kind, fired = "skip", max(0, reached - ran)
            shape = "miss" if HIT_TRUE.search(cond) and not MISS_TRUE.search(cond) else "other"
        else:
            continue
        if fired > 0:
            yield pos(m.start())[0], kind, fired, reached, shape, cond


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("export", help="llvm-cov export -format=text output")
    ap.add_argument("--root", default=".", help="the repository (file names are printed relative to it)")
    ap.add_argument("--under", default="src", help="only files below this folder of the root")
    ap.add_argument("--miss", action="store_true", help="only the guards shaped as a miss test")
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
            if args.miss and shape != "miss":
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
