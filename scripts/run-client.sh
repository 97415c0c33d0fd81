#!/usr/bin/env bash
# Builds the client and its local servers (release) and runs the client headless on the bundled
# resources against the local servers; see the usage text below (scripts/run-client.sh --help).
usage() {
  cat <<'USAGE'
usage: scripts/run-client.sh [--remote] [--world FILE] [client options...]

Builds the release client and local servers, starts the local servers (configuration, state,
game and fight servers on 127.0.0.1, playing resources/LocalWorld/world.json), points the
client at them and runs it. The servers stop when the client stops and list the game requests
they got with their answers.

  (no --play)     plays the default road, resources/LocalWorld/road.play (log-in, the first
                  server and role, into the city) on your own data folder, then keeps the
                  client running in the city until Ctrl-C
  --play FILE     plays FILE on a fresh data folder (removed after; --data DIR keeps one) and
                  ends with it: status 0 when every step passed, 1 when one failed, 3 when
                  interrupted first. NAME.json beside NAME.play is the world played (else
                  world.json), NAME.Hero.xml beside it adds hero rows only the servers know
  --world FILE    the world the local servers play (over the one beside the script)
  --remote        starts no servers: the client uses the --config-server URL given (or none)
  --help          this text, then the client's options

Paths (--play, --world, --data, --resources, --screenshot-dir, --screen-exceptions, --addresses) are taken from the
folder you run the command in. Every other argument goes to the client.
USAGE
}

set -euo pipefail
caller=$PWD
root=$(cd "$(dirname "$0")/.." && pwd)

# A path argument as the caller meant it: relative to the folder the command was run in.
absolute() {
  case "$1" in
    /*) printf '%s' "$1" ;;
    *) printf '%s/%s' "$caller" "$1" ;;
  esac
}

remote=0
help=0
world_arg=
args=()
expect=
for arg in "$@"; do
  if [ -n "$expect" ]; then
    if [ "$expect" = --world ]; then world_arg=$(absolute "$arg"); else args+=("$(absolute "$arg")"); fi
    expect=
    continue
  fi
  case "$arg" in
    --remote) remote=1 ;;
    --help|-h) help=1 ;;
    --world) expect=--world ;;
    --world=*) world_arg=$(absolute "${arg#--world=}") ;;
    --play|--data|--resources|--screenshot-dir|--screen-exceptions|--addresses) args+=("$arg"); expect=$arg ;;
    --play=*|--data=*|--resources=*|--screenshot-dir=*|--screen-exceptions=*|--addresses=*)
      args+=("${arg%%=*}=$(absolute "${arg#*=}")") ;;
    *) args+=("$arg") ;;
  esac
done
if [ "$expect" = --world ]; then echo "run-client: --world needs a file" >&2; exit 2; fi
cd "$root"
if [ "$help" = 1 ]; then
  usage
  if [ -x build/release/run/client ]; then echo; echo "client options:"; build/release/run/client --help; fi
  exit 0
fi
if [ -n "$world_arg" ] && [ ! -f "$world_arg" ]; then echo "run-client: no world file $world_arg" >&2; exit 2; fi
# A configuration root given by hand means the servers are elsewhere.
for arg in "${args[@]+"${args[@]}"}"; do
  case "$arg" in --config-server|--config-server=*|--addresses|--addresses=*) remote=1 ;; esac
done

# Pictures are checked against the repository's reviewed screen-check findings unless the
# arguments name a list of their own.
exceptions=()
shots=0
own_list=0
for arg in "${args[@]+"${args[@]}"}"; do
  case "$arg" in
    --screenshot-dir|--screenshot-dir=*) shots=1 ;;
    --screen-exceptions|--screen-exceptions=*) own_list=1 ;;
  esac
done
[ "$shots" = 1 ] && [ "$own_list" = 0 ] && exceptions=(--screen-exceptions "$root/tools/screen-check/exceptions.txt")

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
  if [ -n "$world_arg" ]; then echo "run-client: --world is for the local servers, not with --remote" >&2; exit 2; fi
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
if [ -n "$world_arg" ]; then world=(--world "$world_arg"); fi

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

# The default road keeps the client in the city once it is there; a script of one's own ends the
# run with its outcome.
play=(--play "$run/resources/LocalWorld/road.play" --keep-running)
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
