#!/usr/bin/env bash
# Installs what is missing, then runs every check: formatting, a release build with warnings as errors and its
# tests, and the tests again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
scripts/check-format.sh

cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release
scripts/window-check.sh build/release
scripts/install-check.sh build/release
scripts/mission-check.sh build/release
scripts/idle-check.sh build/release 2

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
# Software drawing on one thread: the leak check stops every thread at exit, and a swarm of rendering
# threads winding down under a busy machine can make it fail after a test has passed. The leak check does not
# follow the thread-local blocks that libraries make on demand: reading one at exit crashed it after a passed test.
LP_NUM_THREADS=0 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --preset sanitize
echo "All checks passed."
