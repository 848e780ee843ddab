#!/usr/bin/env bash
# Writes the expected output of every console scenario anew from the built game
# (build/game by default). Read the diff before committing it: a change there is
# a change of the game's rules or answers.
set -euo pipefail
cd "$(dirname "$0")"
game=${1:-../build/game}
for script in scenarios/*.txt; do
  work=$(mktemp -d)
  cp -r "$game/localizations" "$game"/*.qz "$game/county.json" "$work"/
  mkdir -p "$work/Save Game"
  seed=$(sed -n '1s/^#! seed \([0-9]*\).*/\1/p' "$script")
  "$game/liege" --console --game-dir "$work" --seed "${seed:-1}" --script "$script" > "${script%.txt}.expected" 2>&1 || true
  rm -rf "$work"
done
git diff --stat -- scenarios
