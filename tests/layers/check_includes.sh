#!/usr/bin/env bash
# The layers point one way: a file of src/ includes only its own folder and the
# layers below it, so no two folders include each other. The build already
# refuses a header it cannot see; this names every wrong arrow at once.
set -euo pipefail
src=$1
rank() {
  case $1 in
    ui | audio) echo 0 ;;
    core) echo 1 ;;
    economy | art | battle | frontend) echo 2 ;;
    war) echo 3 ;;
    rivals | levelflow) echo 4 ;;
    turn) echo 5 ;;
    screens) echo 6 ;;
    platform) echo 7 ;;
    app) echo 8 ;;
    *) echo 99 ;;
  esac
}
bad=0
while IFS= read -r file; do
  from=${file#"$src"/}
  from=${from%%/*}
  while IFS= read -r included; do
    to=${included%%/*}
    [ "$to" = "$from" ] && continue
    if [ "$(rank "$to")" -ge "$(rank "$from")" ]; then
      echo "${file#"$src"/} includes $included: $from may not use $to" >&2
      bad=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.hpp')
exit $bad
