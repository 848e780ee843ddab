#!/usr/bin/env bash
# Compares the game's window with a bare SDL2 + OpenGL 3 + Dear ImGui window,
# all in one run under a virtual X display (xvfb-run):
#
#   - start-up: from the launch to the first frame shown (LIEGE_EXIT_AFTER_FIRST_FRAME=1
#     makes both programs print the moment and end); the game also to the first
#     frame of its main screen (LIEGE_EXIT_AFTER_FIRST_FRAME=main);
#   - peak resident memory of those runs (/usr/bin/time), and of the game left
#     idle on its main screen;
#   - the CPU the idle main screen takes over IDLE_SECONDS (utime + stime from
#     /proc/PID/stat).
#
#   bench/window/startup_compare.sh [BUILD_DIR] [RUNS] [IDLE_SECONDS]
#
# BUILD_DIR is a build with the benchmarks (default build/release; the game
# directory is BUILD_DIR/../game when the build laid it out there, else
# BUILD_DIR/game). Targets: start-up at most 1.3 times the bare window's (to the
# first frame of the main screen at most twice), peak
# memory at most 1.2 times, idle CPU under 0.5 % of a core. The game runs on a
# scratch copy of the game directory.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build/release}"
runs="${2:-10}"
idle_seconds="${3:-10}"

if [[ -z "${LIEGE_COMPARE_INSIDE:-}" ]]; then
  for tool in xvfb-run /usr/bin/time; do
    command -v "$tool" > /dev/null || { echo "startup_compare: $tool is needed (apt-get install xvfb time)" >&2; exit 2; }
  done
  export LIEGE_COMPARE_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" bash "${BASH_SOURCE[0]}" "$build" "$runs" "$idle_seconds"
fi

bare="$build/bench/window/liege-bare-window"
game_dir="$build/game"
[[ -x "$game_dir/liege" ]] || game_dir="$build/../game"
if [[ ! -x "$bare" || ! -x "$game_dir/liege" ]]; then
  echo "startup_compare: build the benchmarks first (LIEGE_BENCH=ON): need $bare and $game_dir/liege" >&2
  exit 2
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/liege-compare.XXXXXX")"
idle_pid=""
cleanup() {
  [[ -n "$idle_pid" ]] && kill "$idle_pid" 2> /dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
cp -r "$game_dir" "$scratch/game"
game="$scratch/game/liege"
# The painted county is cached between starts; the comparison keeps its own cache,
# empty at first, so the very first start (which paints the county) is measured too.
export XDG_CACHE_HOME="$scratch/cache"

# Milliseconds from launch to the printed first frame, and the run's peak memory in kB.
measure() {
  local mode=$1
  shift
  local start end
  start=$(date +%s%N)
  LIEGE_EXIT_AFTER_FIRST_FRAME=$mode /usr/bin/time -f "%M" -o "$scratch/mem" "$@" > "$scratch/out" 2> "$scratch/err" || {
    echo "startup_compare: $* failed:" >&2
    cat "$scratch/err" >&2
    exit 1
  }
  end=$(awk '/^first-frame-ns/ { print $2 }' "$scratch/out")
  [[ -n "$end" ]] || { echo "startup_compare: $* printed no first frame" >&2; cat "$scratch/err" >&2; exit 1; }
  echo "$(((end - start) / 1000)) $(cat "$scratch/mem")"
}

# The very first start paints the county and keeps it; later starts read it back.
cold=$(measure main "$game" --game-dir "$scratch/game")
# One warm-up of each, so that the file cache is the same for both.
measure 1 "$bare" > /dev/null
measure 1 "$game" --game-dir "$scratch/game" > /dev/null

: > "$scratch/bare" ; : > "$scratch/first" ; : > "$scratch/main"
for ((i = 0; i < runs; i++)); do
  measure 1 "$bare" >> "$scratch/bare"
  measure 1 "$game" --game-dir "$scratch/game" >> "$scratch/first"
  measure main "$game" --game-dir "$scratch/game" >> "$scratch/main"
done

# Median of a column.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_ms=$(awk '{ print $1 / 1000 }' "$scratch/bare" | median)
first_ms=$(awk '{ print $1 / 1000 }' "$scratch/first" | median)
main_ms=$(awk '{ print $1 / 1000 }' "$scratch/main" | median)
bare_kb=$(awk '{ print $2 }' "$scratch/bare" | sort -n | tail -1)
first_kb=$(awk '{ print $2 }' "$scratch/first" | sort -n | tail -1)
main_kb=$(awk '{ print $2 }' "$scratch/main" | sort -n | tail -1)

# The game left alone on its main screen.
"$game" --game-dir "$scratch/game" > /dev/null 2> "$scratch/idle_err" &
idle_pid=$!
sleep 4  # start-up and the county's painting
ticks() { awk '{ print $14 + $15 }' "/proc/$idle_pid/stat"; }
t0=$(ticks)
sleep "$idle_seconds"
t1=$(ticks)
hz=$(getconf CLK_TCK)
idle_rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$idle_pid/status")
idle_hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$idle_pid/status")
kill "$idle_pid"
wait "$idle_pid" 2> /dev/null || true
idle_pid=""

awk -v bare="$bare_ms" -v cold_ms="$(awk '{ print $1 / 1000 }' <<< "$cold")" -v cold_kb="$(awk '{ print $2 }' <<< "$cold")" -v first="$first_ms" -v main="$main_ms" -v bkb="$bare_kb" -v fkb="$first_kb" -v mkb="$main_kb" \
    -v rss="$idle_rss" -v hwm="$idle_hwm" -v t="$((t1 - t0))" -v hz="$hz" -v secs="$idle_seconds" -v runs="$runs" '
  function verdict(ok) { return ok ? "met" : "NOT met" }
  BEGIN {
    printf "start-up to the first frame (median of %d): bare window %.0f ms, liege %.0f ms: %.2fx; target <= 1.3x: %s\n",
           runs, bare, first, first / bare, verdict(first <= 1.3 * bare)
    printf "liege to the first frame of its main screen: %.0f ms: %.2fx the bare window; target <= 2x: %s (the very first start, painting the county: %.0f ms, peak %.1f MB)\n",
           main, main / bare, verdict(main <= 2 * bare), cold_ms, cold_kb / 1024
    printf "peak memory to the first frame: bare window %.1f MB, liege %.1f MB: %.2fx; target <= 1.2x: %s\n",
           bkb / 1024, fkb / 1024, fkb / bkb, verdict(fkb <= 1.2 * bkb)
    printf "peak memory to the main screen: liege %.1f MB: %.2fx the bare window\n", mkb / 1024, mkb / bkb
    printf "liege idle on its main screen: resident %.1f MB (peak %.1f MB: %.2fx the bare window)\n",
           rss / 1024, hwm / 1024, hwm / bkb
    cpu = 100 * t / hz / secs
    printf "idle CPU of the main screen over %d s: %.2f %% of a core; target < 0.5 %%: %s\n", secs, cpu, verdict(cpu < 0.5)
  }'
