#!/usr/bin/env bash
# The front-end programs in a hidden window, one screenshot each, looked at:
# the gilded name on the dusk sky of the title card, the options page's
# parchment over the county, the morning scene over the introduction, the
# closing card on the night sky.
#
#   frontend_shots.sh GAME_DIR PNG_CHECK
#
# Without a display SDL's offscreen driver is used; where no OpenGL context can
# be made at all the test is skipped (exit 77).
set -uo pipefail
game_dir=$1 png_check=$2
scratch="$(mktemp -d "${TMPDIR:-/tmp}/liege-frontend-shot.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cp -r "$game_dir" "$scratch/game"
g=$scratch/game
printf '14\r\n' > "$g/levelinfo.qz"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"

# shot PROGRAM SCRIPT-LINES CHECKS...
shot() {
  local program=$1 lines=$2
  shift 2
  printf '%s\n' "$lines" > "$scratch/script.txt"
  if ! "$g/$program" --game-dir "$g" --screenshot "$scratch/$program.png" --script "$scratch/script.txt" \
      > "$scratch/out" 2> "$scratch/err"; then
    if grep -q -e "no OpenGL" -e "no display" -e "no window can be opened" "$scratch/err"; then
      echo "SKIP: no OpenGL context can be made here:"
      cat "$scratch/err"
      exit 77
    fi
    echo "$program failed:"
    cat "$scratch/err"
    exit 1
  fi
  "$png_check" "$scratch/$program.png" 1280 960 500 "$@" || exit 1
}

# The stem of the I against the sky beside the name.
shot splash.qz '# the card as it first shows' 462 100 30 100 0.55 0.9  1000 80 200 100 0.15 0.5
shot menudata.qz 'options' 300 380 420 460 0.65 1.0  0 0 1280 40 0.1 0.45
shot introdata.qz '# the chapter and the introduction' 80 60 500 160 0.65 0.95  100 660 1000 120 0.65 0.95
shot outrodata.qz '# the closing words' 0 0 1280 150 0.0 0.25  140 300 500 150 0.6 0.95
