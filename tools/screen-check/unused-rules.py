#!/usr/bin/env python3
"""Names, once for a whole test run, each rule of the reviewed screen-check list that no run used.

Every run test that plays a bundled script with pictures records which rules of the list its run
matched (one file a run in --uses: "script NAME" and "lines N N ..."; see ExpectNoScreenFindings in
tests/app/ClientRunFixture.h). After the run tests, this reads them all. The rules are judged only
when every bundled play script ran: a partial run (ctest -R ...) sees only some screens.

Rules below the list's "==== TO MEND" line hold faults still to mend, found on one run's pictures:
one of them that matched nothing is named too (its fault may be mended: drop it), but fails nothing,
since a fault seen on a single picture may not show on every run.

Exit status: 0 once judged (every unused rule named), 1 with --strict when a reviewed rule matched
nothing, 77 when not every bundled script ran (nothing judged).
"""
import argparse
import pathlib
import sys


def rule_lines(path):
    """The list's rules by line number (from 1): their text, and whether they are still to mend."""
    rules, to_mend = {}, False
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        stripped = line.strip()
        if stripped.startswith("# ==== TO MEND"):
            to_mend = True
        elif stripped and not stripped.startswith("#"):
            rules[number] = (stripped, to_mend)
    return rules


def read_uses(folder):
    scripts, used = set(), set()
    for record in sorted(folder.glob("*.uses")):
        for line in record.read_text(encoding="utf-8").splitlines():
            word, _, rest = line.partition(" ")
            if word == "script" and rest:
                scripts.add(rest.strip())
            elif word == "lines":
                used.update(int(n) for n in rest.split() if n.isdigit())
    return scripts, used


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rules", required=True, type=pathlib.Path, help="the reviewed list (exceptions.txt)")
    parser.add_argument("--uses", required=True, type=pathlib.Path, help="the folder the run tests recorded into")
    parser.add_argument("--scripts", required=True, type=pathlib.Path, help="the bundled play scripts' folder")
    parser.add_argument("--strict", action="store_true",
                        help="fail on a reviewed rule that matched nothing (by hand, over several full runs: what "
                             "moves in a fight, such as a flying number, meets other widgets only on some runs)")
    args = parser.parse_args()

    rules = rule_lines(args.rules)
    scripts, used = read_uses(args.uses) if args.uses.is_dir() else (set(), set())
    bundled = {p.name for p in args.scripts.glob("*.play")}
    missing = sorted(bundled - scripts)
    if missing:
        print(f"screen rules: not judged: {len(missing)} of {len(bundled)} bundled scripts did not run with "
              f"pictures in this test run ({', '.join(missing[:5])}{' ...' if len(missing) > 5 else ''})")
        return 77
    unused = [n for n in sorted(rules) if n not in used]
    for n in unused:
        text, to_mend = rules[n]
        print(f"screen check: exception of line {n} matched nothing in any run{' (to mend)' if to_mend else ''}: {text}")
    reviewed = [n for n in unused if not rules[n][1]]
    if reviewed and args.strict:
        print(f"screen rules: {len(reviewed)} reviewed rules of {args.rules} matched nothing in the runs of all "
              f"{len(bundled)} bundled scripts: drop them, or mend what they describe")
        return 1
    print(f"screen rules: {len(reviewed)} reviewed rules and {len(unused) - len(reviewed)} rules to mend matched "
          f"nothing in the runs of the {len(bundled)} bundled scripts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
