#!/usr/bin/env python3
"""Prints each failed test of a CTest JUnit report with the end of its output.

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
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 60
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
        out = case.findtext("system-out") or ""
        tail = [line for line in out.rstrip("\n").split("\n") if line.strip()][-lines:]
        print(f"== failed: {case.get('name')} after {case.get('time', '?')} s; the end of its output:")
        for line in tail or ["(no output)"]:
            print("   " + line)
    print(f"{failed} failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
