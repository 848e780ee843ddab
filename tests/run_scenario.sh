#!/usr/bin/env bash
# Runs one console scenario: the commands of SCRIPT on a fresh copy of the game
# directory, compared line by line with SCRIPT's expected output (the same name
# ending in .expected). The seed is taken from a "#! seed N" first line.
set -euo pipefail
liege=$1 template=$2 script=$3
expected=${script%.txt}.expected
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$template/localizations" "$template"/*.qz "$template/county.json" "$work"/
mkdir -p "$work/Save Game"
seed=$(sed -n '1s/^#! seed \([0-9]*\).*/\1/p' "$script")
"$liege" --console --game-dir "$work" --seed "${seed:-1}" --script "$script" > "$work/actual" 2>&1 < /dev/null || true
if ! diff -u "$expected" "$work/actual"; then
  echo "scenario $(basename "$script") differs from its expected output" >&2
  exit 1
fi
