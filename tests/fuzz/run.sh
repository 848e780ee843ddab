#!/usr/bin/env bash
# Builds the fuzz targets (the `fuzz` preset, clang) and runs each of them for
# SECONDS (default 10) on a writable copy of its corpus.
#
#   tests/fuzz/run.sh [SECONDS]
#
# The corpus of a target is what tests/fuzz/corpus/<target>/ holds (seeds and
# every input that once broke a reader) plus the seeds the build writes into
# build/fuzz/seeds/<target>/. It is copied into build/fuzz/corpus-work/<target>/,
# where libFuzzer adds what it finds, so later runs start further on. Every
# committed input runs first, so an old fault that comes back fails at once.
#
# Fails if any target finds a crash, a leak, undefined behaviour, a hang or a
# broken promise of a reader; the input is kept in build/fuzz/artifacts/ and the
# target's log in build/fuzz/logs/. To replay one input:
#   build/fuzz/tests/fuzz/<target> build/fuzz/artifacts/<target>-crash-...
set -euo pipefail

seconds="${1:-10}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "usage: tests/fuzz/run.sh [SECONDS]" >&2
  exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
build="$root/build/fuzz"

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz

mkdir -p "$build/artifacts" "$build/logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
for target in fuzz_loc fuzz_save fuzz_settings fuzz_handover fuzz_play fuzz_battle_setup fuzz_battle_result; do
  work="$build/corpus-work/$target"
  mkdir -p "$work"
  for source in "$root/tests/fuzz/corpus/$target" "$build/seeds/$target"; do
    [[ -d "$source" ]] || continue
    find "$source" -maxdepth 1 -type f -exec cp -f {} "$work/" \;
  done

  log="$build/logs/$target.log"
  echo "fuzz: $target for ${seconds}s (corpus: $(find "$work" -type f | wc -l) inputs)"
  if "$build/tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 "$work" > "$log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$log" | sed "s/^stat::number_of_executed_units: */  runs: /" || true
  else
    echo "fuzz: $target FAILED (log: $log)" >&2
    grep -E 'broken promise|byte offset|ERROR:|SUMMARY:|Test unit written' "$log" | head -n 20 >&2 || tail -n 30 "$log" >&2
    failed+=("$target")
  fi
done

if ((${#failed[@]} > 0)); then
  echo "fuzz: failed: ${failed[*]}; the inputs are in $build/artifacts/" >&2
  exit 1
fi
echo "fuzz: all targets ran ${seconds}s without a fault"
