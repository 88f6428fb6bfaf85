#!/usr/bin/env bash
# Installs what is missing, builds every library and test with AddressSanitizer
# and UBSan, and runs all tests through CTest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
Tools/install-deps.sh
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
jobs="$(nproc)"
Tools/configure-test-build.sh build/test
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The culture tests run under this comma-decimal locale, which
# install-deps.sh generates; without it they fail rather than skip.
export NUVEX_COMMA_LOCALE="${NUVEX_COMMA_LOCALE:-de_DE.UTF-8}"
export NUVEX_REQUIRE_COMMA_LOCALE=1
cd build/test
ctest --output-on-failure -j "$jobs" "$@"
