#!/usr/bin/env bash
# Installs what is missing, builds the player, the sample-data builder and
# the loopback publisher service optimised, writes the sample data beside
# the player, starts the service and runs the player against it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
Tools/install-deps.sh
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
cmake -S . -B build/release -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build build/release -j "$(nproc)" --target databuilder player publisherservice
# The sample data goes into the Data folder beside the player.
build/release/Tools/databuilder Data build/release/Classes/Data
# The loopback publisher service on 127.0.0.1, for the sample game, with a
# certificate authority it makes: it names itself and that authority's PEM
# file in the player's bundle settings (build/release/Classes/Info.keys),
# and puts them back when it stops. The player trusts that authority beside
# the system's store; certificates are always checked. The service stops
# when the player ends, however it ends.
service_state="$(mktemp -d)"
service_log="$service_state/service.log"
build/release/Tools/publisherservice "$service_state" build/release/Classes > "$service_log" 2>&1 &
service_pid=$!
stop_service() {
  if kill -0 "$service_pid" 2> /dev/null; then
    kill -TERM "$service_pid" 2> /dev/null || true
  fi
  wait "$service_pid" 2> /dev/null || true
  sed -n '2,$p' "$service_log"
  rm -rf "$service_state"
}
trap stop_service EXIT
for _ in $(seq 1 200); do
  if grep -q '^publisherservice: serving' "$service_log"; then
    break
  fi
  if ! kill -0 "$service_pid" 2> /dev/null; then
    cat "$service_log"
    echo "run.sh: the loopback publisher service did not start" >&2
    exit 1
  fi
  sleep 0.05
done
if ! grep -q '^publisherservice: serving' "$service_log"; then
  echo "run.sh: the loopback publisher service did not answer in time" >&2
  exit 1
fi
head -n 1 "$service_log"
# Without "-frames" the player runs a budget of 300 frames and ends;
# "-frames N" sets another. The frames run in real time at the frame rate
# asked, 30 a second ("-realtime"): the sample's guest sign-in waits for
# the service (about two seconds). "-seed N" seeds the session match the
# player plays and prints after its report (a fixed seed without it). To run
# in real time until interrupted (Ctrl-C, SIGTERM), start
# build/release/Classes/player without "-frames".
has_frames=0
has_realtime=0
for arg in "$@"; do
  if [ "$arg" = "-frames" ]; then
    has_frames=1
  elif [ "$arg" = "-realtime" ]; then
    has_realtime=1
  fi
done
if [ "$has_frames" -eq 0 ]; then
  set -- "$@" -frames 300
fi
if [ "$has_realtime" -eq 0 ]; then
  set -- "$@" -realtime
fi
status=0
build/release/Classes/player "$@" || status=$?
exit "$status"
