#!/usr/bin/env bash
# The same seed gives the same game; another seed gives other start stores.
set -euo pipefail
liege=$1 template=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  local dir="$work/$1"
  mkdir -p "$dir/Save Game"
  cp -r "$template/localizations" "$template"/*.qz "$template/county.json" "$dir"/
  printf 'state\nquit\n' | "$liege" --console --game-dir "$dir" --seed "$2" > "$dir/out"
  grep "^{\"cmd\":\"state\"" "$dir/out"
}
a=$(run a 5) b=$(run b 5) c=$(run c 6)
[ "$a" = "$b" ] || { echo "two games with seed 5 differ" >&2; exit 1; }
[ "$a" != "$c" ] || { echo "seeds 5 and 6 gave the same game" >&2; exit 1; }
gold() { sed -n 's/.*"Gold":\([0-9]*\),"Wood".*/\1/p' <<<"$1"; }
[ "$(gold "$a")" != "$(gold "$c")" ] || { echo "seeds 5 and 6 gave the same gold" >&2; exit 1; }
