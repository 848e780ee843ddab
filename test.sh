#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test: the release
# build, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short run of each fuzzer.
#   ./test.sh            warnings are reported
#   ./test.sh --werror   warnings stop the build (as in CI)
set -euo pipefail
cd "$(dirname "$0")"
werror=OFF
for arg in "$@"; do
  case "$arg" in
    --werror) werror=ON ;;
    *) echo "usage: ./test.sh [--werror]" >&2; exit 2 ;;
  esac
done
source tools/setup.sh
liege_install "${LIEGE_PACKAGES[@]}" "${LIEGE_TEST_PACKAGES[@]}"

echo "== release build and tests"
liege_build release -DLIEGE_WERROR=$werror -DLIEGE_TESTS=ON -DLIEGE_BENCH=ON
ctest --preset release -j2

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
liege_build asan -DLIEGE_WERROR=$werror
ctest --preset asan -j2

echo "== fuzzers"
LIEGE_WERROR=$werror bash tests/fuzz/run.sh 10

echo "All tests passed."
