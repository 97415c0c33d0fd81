#!/usr/bin/env bash
# Builds the client and its local servers (release) and runs the client headless on the bundled
# resources against the local servers; see the usage text below (scripts/run-client.sh --help).
usage() {
  cat <<'USAGE'
usage: scripts/run-client.sh [--remote] [--world FILE] [--build DIR] [client options...]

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
  --build DIR     uses the client and local servers already built in DIR (for example
                  build/sanitize: DIR/run/client, DIR/bin/local-servers) instead of building the
                  release ones
  --remote        starts no servers: the client uses the --config-server URL given (or none)
  --help          this text, then the client's options

Exit status: 0 when the client quit cleanly or the script's every step passed; 1 when a step
failed (logged with the open panels) or the client or servers could not run; 2 when the world,
the play script or an option was refused before the start (the reason is printed); 3 when the
run stopped before the script's last step (Ctrl-C, --frames running out). No temporary folder
is left behind by any ending.

Paths (--play, --world, --build, --data, --resources, --screenshot-dir, --screen-exceptions, --addresses) are taken
from the folder you run the command in. Every other argument goes to the client.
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
build_arg=
args=()
expect=
for arg in "$@"; do
  if [ -n "$expect" ]; then
    case "$expect" in
      --world) world_arg=$(absolute "$arg") ;;
      --build) build_arg=$(absolute "$arg") ;;
      *) args+=("$(absolute "$arg")") ;;
    esac
    expect=
    continue
  fi
  case "$arg" in
    --remote) remote=1 ;;
    --help|-h) help=1 ;;
    --world|--build) expect=$arg ;;
    --world=*) world_arg=$(absolute "${arg#--world=}") ;;
    --build=*) build_arg=$(absolute "${arg#--build=}") ;;
    --play|--data|--resources|--screenshot-dir|--screen-exceptions|--addresses) args+=("$arg"); expect=$arg ;;
    --play=*|--data=*|--resources=*|--screenshot-dir=*|--screen-exceptions=*|--addresses=*)
      args+=("${arg%%=*}=$(absolute "${arg#*=}")") ;;
    *) args+=("$arg") ;;
  esac
done
if [ "$expect" = --world ]; then echo "run-client: --world needs a file" >&2; exit 2; fi
if [ "$expect" = --build ]; then echo "run-client: --build needs a build folder" >&2; exit 2; fi
if [ -n "$expect" ]; then echo "run-client: $expect needs a value" >&2; exit 2; fi
cd "$root"
build=${build_arg:-build/release}
if [ "$help" = 1 ]; then
  usage
  if [ -x "$build/run/client" ]; then echo; echo "client options:"; "$build/run/client" --help; fi
  exit 0
fi
if [ -n "$world_arg" ] && [ ! -f "$world_arg" ]; then echo "run-client: no world file $world_arg" >&2; exit 2; fi
if [ -n "$build_arg" ] && { [ ! -x "$build/run/client" ] || [ ! -x "$build/bin/local-servers" ]; }; then
  echo "run-client: $build holds no built client (run/client) and local servers (bin/local-servers)" >&2
  exit 2
fi
# The play scripts named (the last one is played); one that is not there is refused before
# anything is built or started.
previous=
scripts=()
for arg in "${args[@]+"${args[@]}"}"; do
  script=
  case "$arg" in
    --play=*) script=${arg#--play=} ;;
    *) [ "$previous" = --play ] && script=$arg ;;
  esac
  if [ -n "$script" ] && [ ! -f "$script" ]; then echo "run-client: no play script $script" >&2; exit 2; fi
  [ -n "$script" ] && scripts+=("$script")
  previous=$arg
done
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

if [ -z "$build_arg" ]; then
  scripts/deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target client local_servers
fi

run=$build/run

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
for script in "${scripts[@]+"${scripts[@]}"}"; do
  if [ -f "${script%.play}.json" ]; then world=(--world "${script%.play}.json"); fi
  if [ -f "${script%.play}.Hero.xml" ]; then hero_rows=${script%.play}.Hero.xml; fi
done
if [ -n "$world_arg" ]; then world=(--world "$world_arg"); fi

work=$(mktemp -d -t local-servers.XXXXXX)
log="$work/log"
addresses="$work/addresses.json"
servers=
# On every ending: the servers stopped, their listing shown, the temporary folder removed. No
# step of it may stop the rest (errexit is off inside).
cleanup() {
  set +e
  if [ -n "$servers" ]; then
    kill "$servers" 2>/dev/null
    wait "$servers" 2>/dev/null
  fi
  [ -f "$log" ] && sed "s/^/  /" "$log"
  rm -rf "$work"
}
trap cleanup EXIT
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
  "$build/bin/tbxml" "$work/Hero.xml" "$work/tables/ConfigureXMLBytes/Hero.bytes" >/dev/null
  tables=(--tables "$work/tables")
fi
"$build/bin/local-servers" --res "$run/resources/Raw" --addresses "$addresses" "${world[@]+"${world[@]}"}" \
  "${tables[@]+"${tables[@]}"}" >"$log" 2>&1 &
servers=$!

for _ in $(seq 1 100); do
  [ -s "$addresses" ] && break
  if ! kill -0 "$servers" 2>/dev/null; then
    # Ended before listening: a refused world (2) is told apart from servers that cannot run.
    ended=0
    wait "$servers" 2>/dev/null || ended=$?
    servers=
    cat "$log" >&2
    rm -f "$log"
    if [ "$ended" = 2 ]; then echo "run-client: the local servers refused the world" >&2; exit 2; fi
    echo "run-client: the local servers stopped (status $ended)" >&2
    exit 1
  fi
  sleep 0.1
done
[ -s "$addresses" ] || { echo "run-client: the local servers did not start" >&2; exit 1; }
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
