#!/usr/bin/env bash
# Runs ctest for a preset (scripts/ctest.sh PRESET [ctest arguments]) with one CPU-bound test per
# core and, beside them, two paced tests per core (tests/CMakeLists.txt sorts the tests into the
# two kinds): the run tests wait on their frames and servers most of the time, so giving them the
# cores alone would leave the cores idle while they run, and giving them all the slots would
# start them all first, in front of the CPU-bound tests.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
cores=$(nproc)
spec="$PWD/build/$preset/ctest-resources.json"
mkdir -p "build/$preset"
cat >"$spec" <<JSON
{"version": {"major": 1, "minor": 0},
 "local": [{"cores": [{"id": "0", "slots": $cores}], "paced": [{"id": "0", "slots": $((cores * 2))}]}]}
JSON
exec ctest --preset "$preset" -j "$((cores * 3))" --resource-spec-file "$spec" "$@"
