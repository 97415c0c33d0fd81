#!/usr/bin/env python3
"""Prints each failed test of a CTest JUnit report: its failed assertions and the end of its output.

A CI log is often read from its end only: the test pass that ran first has its failures far up
the log, so the test script repeats them here, last.
Usage: failures.py REPORT.xml [LINES]
"""
import sys
import xml.etree.ElementTree as ET


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    try:
        root = ET.parse(sys.argv[1]).getroot()
    except (OSError, ET.ParseError) as e:
        print(f"no test report ({e})")
        return 1
    failed = 0
    for case in root.iter("testcase"):
        status = case.get("status", "")
        if case.find("failure") is None and case.find("error") is None and status not in ("fail", "failed"):
            continue
        failed += 1
        out = [line for line in (case.findtext("system-out") or "").split("\n") if line.strip()]
        print(f"== failed: {case.get('name')} after {case.get('time', '?')} s")
        # A failed assertion may print a whole log after it: its first lines say what failed.
        for i, line in enumerate(out):
            if line.endswith(": Failure"):
                for said in out[i:i + 4]:
                    print("   " + said[:300])
        print("   the end of its output:")
        for line in out[-lines:] or ["(no output)"]:
            print("   " + line)
    print(f"{failed} failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
