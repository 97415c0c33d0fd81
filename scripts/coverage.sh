#!/usr/bin/env bash
# Source coverage of the run tests (ctest label "app": every bundled play script against the local
# servers), with clang's instrumentation (preset "coverage", build/coverage). Not part of CI.
#
#   scripts/coverage.sh [--no-build] [--jobs N] [--test-jobs N] [-- extra ctest arguments]
#
# Writes into build/coverage/report/:
#   coverage.profdata  the merged profiles of every client, local-servers and test process
#   coverage.json      llvm-cov's text export of src/ (segments, branches, functions)
#   summary.txt        llvm-cov's per-file summary of src/ (lines, functions, branches)
#   guards.txt         the guards under src/ that fired (tools/coverage/guards.py)
# Look at one file with its counts (the mapping names files as the compiler was given them, so
# pick the file from the whole listing):
#   llvm-cov-14 show -show-branches=count -instr-profile build/coverage/report/coverage.profdata \
#     build/coverage/run/client $(cat build/coverage/report/objects) | sed -n '\|/src/PATH.cpp:$|,/^$/p'
# Installs llvm-14 (llvm-profdata, llvm-cov) with apt-get when it is missing.
set -euo pipefail
main() {  # read whole before it runs: an edit of this file during a run does not reach the run
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/coverage"
report="$build/report"
jobs=6 test_jobs=8 do_build=1
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) do_build=0 ;;
    --jobs) jobs="$2"; shift ;;
    --test-jobs) test_jobs="$2"; shift ;;
    --) shift; extra=("$@"); break ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
  shift
done

tool() {  # the versioned name first: the clang that builds is clang 14
  command -v "$1-14" || command -v "$1" || true
}
if [ -z "$(tool llvm-profdata)" ] || [ -z "$(tool llvm-cov)" ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends llvm-14
fi
profdata=$(tool llvm-profdata)
cov=$(tool llvm-cov)

cd "$root"
if [ "$do_build" = 1 ]; then
  cmake --preset coverage >/dev/null
  cmake --build --preset coverage -- -j"$jobs"
fi

# The build's own runs of its tools (test discovery, table conversion) profile into
# build-profiles (the build preset's LLVM_PROFILE_FILE); they are not the roads.
rm -rf "$build/profiles" "$build/build-profiles" "$report"
mkdir -p "$build/profiles" "$report"
# %p: one profile per process (client, local servers, test program); %m: one per instrumented
# library inside it. A run writes some 100 MB of them, so those of ended processes are merged
# into the report's profile as the tests go, and removed.
merged="$report/coverage.profdata"
merge_ended() {  # $1: "all" merges every profile (the tests are over)
  local files=() f pid
  for f in "$build/profiles"/*.profraw; do
    [ -e "$f" ] || continue
    pid=${f##*/}; pid=${pid%%-*}
    if [ "${1:-}" = all ] || [ ! -d "/proc/$pid" ]; then files+=("$f"); fi
  done
  [ ${#files[@]} -gt 0 ] || return 0
  local inputs=("${files[@]}")
  [ -e "$merged" ] && inputs+=("$merged")
  "$profdata" merge -sparse -o "$merged.new" "${inputs[@]}"
  mv "$merged.new" "$merged"
  rm -f "${files[@]}"
}
status=0
LLVM_PROFILE_FILE="$build/profiles/%p-%m.profraw" \
  ctest --preset coverage -j "$test_jobs" "${extra[@]}" > "$report/ctest.log" 2>&1 &
tests=$!
while kill -0 "$tests" 2>/dev/null; do
  sleep 20
  merge_ended
done
wait "$tests" || status=$?
merge_ended all
tail -n 5 "$report/ctest.log"
objects=()
for lib in "$build"/lib/*.so; do objects+=(-object "$lib"); done
objects+=(-object "$build/bin/local-servers")
printf '%s\n' "${objects[@]}" > "$report/objects"
"$cov" export -format=text -instr-profile "$report/coverage.profdata" "$build/run/client" \
  "${objects[@]}" "$root/src" > "$report/coverage.json"
"$cov" report -show-branch-summary -instr-profile "$report/coverage.profdata" "$build/run/client" \
  "${objects[@]}" "$root/src" > "$report/summary.txt"
python3 "$root/tools/coverage/guards.py" "$report/coverage.json" --root "$root" --under src > "$report/guards.txt"
tail -n 1 "$report/summary.txt"
tail -n 1 "$report/guards.txt"
echo "report: $report (ctest status $status)"
return "$status"
}
main "$@"
