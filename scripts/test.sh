#!/usr/bin/env bash
# Builds everything and runs every test. The default build is the sanitizer one
# (AddressSanitizer + UndefinedBehaviorSanitizer, clang); pass "debug" for a plain gcc build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-sanitize}"
scripts/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
  ctest --preset "$preset"
