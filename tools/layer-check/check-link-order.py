#!/usr/bin/env python3
"""Checks that the layers' libraries link in layer order: no library needs a symbol that only a
library of a higher layer defines.

Usage: check-link-order.py LIB... (the layers' shared libraries, bottom to top)

Reads each library's dynamic symbols (nm -D). A symbol a library uses but does not define itself
is looked up in the libraries given: if only higher ones define it, the check fails naming both
libraries and the symbol. Symbols from outside (the C++ library, the sanitizer runtime, system
libraries) are not judged.
"""
import subprocess
import sys


def symbols(lib, kind):
    out = subprocess.run(["nm", "-D", kind, "--format=posix", lib], check=True, capture_output=True,
                         text=True).stdout
    return {line.split()[0] for line in out.splitlines() if line.strip()}


def demangle(names):
    if not names:
        return []
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True).stdout
    return out.splitlines()


def main():
    libs = sys.argv[1:]
    for arg in libs:
        if arg.startswith("-"):
            print(f'check-link-order.py: unknown option "{arg}"', file=sys.stderr)
            sys.exit(2)
    if not libs:
        sys.exit("usage: check-link-order.py LIB... (bottom to top)")
    defined = [symbols(lib, "--defined-only") for lib in libs]
    faults = 0
    for i, lib in enumerate(libs):
        below = set().union(*defined[: i + 1])
        needed = symbols(lib, "--undefined-only") - below
        for j in range(i + 1, len(libs)):
            up = sorted(needed & defined[j])
            needed -= defined[j]
            for name, pretty in zip(up, demangle(up)):
                print(f"{lib}: needs {pretty} ({name}), defined only above it in {libs[j]}")
                faults += 1
    if faults:
        print(f"link order: {faults} symbol(s) run up the layers")
        return 1
    print(f"link order: {len(libs)} libraries, none needs a symbol from a higher layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
