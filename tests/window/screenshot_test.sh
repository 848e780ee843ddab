#!/usr/bin/env bash
# Takes a screenshot with the game's window front end and checks the picture.
#
#   screenshot_test.sh PROGRAM GAME_DIR PNG_CHECK SCRIPT [CHECK ARGUMENTS...]
#
# LIEGE_SHOT_ARGS (words) go to PROGRAM as well.
# PROGRAM runs with --screenshot on a fresh copy of GAME_DIR (the player's saves
# and settings there are never touched), reading SCRIPT. Without a display the
# test uses SDL's offscreen driver; where no OpenGL context can be made at all the
# test is skipped (exit 77). The check arguments go to PNG_CHECK after the file.
set -uo pipefail

program=$1 game_dir=$2 png_check=$3 script=$4
shift 4

scratch="$(mktemp -d "${TMPDIR:-/tmp}/liege-shot.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cp -r "$game_dir" "$scratch/game"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
# The painted county is kept in a cache folder; the test keeps its own.
export XDG_CACHE_HOME="$scratch/cache"

# shellcheck disable=SC2086
"$program" --game-dir "$scratch/game" --seed 7 --screenshot "$scratch/shot.png" --script "$script" ${LIEGE_SHOT_ARGS:-} \
  > "$scratch/out" 2> "$scratch/err"
status=$?
if grep -q -e "no OpenGL" -e "no display for the screenshot" -e "no window can be opened" "$scratch/err"; then
  echo "SKIP: no OpenGL context can be made here:"
  cat "$scratch/err"
  exit 77
fi
if [[ $status -ne 0 ]]; then
  echo "the program failed ($status):"
  cat "$scratch/err" "$scratch/out"
  exit 1
fi
if [[ ! -s "$scratch/shot.png" ]]; then
  echo "no screenshot was written"
  cat "$scratch/err"
  exit 1
fi
if grep -q '"error"' "$scratch/out"; then
  echo "a command of the script failed:"
  grep '"error"' "$scratch/out"
  exit 1
fi
"$png_check" "$scratch/shot.png" "$@"
status=$?
if [[ $status -ne 0 && -n "${LIEGE_KEEP_SHOTS:-}" ]]; then cp "$scratch/shot.png" "$LIEGE_KEEP_SHOTS"; fi
exit $status
