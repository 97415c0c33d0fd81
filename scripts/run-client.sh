#!/usr/bin/env bash
# Builds the client and its local peers (release) and runs the client headless on the bundled
# resources, pointed at the peers: the peer program (client-peers) serves the configuration of
# tests/peers/http/ and the client's built-in packages over HTTP and plays the state and game
# servers on 127.0.0.1; it stops when the client stops. The client plays the bundled road script
# (resources/LocalWorld/road.play: the first server, the first role, into the city) unless the
# arguments name a --play script of their own.
# Extra arguments go to the client (see: client --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target client client_peers

run=build/release/run
log=$(mktemp -t client-peers.XXXXXX)
build/release/bin/client-peers --res "$run/resources/Raw" >"$log" 2>&1 &
peers=$!
trap 'kill "$peers" 2>/dev/null; wait "$peers" 2>/dev/null; sed "s/^/  /" "$log"; rm -f "$log"' EXIT

url=""
for _ in $(seq 1 100); do
  url=$(sed -n 's/^peers: config //p' "$log")
  [ -n "$url" ] && break
  kill -0 "$peers" 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$url" ] || { echo "run-client: the peers did not start" >&2; cat "$log" >&2; exit 1; }
echo "run-client: peers at $url (their requests are listed when the client stops)"

# The client runs in the background so that Ctrl-C, SIGTERM and SIGHUP reach it as a request to
# quit cleanly; the peers stop after it.
play=(--play "$run/resources/LocalWorld/road.play")
for arg in "$@"; do
  case "$arg" in --play|--play=*) play=() ;; esac
done
"$run/client" --config-server "$url" "${play[@]}" "$@" &
client=$!
trap 'kill -INT "$client" 2>/dev/null' INT TERM HUP
status=0
while :; do
  wait "$client" && { status=0; break; } || status=$?
  kill -0 "$client" 2>/dev/null || break  # ended (a signal only interrupted the wait otherwise)
done
exit "$status"
