#!/usr/bin/env bash
# A save cut short by a kill: the console game saves over and over and is killed
# (SIGKILL, no chance to tidy up) at a random moment, ROUNDS times. After each
# kill the game is started again; its start-up removes what the kill left, so no
# temporary file may remain, and the last save that landed must still load.
#
#   tests/save_kill_loop.sh build/release/liege build/game [ROUNDS]
set -euo pipefail
liege=$1 template=$2 rounds=${3:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$template/localizations" "$template"/*.qz "$template/county.json" "$work"/
mkdir -p "$work/Save Game"

# Saves with ever other gold, so that each save differs from the one before.
saving() {
  printf 'click TipsFrm.CloseBtn\n'
  while :; do printf 'set Gold %d\nsave Loop\n' $((RANDOM % 30000)); done
}
leftovers() { find "$work" -maxdepth 2 -name '.liege-tmp-*' | wc -l; }

landed=0 interrupted=0
for ((round = 1; round <= rounds; round++)); do
  saving | "$liege" --console --game-dir "$work" --seed "$round" > /dev/null 2>&1 &
  pid=$!
  sleep "0.$((RANDOM % 30 + 10))"
  kill -KILL "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  left=$(leftovers)
  interrupted=$((interrupted + left))
  [ -f "$work/Save Game/Loop.s7_" ] && landed=1

  out=$(printf 'click TipsFrm.CloseBtn\nload Loop\nquit\n' | "$liege" --console --game-dir "$work" --seed 1 2>&1)
  if [ "$(leftovers)" -ne 0 ]; then
    echo "round $round: a temporary file is left after the start-up:" >&2
    find "$work" -maxdepth 2 -name '.liege-tmp-*' >&2
    exit 1
  fi
  if [ "$left" -gt 0 ] && ! grep -q '"event":"warning","message":"removed [0-9]* unfinished file' <<< "$out"; then
    echo "round $round: the start-up did not report the $left unfinished file(s) it removed" >&2
    exit 1
  fi
  if [ "$landed" -eq 1 ]; then
    size=$(stat -c %s "$work/Save Game/Loop.s7_")
    if [ "$size" -ne 792 ] || ! grep -q '^{"cmd":"load Loop","ok":true' <<< "$out"; then
      echo "round $round: the last save ($size bytes) does not load:" >&2
      echo "$out" >&2
      exit 1
    fi
  fi
done
[ "$landed" -eq 1 ] || { echo "no save landed in $rounds rounds" >&2; exit 1; }
echo "$rounds kills; $interrupted unfinished file(s) removed at start-up; the last save always loaded"
