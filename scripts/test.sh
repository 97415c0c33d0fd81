#!/usr/bin/env bash
# Builds everything and runs every test. The default build is the sanitizer one
# (AddressSanitizer + UndefinedBehaviorSanitizer, clang); pass "debug" for a plain gcc build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-sanitize}"
scripts/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The run tests (label "app") play the client against the peers paced as a player plays it, so they
# mostly wait: they run first, two per core (each client under the sanitizers draws and checks its
# pictures, so more at once would crowd the memory). The others keep a core busy and run as many at
# once as the preset says. A failure in the first pass still lets the second run.
# Each pass's failures are repeated at the end, with the end of their output: a long log is
# often read from its end only.
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
status=0 failed=()
ctest --preset "$preset" -L '^app$' -j "$(( 2 * $(nproc) ))" --output-junit "$reports/app.xml" || { status=1; failed+=(app); }
ctest --preset "$preset" -LE '^app$' --output-junit "$reports/other.xml" || { status=1; failed+=(other); }
for pass in "${failed[@]}"; do
  echo "== the $pass tests that failed ($preset)"
  python3 tools/test-report/failures.py "$reports/$pass.xml" || true
done
exit "$status"
