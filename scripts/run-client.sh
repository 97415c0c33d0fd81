#!/usr/bin/env bash
# Builds the client (release) and runs it headless on the bundled resources.
# Extra arguments go to the client (see: client --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target client
exec build/release/run/client "$@"
