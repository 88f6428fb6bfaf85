#!/usr/bin/env bash
# Runs the fuzz campaign: every fuzz target (or the ones named) for a budget
# of seconds each, on the machine's cores, and prints one line per target.
#
#   Tools/fuzz-all.sh [seconds per target] [target...]
#
# Targets are named as in fuzz/CMakeLists.txt, with or without "fuzz_"
# (archive_reader, data_tables, ...). The budget defaults to 600 seconds.
#
# Settings (environment):
#   NUVEX_FUZZ_BUILD   the clang build folder (default: build/fuzz)
#   NUVEX_FUZZ_WORK    where each target's grown corpus and findings are kept,
#                      outside the tree (default: ~/.cache/nuvex-fuzz)
#   NUVEX_FUZZ_JOBS    targets fuzzed at once (default: the number of cores)
#
# Each target starts from its seed corpus (fuzz/corpus/<name>) plus what
# earlier runs grew; what it grows stays in NUVEX_FUZZ_WORK/<name>/corpus.
# A crash, sanitizer report, timeout or out-of-memory input is saved as
# NUVEX_FUZZ_WORK/<name>/crash-... (timeout-..., oom-...). The script ends
# with exit code 1 when any target found something.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

budget=600
if [ "$#" -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  budget="$1"
  shift
fi
build="${NUVEX_FUZZ_BUILD:-build/fuzz}"
work="${NUVEX_FUZZ_WORK:-${XDG_CACHE_HOME:-$HOME/.cache}/nuvex-fuzz}"
jobs="${NUVEX_FUZZ_JOBS:-$(nproc)}"

# The fuzzing build needs clang and its sanitizer and libFuzzer runtimes.
need=()
command -v clang++-14 >/dev/null 2>&1 || need+=(clang-14)
dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed" || need+=(libclang-rt-14-dev)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${need[@]}"
fi
Tools/install-deps.sh

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DNUVEX_FUZZ=ON -DNUVEX_BUILD_TESTS=OFF -DNUVEX_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "${launcher[@]}" >/dev/null

# Every target the build defines (fuzz_<name>, not the seed writers).
mapfile -t all < <(grep -o '^build fuzz/fuzz_[A-Za-z0-9_]*:' "$build/build.ninja" | sed 's|^build fuzz/fuzz_||; s|:$||' |
                   grep -v '_seeds$' | sort -u)
targets=()
if [ "$#" -gt 0 ]; then
  for name in "$@"; do
    name="${name#fuzz_}"
    if ! printf '%s\n' "${all[@]}" | grep -qx "$name"; then
      echo "fuzz-all: no target $name (targets: ${all[*]})" >&2
      exit 2
    fi
    targets+=("$name")
  done
else
  targets=("${all[@]}")
fi

cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

# One target's run: its own folder under $work, the seeds merged into the
# grown corpus, libFuzzer for the budget, then a summary line in result.txt.
fuzz_one() {
  local name="$1" dir="$work/$1"
  local corpus="$dir/corpus" seeds="$here/fuzz/corpus/$1"
  mkdir -p "$corpus"
  rm -f "$dir"/crash-* "$dir"/timeout-* "$dir"/oom-* "$dir"/leak-* "$dir/result.txt"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  # Inputs up to 16 KiB, or the largest seed when a seed is bigger, so no
  # seed is cut short.
  local maxlen=16384 largest
  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -n 1)
  [ -n "$largest" ] && [ "$largest" -gt "$maxlen" ] && maxlen="$largest"
  set +e
  "$build/fuzz/fuzz_$name" -max_total_time="$budget" -max_len="$maxlen" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$dir/" "$corpus" >"$dir/log.txt" 2>&1
  local rc=$?
  set -e
  local runs edges size finding
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/log.txt" | tail -n 1 | grep -o '[0-9]*$' || true)
  edges=$(grep -o 'cov: [0-9]*' "$dir/log.txt" | tail -n 1 | grep -o '[0-9]*$' || true)
  size=$(find "$corpus" -type f | wc -l)
  finding=$(find "$dir" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' \) | head -n 1)
  if [ -n "$finding" ]; then
    echo "$name runs=${runs:-?} edges=${edges:-?} corpus=$size FOUND $finding (log: $dir/log.txt)" >"$dir/result.txt"
  elif [ "$rc" -ne 0 ]; then
    echo "$name runs=${runs:-?} edges=${edges:-?} corpus=$size FAILED exit $rc (log: $dir/log.txt)" >"$dir/result.txt"
  else
    echo "$name runs=${runs:-?} edges=${edges:-?} corpus=$size clean" >"$dir/result.txt"
  fi
}

echo "Fuzzing ${#targets[@]} target(s) for ${budget} s each, ${jobs} at a time; corpora in $work"
running=0
for name in "${targets[@]}"; do
  fuzz_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

status=0
for name in "${targets[@]}"; do
  line=$(cat "$work/$name/result.txt" 2>/dev/null || echo "$name no result")
  echo "$line"
  case "$line" in *" clean") ;; *) status=1 ;; esac
done
exit "$status"
