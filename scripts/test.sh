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
status=0
ctest --preset "$preset" -L '^app$' -j "$(( 2 * $(nproc) ))" || status=1
ctest --preset "$preset" -LE '^app$' || status=1
exit "$status"
