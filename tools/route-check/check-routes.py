#!/usr/bin/env python3
"""route-check: every request the client can send has a route in the local servers.

    check-routes.py --root SOURCE_ROOT --local-servers PATH [-- LOCAL_SERVERS_ARGS...]
    check-routes.py --root SOURCE_ROOT --list

Finds, in the client's sources (src/), every message id handed to the sending calls of
`Client` (SendMessage, SendMessageOnlyHead, TempSendMessage), through any function that passes
its own parameter on to them (the senders' `Send` helpers, `SendBehindWait`, ...), and which
server it goes to: ids 0xFC01 to 0xFC99 sent with a body on the fight server, a body sent to
"StateServer" on the state server, everything else on the game server. Then asks
`local-servers ARGS --list-routes` which ids each local server answers, and fails on

  - an id sent that no local server route answers, unless tools/route-check/unanswered.txt lists
    it ("0xABCD reason", one a line; "#" starts a comment);
  - a listed id that now has a route or that no sender sends any more (the list stays short);
  - a sending call whose id it cannot tell (a new way of passing ids: teach it here).

--list prints every id sent, its server and where it is sent from, and stops.
Exit status 0 when every request is answered or listed, 1 otherwise, 2 for a wrong call.
"""
import argparse
import os
import re
import subprocess
import sys

PRIMITIVES = {"SendMessage", "SendMessageOnlyHead", "TempSendMessage"}
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof",
            "static_assert", "defined", "noexcept", "requires"}
