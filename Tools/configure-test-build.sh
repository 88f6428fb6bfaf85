#!/usr/bin/env bash
# Configures the test build (AddressSanitizer and UBSan, every test
# executable) in the folder given as the first argument; the remaining
# arguments go to cmake. ./test.sh and Tools/build-cost.sh both configure
# through here, so what build-cost.sh measures is what ./test.sh builds.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
shift
launcher=()
if [ -z "${CCACHE_DISABLE:-}" ] && command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DNUVEX_SANITIZE=ON \
  "${launcher[@]}" "$@"
