#!/usr/bin/env bash
# Builds the client and its local servers (release) and runs the client headless on the bundled
# resources. By default it starts local-servers (the configuration of tests/peers/http/ and the
# client's built-in packages over HTTP, a state server, a game server playing the world of
# resources/LocalWorld/world.json and the real-time arena's fight server, all on 127.0.0.1), points the client at them through the
# addresses file they write, and plays the bundled road script (resources/LocalWorld/road.play:
# the first server, the first role, into the city) unless the arguments name a --play script of
# their own. A play script may bring its own world: NAME.json beside NAME.play (the first fight's
# new account, resources/LocalWorld/first-fight.json) is played in place of world.json. The
# servers stop when the client stops, and list the game requests they got with their answers.
# A --play script of the arguments runs on a fresh data folder (removed after) unless --data is
# given; the bundled road uses the player's own.
#
#   scripts/run-client.sh [--remote] [client arguments...]
#
# --remote starts nothing local: the client uses the configuration roots it is given
# (--config-server URL) or its built-in ones, and plays only a --play script it is given.
# Other arguments go to the client (see: client --help).
set -euo pipefail
cd "$(dirname "$0")/.."

remote=0
args=()
for arg in "$@"; do
  case "$arg" in
    --remote) remote=1 ;;
    *) args+=("$arg") ;;
  esac
done
# A configuration root given by hand means the servers are elsewhere.
for arg in "${args[@]+"${args[@]}"}"; do
  case "$arg" in --config-server|--config-server=*|--addresses|--addresses=*) remote=1 ;; esac
done

# Pictures are checked against the repository's reviewed screen-check findings unless the
# arguments name a list of their own.
exceptions=()
shots=0
for arg in "${args[@]+"${args[@]}"}"; do
  case "$arg" in
    --screenshot-dir|--screenshot-dir=*) shots=1 ;;
    --screen-exceptions|--screen-exceptions=*) exceptions=(); shots=2 ;;
  esac
done
[ "$shots" = 1 ] && exceptions=(--screen-exceptions "$PWD/tools/screen-check/exceptions.txt")

scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target client local_servers

run=build/release/run

# The client runs in the background so that Ctrl-C, SIGTERM and SIGHUP reach it as a request to
# quit cleanly; the servers stop after it.
run_client() {
  "$run/client" "$@" &
  client=$!
  trap 'kill -INT "$client" 2>/dev/null' INT TERM HUP
  status=0
  while :; do
    wait "$client" && { status=0; break; } || status=$?
    kill -0 "$client" 2>/dev/null || break  # ended (a signal only interrupted the wait otherwise)
  done
  return "$status"
}

if [ "$remote" = 1 ]; then
  status=0
  run_client "${exceptions[@]+"${exceptions[@]}"}" "${args[@]+"${args[@]}"}" || status=$?
  exit "$status"
fi

# The world of the play script, when one lies beside it.
world=()
previous=
for arg in "${args[@]+"${args[@]}"}"; do
  script=
  case "$arg" in
    --play=*) script=${arg#--play=} ;;
    *) [ "$previous" = --play ] && script=$arg ;;
  esac
  if [ -n "$script" ] && [ -f "${script%.play}.json" ]; then world=(--world "${script%.play}.json"); fi
  if [ -n "$script" ] && [ -f "${script%.play}.Hero.xml" ]; then hero_rows=${script%.play}.Hero.xml; fi
  previous=$arg
done

work=$(mktemp -d -t local-servers.XXXXXX)
log="$work/log"
addresses="$work/addresses.json"
# Hero rows that only the servers know (a server a version ahead): NAME.Hero.xml beside the script
# is added to the bundled Hero table that the servers check the world against (--tables).
tables=()
if [ -n "${hero_rows:-}" ]; then
  mkdir -p "$work/tables/ConfigureXMLBytes"
  for table in "$run/resources/ConfigureXMLBytes/"*.bytes; do
    [ "$(basename "$table")" = Hero.bytes ] || ln -s "$(realpath "$table")" "$work/tables/ConfigureXMLBytes/"
  done
  awk -v rows="$hero_rows" '/<\/Hero>/ { while ((getline line < rows) > 0) print line } { print }' \
    resources/ConfigureXML/Hero.xml >"$work/Hero.xml"
  build/release/bin/tbxml "$work/Hero.xml" "$work/tables/ConfigureXMLBytes/Hero.bytes" >/dev/null
  tables=(--tables "$work/tables")
fi
build/release/bin/local-servers --res "$run/resources/Raw" --addresses "$addresses" "${world[@]+"${world[@]}"}" \
  "${tables[@]+"${tables[@]}"}" >"$log" 2>&1 &
servers=$!
trap 'kill "$servers" 2>/dev/null; wait "$servers" 2>/dev/null; sed "s/^/  /" "$log"; rm -rf "$work"' EXIT

for _ in $(seq 1 100); do
  [ -s "$addresses" ] && break
  kill -0 "$servers" 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$addresses" ] || { echo "run-client: the local servers did not start" >&2; cat "$log" >&2; exit 1; }
echo "run-client: local servers at $(cat "$addresses") (their requests are listed when the client stops)"

play=(--play "$run/resources/LocalWorld/road.play")
# A play script of its own starts from a fresh data folder, as its run test does (saved accounts,
# roles and settings of earlier runs would change its road: a remembered account is typed onto),
# unless the arguments name a --data folder. The bundled road keeps the player's data folder.
data=()
for arg in "${args[@]+"${args[@]}"}"; do
  case "$arg" in --play|--play=*) play=(); data=(--data "$work/data") ;; esac
done
for arg in "${args[@]+"${args[@]}"}"; do
  case "$arg" in --data|--data=*) data=() ;; esac
done
status=0
run_client --addresses "$addresses" "${play[@]}" "${data[@]+"${data[@]}"}" "${exceptions[@]+"${exceptions[@]}"}" \
  "${args[@]+"${args[@]}"}" || status=$?
exit "$status"
