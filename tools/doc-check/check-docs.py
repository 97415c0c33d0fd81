#!/usr/bin/env python3
"""Holds the documents to the tree: every name a document puts in backticks must exist.

Usage: check-docs.py [--root DIR] [FILE.md ...]

Reads docs/**/*.md and README.md (or the files given). Each `backticked` span is taken apart:
- a path (it holds "/" or ends in a file extension) must be a file or folder of the repository,
  named from the root or by its last parts ("net/Client.h", "records/HeroRecords.h"); "*" and
  "<placeholder>" parts match anything, "{h,cpp}" each of its forms, and a resource path may
  leave out its extension ("UI/Panel/MainUIPanel");
- a C++ name (CamelCase, "Foo::Bar", "Foo()") must occur as a word in src/, tools/, tests/,
  bench/, fuzz/ or resources/ (where the prefabs, panels and scenes are named), or stand in
  ALLOWED below (real names from outside the repository); the parts of "Foo::Bar" must occur
  together in one file;
- a scene or prefab object path ("UI Root/Camera") is accepted when every part is a name the
  resources' JSON quotes.
Skipped: message ids and numbers, command-line options, spans with spaces that are commands or
prose, lower-case words, text that is not ASCII, fenced code blocks, build outputs (build/...).
Each name that is not found is printed with its file and line; the check fails if there is one.
"""
import argparse
import fnmatch
import os
import re
import subprocess
import sys

# Names from outside the repository that documents may cite (libraries, tools, the sanitizers).
ALLOWED = {
    "OpenSSL", "EVP_EncryptInit_ex", "RAND_bytes", "LibreSSL", "FreeType", "GoogleTest", "CTest",
    "CMake", "ThreadSanitizer", "AddressSanitizer", "UndefinedBehaviorSanitizer",
    "LLVMFuzzerTestOneInput",
}

SCAN_DIRS = ["src", "tools", "tests", "bench", "fuzz", "resources"]
EXTENSIONS = {"h", "hpp", "cpp", "inc", "inl", "ipp", "md", "json", "play", "py", "xml", "cmake",
              "sh", "txt", "bytes", "png", "supp", "ini", "plist", "nib", "bundle", "ttc", "jpg",
              "tiff", "html", "zip", "yml", "yaml"}
EXTENSION = re.compile(r"\.(" + "|".join(sorted(EXTENSIONS)) + r")$")
IDENT = re.compile(r"^~?[A-Za-z_]\w*(?:::~?[A-Za-z_]\w*)*(?:\(\))?$")
CALL = re.compile(r"^(~?[A-Za-z_]\w*(?:::~?[A-Za-z_]\w*)*)\(.*\)$")
WORD = re.compile(rb"[A-Za-z_][A-Za-z0-9_]*")
QUOTED = re.compile(rb'"([^"\\/\n]{1,80})"')
# A segment that stands for any name: "<feature>", "NAME", "DIR", "X".
PLACEHOLDER = re.compile(r"<[^<>/]*>|^[A-Z][A-Z_]*$")
# Outputs of the build or of a run, which no repository holds.
OUTPUTS = {"ConfigureXMLBytes", "UnityLog", "index.html"}
SPAN = re.compile(r"`([^`\n]+)`")
FENCE = re.compile(r"^\s*(```|~~~)")


def repo_files(root):
    """Every file the repository holds, relative to the root (git's list, else a walk)."""
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others",
                              "--exclude-standard"], capture_output=True, check=True).stdout
        files = [f for f in out.decode("utf-8", "replace").split("\0") if f]
        if files:
            return [f for f in files if os.path.exists(os.path.join(root, f))]
    except (OSError, subprocess.CalledProcessError):
        pass
    files = []
    for base, dirs, names in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and d != "build"]
        files += [os.path.relpath(os.path.join(base, n), root).replace(os.sep, "/") for n in names]
    return files


class Tree:
    def __init__(self, root):
        self.root = root
        self.files = repo_files(root)
        self.paths = set()
        for f in self.files:
            parts = f.split("/")
            for i in range(1, len(parts) + 1):
                self.paths.add("/".join(parts[:i]))
        # Every tail of every path ("Client.h", "net/Client.h", "src/net/Client.h"), and the same
        # without extensions ("UI/Panel/MainUIPanel" for "...MainUIPanel.prefab.json").
        self.tails = set()
        for p in self.paths:
            parts = p.split("/")
            for i in range(len(parts)):
                tail = "/".join(parts[i:])
                self.tails.add(tail)
                stem = tail
                while "." in stem.rsplit("/", 1)[-1]:
                    stem = stem.rsplit(".", 1)[0]
                    self.tails.add(stem)
        # Names: the words of the code and the resources, the file names without their
        # extensions ("TimerManagerTest"), and the quoted names of the resources' JSON ("UI Root",
        # "Scroll View"), which scene and prefab object paths are made of.
        self.words = set()
        self.names = set()
        self.file_words = []  # the words of each scanned file, for names qualified by a class
        for f in self.files:
            base = f.rsplit("/", 1)[-1]
            self.words.add(base.split(".", 1)[0].encode())
            if f.split("/", 1)[0] not in SCAN_DIRS:
                continue
            try:
                with open(os.path.join(root, f), "rb") as fh:
                    data = fh.read()
            except OSError:
                continue
            if b"\0" in data[:1024]:
                continue
            found = set(WORD.findall(data))
            self.words.update(found)
            self.file_words.append(found)
            if f.startswith("resources/") and f.endswith(".json"):
                self.names.update(QUOTED.findall(data))

    def has_path(self, path):
        path = path.rstrip("/")
        if not path or path.startswith("build/") or path.startswith("/") or re.fullmatch(r"\.\w+", path):
            return True  # build outputs, absolute paths, bare extensions (".cpp")
        segments = path.split("/")
        if PLACEHOLDER.search(segments[0]) and len(segments) > 1 or any(s in OUTPUTS for s in segments):
            return True  # below a folder of the run ("<data>/...", "DIR/index.html")
        segments[-1] = re.sub(r"^[A-Z][A-Z_]*(?=\.)", "*", segments[-1])  # "NAME.play"
        path = "/".join("*" if PLACEHOLDER.fullmatch(s) else re.sub(r"<[^<>]*>", "*", s) for s in segments)
        path = re.sub(r"^(.*)\.(\w+)/\.(\w+)$", r"\1.{\2,\3}", path)  # "UG_Base.h/.cpp"
        # An object path of a scene or prefab ("UI Root/Camera"): every part a name the resources use.
        if "/" in path and not EXTENSION.search(path) and all(s.encode() in self.names for s in segments):
            return True
        forms = expand_braces(path)
        for form in forms:
            form = form[2:] if form.startswith("./") else form
            if "*" in form or "?" in form:
                if any(fnmatch.fnmatchcase(t, form) for t in self.tails):
                    return True
            elif form in self.tails:
                return True
        return False

    def has_word(self, word):
        return word in ALLOWED or word.encode() in self.words

    def has_qualified(self, parts):
        """Foo::Bar: every part is a word, and all of them occur together in one file (where the
        class and its member are declared or used)."""
        if not all(self.has_word(p) for p in parts):
            return False
        wanted = {p.encode() for p in parts if p not in ALLOWED}
        return len(wanted) < 2 or any(wanted <= words for words in self.file_words)


