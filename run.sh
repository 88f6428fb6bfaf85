#!/usr/bin/env bash
# Installs what is missing, builds the player and the sample-data builder
# optimised, writes the sample data beside the player and runs it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
Tools/install-deps.sh
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
cmake -S . -B build/release -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build build/release -j "$(nproc)" --target databuilder player
# The sample data goes into the Data folder beside the player.
build/release/Tools/databuilder Data build/release/Classes/Data
# Without "-frames" the player runs a budget of 300 frames and ends;
# "-frames N" sets another. "-seed N" seeds the session match the player
# plays and prints after its report (a fixed seed without it). To run in
# real time until interrupted (Ctrl-C, SIGTERM), start
# build/release/Classes/player without "-frames".
has_frames=0
for arg in "$@"; do
  if [ "$arg" = "-frames" ]; then
    has_frames=1
  fi
done
if [ "$has_frames" -eq 0 ]; then
  set -- "$@" -frames 300
fi
exec build/release/Classes/player "$@"
