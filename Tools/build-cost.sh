#!/usr/bin/env bash
# Measures what ./test.sh costs on a cold machine: a build of its
# configuration with the compiler cache off, then the whole test run, each as
# CPU seconds (user + system, every child process included), and the size of
# the tree in source lines. Run it before and after a change to the build, in
# one sitting on one machine, and compare.
#
#   Tools/build-cost.sh [build folder [cmake options...]]
#     build folder: default a new temporary folder
#     cmake options: added to ./test.sh's configuration, to compare settings
#     (for example -DNUVEX_BATCH_BUILD=OFF or -DNUVEX_BATCH_SIZE=16)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
build="${1:-$(mktemp -d /tmp/nuvex-build-cost.XXXXXX)}"
shift || true
jobs="$(nproc)"

to_seconds() {  # "1m2.500s" -> 62.500
  local m="${1%%m*}" s="${1#*m}"
  s="${s%s}"
  awk -v m="$m" -v s="$s" 'BEGIN { printf "%.1f", m * 60 + s }'
}
measure() {  # label, command...
  local label="$1"; shift
  local start end lines rc user sys
  start=$(date +%s)
  # `times` prints the shell's own CPU time, then its children's.
  lines=$( ( "$@" >"$build.$label.log" 2>&1; echo "exit status $?"; times ) | tail -n 3 )
  end=$(date +%s)
  rc="$(printf '%s\n' "$lines" | head -n 1)"
  read -r user sys < <(printf '%s\n' "$lines" | tail -n 1)
  printf '%-6s %8s CPU s (user %s, sys %s), %s s wall, %s\n' "$label" \
    "$(awk -v u="$(to_seconds "$user")" -v s="$(to_seconds "$sys")" 'BEGIN { printf "%.1f", u + s }')" \
    "$(to_seconds "$user")" "$(to_seconds "$sys")" "$((end - start))" "$rc"
}

export CCACHE_DISABLE=1
Tools/configure-test-build.sh "$build" "$@" >"$build.configure.log" 2>&1
cpp=$(git ls-files '*.cpp' '*.c' | wc -l)
loc=$(git ls-files '*.cpp' '*.c' '*.h' '*.inl' | xargs cat | wc -l)
echo "tree: $loc lines of C++ in $cpp source files; $jobs jobs; build folder $build"
measure build cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
measure test ctest --test-dir "$build" -j "$jobs"
grep -E '^[0-9]+% tests passed|tests failed' "$build.test.log" || true
# Every shard prints how many GoogleTest cases passed; their sum must not
# change when the build or the sharding does.
cases=$(grep -h '^\[  PASSED  \] [0-9]* test' "$build/Testing/Temporary/LastTest.log" 2>/dev/null | awk '{ s += $4 } END { print s + 0 }')
echo "GoogleTest cases passed: $cases"