def expand_braces(text):
    m = re.search(r"\{([^{}]*)\}", text)
    if not m:
        return [text]
    out = []
    for choice in m.group(1).split(","):
        out += expand_braces(text[:m.start()] + choice + text[m.end():])
    return out


def looks_like_code_name(name):
    """CamelCase, Foo::Bar or Foo(): a name that must be in the code."""
    if "::" in name or name.endswith("()"):
        return True
    bare = name.lstrip("~")
    return bool(re.search(r"[a-z][A-Z]|^[A-Z][a-z0-9]+[A-Z]|^[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*$", bare)) \
        and not bare.isupper()


def problems_in_span(span, tree):
    """The names of one backticked span that are not found."""
    text = span.strip()
    if not text or not text.isascii():
        return []
    if re.fullmatch(r"[-+]?(0x[0-9A-Fa-f]+|\d[\d.,]*)", text):
        return []  # message ids and numbers
    if text.startswith("-") or text.startswith("$") or text.startswith('"'):
        return []  # command-line options, shell, quoted strings
    m = CALL.match(text)
    if m and " " in text:
        text = m.group(1) + "()"
    if " " in text and "/" in text and re.fullmatch(r"[\w./ -]+", text) and tree.has_path(text):
        return []  # an object path with spaces ("UI Root/Camera")
    if " " in text or "=" in text or "," in text and "{" not in text:
        # A command or a phrase: check only its parts that are paths of the repository.
        for token in re.split(r"[\s=,]+", text):
            token = token.strip("()[];:'\"")
            if is_path(token) and not looks_like_url(token) and not tree.has_path(token):
                return [text]
        return []
    if looks_like_url(text):
        return []
    if is_path(text):
        return [] if tree.has_path(text) else [text]
    if IDENT.match(text):
        name = text[:-2] if text.endswith("()") else text
        if not looks_like_code_name(text):
            return []
        parts = [p.lstrip("~") for p in name.split("::")]
        if "std" in parts[:1]:
            return []
        return [] if tree.has_qualified(parts) else [text]
    return []


def looks_like_url(text):
    return "://" in text or text.startswith("www.") or re.match(r"^/\w", text) is not None


def is_path(text):
    if not re.fullmatch(r"[\w./<>*{},@+ -]+", text) or "</" in text:
        return False
    if "/" in text:
        return not re.fullmatch(r"[\d/.]+", text)  # not a ratio or a date
    return bool(EXTENSION.search(text)) and not re.search(r"::", text)


def check_file(path, tree):
    failures = []
    with open(path, encoding="utf-8") as f:
        fenced = False
        for number, line in enumerate(f, 1):
            if FENCE.match(line):
                fenced = not fenced
                continue
            if fenced:
                continue
            for span in SPAN.findall(line):
                for name in problems_in_span(span, tree):
                    failures.append((number, name))
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("files", nargs="*")
    for arg in sys.argv[1:]:
        if arg == "--":
            break
        if arg.startswith("-") and arg.split("=")[0] not in parser._option_string_actions:
            parser.error(f'unknown option "{arg}"')
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    tree = Tree(root)
    files = args.files
    if not files:
        files = [os.path.join(root, "README.md")]
        for base, _, names in os.walk(os.path.join(root, "docs")):
            files += [os.path.join(base, n) for n in sorted(names) if n.endswith(".md")]
    failed = 0
    for path in sorted(files):
        rel = os.path.relpath(path, root)
        for number, name in check_file(path, tree):
            print(f"{rel}:{number}: `{name}` names nothing in the repository")
            failed += 1
    if failed:
        print(f"doc check: {failed} name(s) not found; mend the document (or, for a real outside "
              f"name, add it to ALLOWED in {os.path.relpath(__file__, root)})")
        return 1
    print(f"doc check: every name of {len(files)} document(s) is found")
    return 0


if __name__ == "__main__":
    sys.exit(main())