IDENT = re.compile(r"[A-Za-z_]\w*")
# What may stand between a parameter list's ")" and a function body's "{".
BODY_AFTER_PARAMS = r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:mutable\s*)?(?:->\s*[\w:<>\s\*&]+?\s*)?\{"
BODY_AFTER = re.compile(BODY_AFTER_PARAMS)


# Comments, raw strings, string and character literals (a quote after a digit or letter is a
# digit separator, not a literal).
LITERALS = re.compile(r"""//[^\n]*|/\*.*?\*/|\bR"([^(\s]*)\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"|(?<![0-9A-Za-z_])'(?:[^'\\\n]|\\.)*'""", re.S)


def strip(text):
    """The text with comments, string and character literals blanked (lines and offsets kept)."""
    def blank(m):
        t = m.group(0)
        inner = re.sub(r"[^\n]", " ", t)
        if t[0] in "\"'R":  # keep a literal's quotes so that it stays one token
            q = '"' if t[0] == "R" else t[0]
            return q + inner[1:-1] + q
        return inner
    return LITERALS.sub(blank, text)


def closing(text, at, open_c, close_c):
    """The index just past the bracket matching the one at `at`."""
    depth = 0
    for k in range(at, len(text)):
        if text[k] == open_c:
            depth += 1
        elif text[k] == close_c:
            depth -= 1
            if depth == 0:
                return k + 1
    return len(text)


def opening(text, at, open_c, close_c):
    """The index of the bracket matching the closing one at `at`."""
    depth = 0
    for k in range(at, -1, -1):
        if text[k] == close_c:
            depth += 1
        elif text[k] == open_c:
            depth -= 1
            if depth == 0:
                return k
    return -1


def split_args(text):
    """Top-level comma-separated pieces of an argument or parameter list."""
    parts, depth, start = [], 0, 0
    for k, c in enumerate(text):
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(text[start:k].strip())
            start = k + 1
    last = text[start:].strip()
    if last or parts:
        parts.append(last)
    return parts


class Function:
    def __init__(self, name, params, start, end, local, lambda_):
        self.name, self.params, self.start, self.end = name, params, start, end
        self.local, self.lambda_ = local, lambda_


class Source:
    def __init__(self, path, rel):
        self.path, self.rel = path, rel
        with open(path, encoding="utf-8", errors="replace") as f:
            self.text = strip(f.read())
        self.anonymous = []
        for m in re.finditer(r"\bnamespace\s*\{", self.text):
            self.anonymous.append((m.end() - 1, closing(self.text, m.end() - 1, "{", "}")))
        self.functions = []
        for m in re.finditer(r"\)" + BODY_AFTER_PARAMS, self.text):
            close = m.start()
            op = opening(self.text, close, "(", ")")
            if op < 0:
                continue
            before = self.text[max(0, op - 400):op].rstrip()
            brace = m.end() - 1
            end = closing(self.text, brace, "{", "}")
            params = [p for p in split_args(self.text[op + 1:close]) if p and p != "void"]
            names = []
            for p in params:
                p = p.split("=")[0].strip()
                ids = IDENT.findall(p)
                names.append(ids[-1] if ids else "")
            if before.endswith("]"):
                self.functions.append(Function(None, names, brace, end, True, True))
                continue
            nm = re.search(r"([A-Za-z_][\w:]*)$", before)
            if not nm or nm.group(1).split("::")[-1] in KEYWORDS:
                continue
            name = nm.group(1)
            local = any(a < op < b for a, b in self.anonymous) or re.search(r"\bstatic\s[^;{}]*$", before[-200:]) is not None
            self.functions.append(Function(name, names, brace, end, local, False))
        self.bodies = {f.start for f in self.functions}

    def line(self, at):
        return self.text.count("\n", 0, at) + 1

    def enclosing(self, at):
        """The innermost named function around `at` and the lambdas between."""
        inner = [f for f in self.functions if f.start < at < f.end]
        inner.sort(key=lambda f: f.start)
        named = [f for f in inner if not f.lambda_]
        fn = named[-1] if named else None
        lambdas = [f for f in inner if f.lambda_ and (fn is None or f.start > fn.start)]
        return fn, lambdas


class Scanner:
    def __init__(self, root):
        self.root = root
        self.ids = {}
        inc = os.path.join(root, "src", "net", "ServerMessageIds.inc")
        with open(inc, encoding="utf-8") as f:
            for m in re.finditer(r"SERVER_MESSAGE\(\s*(\w+)\s*,\s*(0x[0-9A-Fa-f]+|\d+)\s*\)", f.read()):
                self.ids[m.group(1)] = int(m.group(2), 0)
        self.sources = []
        for base, dirs, files in os.walk(os.path.join(root, "src")):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h", ".inc")):
                    path = os.path.join(base, name)
                    self.sources.append(Source(path, os.path.relpath(path, root)))
        self.sent = {}        # (server, id) -> set of places
        self.faults = []

    def value(self, expr, src, fn, depth=0):
        """The ids an expression can be, or None when it cannot tell."""
        expr = expr.strip()
        while expr.startswith("(") and closing(expr, 0, "(", ")") == len(expr):
            expr = expr[1:-1].strip()
        expr = re.sub(r"^static_cast<[^>]*>\s*", "", expr)
        if re.fullmatch(r"0[xX][0-9A-Fa-f]+|\d+", expr):
            return {int(expr, 0)}
        names = re.findall(r"[A-Za-z_][\w:]*", expr)
        if "?" in expr:
            found = {self.ids[n.split("::")[-1]] for n in names if n.split("::")[-1] in self.ids}
            lits = {int(x, 0) for x in re.findall(r"\b0[xX][0-9A-Fa-f]+\b", expr)}
            return (found | lits) or None
        if len(names) == 1 and names[0] == expr:
            last = expr.split("::")[-1]
            if last in self.ids:
                return {self.ids[last]}
            if depth > 4:
                return None
            # A variable or constant: its initialiser in the function, else in the file.
            init = r"\b" + re.escape(last) + r"\s*(?:=\s*([^;]+);|\{\s*([^{};]+)\}\s*;)"
            scopes = ([src.text[fn.start:fn.end]] if fn else []) + [src.text]
            for scope in scopes:
                m = re.search(init, scope)
                if m:
                    return self.value(m.group(1) or m.group(2), src, fn, depth + 1)
            # A named constant of a header or another file.
            for other in self.sources:
                m = re.search(r"\b(?:constexpr|const)\b[^;={}()]*" + init, other.text)
                if m:
                    return self.value(m.group(1) or m.group(2), other, None, depth + 1)
        return None

    def server(self, primitive, args, ident):
        """'game', 'fight' or 'state' of a primitive call with the id `ident`."""
        # SendMessageOnlyHead and TempSendMessage always use the game connection; SendMessage
        # sends 0xFC01 to 0xFC99 to the fight server whatever it names, else the state server
        # when it names it, else the game server.
        if primitive != "SendMessage":
            return lambda i: "game"
        state = len(args) >= 3 and "StateServer" in args[2]
        return lambda i: "fight" if 0xFC01 <= i <= 0xFC99 else ("state" if state else "game")

    def scan(self):
        # Work list: (callee name, id argument index, server of the id, file or None for any).
        work = [("Client::" + p, 0, p) for p in sorted(PRIMITIVES)]
        done = set()
        wrappers = []
        while work:
            callee, index, kind = work.pop(0)
            key = (callee, index, kind if isinstance(kind, str) else id(kind))
            if key in done:
                continue
            done.add(key)
            self.calls(callee, index, kind, work, wrappers)

    def calls(self, callee, index, kind, work, wrappers):
        local_file = None
        if isinstance(kind, tuple):  # a wrapper: (primitive, server fn, defining source, local)
            primitive, server_of, home, local = kind
            if local:
                local_file = home
        else:
            primitive, server_of = kind, None
        short = callee.split("::")[-1]
        pattern = re.compile((r"\bClient::" if callee.startswith("Client::") else r"(?<![\w:])(?:[\w]+::)*") + re.escape(short) + r"\s*\(")
        for src in self.sources:
            if (local_file is not None and src is not local_file) or short not in src.text:
                continue
            for m in pattern.finditer(src.text):
                op = m.end() - 1
                cl = closing(src.text, op, "(", ")")
                # A definition or a declaration, not a call.
                body = BODY_AFTER.match(src.text, cl)
                if body and body.end() - 1 in src.bodies:
                    continue
                after = src.text[cl:cl + 40].lstrip()
                args = split_args(src.text[op + 1:cl - 1])
                if src.rel.endswith(".h") and (after.startswith(";") or after.startswith("{")):
                    if args and re.match(r"^(const\s+)?[\w:<>]+[\s\*&]+\w+", args[0]):
                        continue
                if callee.startswith("Client::") and src.rel == os.path.join("src", "net", "Client.cpp"):
                    continue
                if len(args) <= index:
                    continue
                fn, lambdas = src.enclosing(m.start())
                where = "%s:%d" % (src.rel, src.line(m.start()))
                arg = args[index]
                this_server = server_of if server_of else self.server(primitive, args, arg)
                ident = arg.strip()
                if any(ident in l.params for l in lambdas):
                    self.faults.append("%s: the id sent is a lambda's parameter %s" % (where, ident))
                    continue
                if fn and ident in fn.params:
                    local = fn.local
                    work.append((fn.name, fn.params.index(ident), (primitive, this_server, src, local)))
                    continue
                values = self.value(arg, src, fn)
                if not values:
                    self.faults.append("%s: cannot tell the id sent (%s)" % (where, arg))
                    continue
                for v in values:
                    self.sent.setdefault((this_server(v), v), set()).add(where)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--local-servers", dest="servers")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("args", nargs="*", help="passed to local-servers (after --)")
    for arg in sys.argv[1:]:
        if arg == "--":
            break
        if arg.startswith("-") and arg.split("=")[0] not in parser._option_string_actions:
            parser.error(f'unknown option "{arg}"')
    a = parser.parse_args()
    if not a.list and not a.servers:
        parser.error("--local-servers is required unless --list")
    scanner = Scanner(a.root)
    scanner.scan()
    names = {v: n for n, v in scanner.ids.items()}
    for fault in scanner.faults:
        print("route-check: " + fault, file=sys.stderr)
    if a.list:
        for (server, i), places in sorted(scanner.sent.items(), key=lambda x: (x[0][1], x[0][0])):
            print("%s 0x%04X %s  %s" % (server, i, names.get(i, "?"), " ".join(sorted(places))))
        return 1 if scanner.faults else 0
    listed = subprocess.run([a.servers] + a.args + ["--list-routes"], capture_output=True, text=True)
    if listed.returncode != 0:
        print("route-check: %s --list-routes failed (%d): %s" % (a.servers, listed.returncode, listed.stderr), file=sys.stderr)
        return 1
    routes = set()
    for line in listed.stdout.splitlines():
        m = re.fullmatch(r"(game|fight|state) (0x[0-9A-Fa-f]+)", line.strip())
        if m:
            routes.add((m.group(1), int(m.group(2), 16)))
    exceptions = {}
    listfile = os.path.join(a.root, "tools", "route-check", "unanswered.txt")
    faults = len(scanner.faults)
    with open(listfile, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            m = re.fullmatch(r"(0x[0-9A-Fa-f]{4})\s+(\S.*)", line)
            if not m:
                print("route-check: %s:%d: not \"0xABCD reason\"" % (listfile, number), file=sys.stderr)
                faults += 1
                continue
            exceptions[int(m.group(1), 16)] = number
    for (server, i), places in sorted(scanner.sent.items(), key=lambda x: x[0][1]):
        if (server, i) in routes:
            if i in exceptions:
                print("route-check: %s:%d: 0x%04X %s has a route now: take it off the list" % (listfile, exceptions[i], i, names.get(i, "")), file=sys.stderr)
                faults += 1
            continue
        if i in exceptions:
            continue
        print("route-check: 0x%04X %s (sent to the %s server from %s) has no route in local-servers" %
              (i, names.get(i, "?"), server, ", ".join(sorted(places))), file=sys.stderr)
        faults += 1
    sent_ids = {i for _, i in scanner.sent}
    for i, number in sorted(exceptions.items()):
        if i not in sent_ids:
            print("route-check: %s:%d: 0x%04X is sent by no sender: take it off the list" % (listfile, number, i), file=sys.stderr)
            faults += 1
    if faults:
        print("route-check: %d fault%s" % (faults, "" if faults == 1 else "s"), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
