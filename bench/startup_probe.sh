#!/usr/bin/env bash
# Times the console driver from its start to its first answer: `liege --console`
# is fed `state` then `quit`, so each run is the whole start-up (settings, texts,
# the new level and its first save), one answer and the exit. Reports the mean
# wall time and the peak resident memory against the targets of 50 ms and 10 MB.
#
#   bench/startup_probe.sh [GAME_DIR] [RUNS]
#
# GAME_DIR is a built game directory (default build/game, laid out by the release
# preset); RUNS defaults to 20. The runs use a scratch copy of the game directory
# with an empty save folder, so the saves and settings there are never touched.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game_dir="${1:-$root/build/game}"
runs="${2:-20}"
warmups=2
target_ms=50
target_mb=10

if [[ ! -x "$game_dir/liege" ]]; then
  echo "startup_probe: no liege program in $game_dir (build it: cmake --preset release && cmake --build --preset release)" >&2
  exit 2
fi
if [[ ! -x /usr/bin/time ]]; then
  echo "startup_probe: /usr/bin/time is needed for the peak memory (apt-get install time)" >&2
  exit 2
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/liege-probe.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
game="$scratch/game"
cp -r "$game_dir" "$game"
rm -rf "$game/Save Game"
mkdir "$game/Save Game"
printf 'state\nquit\n' > "$scratch/commands"

# One run, checked: the first answer must be the state.
"$game/liege" --console < "$scratch/commands" > "$scratch/answer"
if ! grep -q '^{"cmd":"state","state":' "$scratch/answer"; then
  echo "startup_probe: liege did not answer the state command:" >&2
  head -c 2000 "$scratch/answer" >&2
  exit 1
fi

for ((i = 0; i < warmups; i++)); do "$game/liege" --console < "$scratch/commands" > /dev/null; done

# Wall time from the nanosecond clock around the bare program (the 10 ms steps of
# /usr/bin/time are too coarse for this); peak memory from /usr/bin/time on a
# second run of the same.
: > "$scratch/wall"
: > "$scratch/rss"
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$game/liege" --console < "$scratch/commands" > /dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000)) >> "$scratch/wall"
  /usr/bin/time -f "%e %M" -o "$scratch/time" "$game/liege" --console < "$scratch/commands" > /dev/null
  awk '{ print $2 }' "$scratch/time" >> "$scratch/rss"
done

awk -v runs="$runs" -v target="$target_ms" '
  { sum += $1; if (NR == 1 || $1 < min) min = $1; if ($1 > max) max = $1 }
  END {
    mean = sum / NR / 1000
    printf "start-up to first answer: mean %.1f ms (min %.1f, max %.1f) over %d runs; target < %d ms: %s\n",
           mean, min / 1000, max / 1000, runs, target, mean < target ? "met" : "NOT met"
  }' "$scratch/wall"
awk -v target="$target_mb" '
  { sum += $1; if ($1 > max) max = $1 }
  END {
    printf "peak resident memory: max %.1f MB (mean %.1f MB); target < %d MB: %s\n",
           max / 1024, sum / NR / 1024, target, max / 1024 < target ? "met" : "NOT met"
  }' "$scratch/rss"
