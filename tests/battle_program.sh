#!/usr/bin/env bash
# The battle program as the level starts it, on a scratch game directory: it
# reads the set-up, writes the result and only then the status 2; a damaged
# set-up gets a one-line reason, no result, a failing exit and an untouched status.
set -euo pipefail
battle=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "battle program: $*" >&2
  exit 1
}

# A set-up of two armies: the player's full block and a reduced enemy block.
integer() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
setup() {
  local map='\level7\field2.cbf'
  printf "\\x$(printf %02x ${#map})%s" "$map"
  integer 505; integer 0
  printf '\x00\x00\x00\x01\x02\x01\x01\x50\x50\x01\x01\x00'  # science .. variant
  printf '\x02'                                              # two armies
  printf '\x0bIst Crusade\x00\xff\x00\x00\x00'; integer 30; printf '\x00'
  for n in 60 0 50 31 0 0 0 0 0 0 0 0 0 0; do integer "$n"; done
  printf '\x0aEnemy army\xff\x00\x00\x00\x01'; integer 25; printf '\x01'
  for n in 60 0 90 20 0 0 0 0 0 0 0; do integer "$n"; done
}
setup > "$work/Fight_in.qz"
printf '1\r\n' > "$work/fight_status.qz"

# Resolved at once, and the same again from the same set-up.
"$battle" --headless --game-dir "$work" || fail "a sound set-up ended with $?"
[ "$(od -An -c "$work/fight_status.qz" | tr -d ' ')" = '2\r\n' ] || fail "the status is not 2"
# Army count, won, two dead counts, then 1 + 28 and 1 + 22 bytes.
[ "$(stat -c %s "$work/Fight_out.qz")" = 59 ] || fail "the result is not two armies long"
cp "$work/Fight_out.qz" "$work/first"
printf '1\r\n' > "$work/fight_status.qz"
# Without a display the program resolves the battle as well, window or not.
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$battle") || fail "no display: ended with $?"
cmp -s "$work/first" "$work/Fight_out.qz" || fail "the same set-up gave another result"
ls "$work" | grep -q '^\.liege-tmp' && fail "a temporary file was left behind"

# The battle screen in a hidden window, when the window module is built: a
# screenshot of the battle (this set-up asks for the outcome alone) and leaves the level's files alone.
# The graphics driver keeps memory to the end, which a leak check would report.
if [ -e "$(dirname "$battle")/liege-window.so" ]; then
  shot_env=(SDL_VIDEODRIVER=offscreen "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
  printf 'tick 2\n' > "$work/script"
  rm "$work/Fight_out.qz"
  printf '1\r\n' > "$work/fight_status.qz"
  env "${shot_env[@]}" "$battle" --game-dir "$work" --screenshot "$work/shot.png" --script "$work/script" \
    || fail "the screenshot ended with $?"
  [ "$(head -c 4 "$work/shot.png" | od -An -c | tr -d ' ')" = '211PNG' ] || fail "the screenshot is no PNG"
  [ ! -e "$work/Fight_out.qz" ] || fail "a screenshot wrote a result"
  printf 'click NoSuchBtn\n' > "$work/script"
  if env "${shot_env[@]}" "$battle" --game-dir "$work" --screenshot "$work/shot.png" --script "$work/script" \
    2> /dev/null; then fail "a script clicking nothing was taken"; fi
fi

# A set-up cut short by one byte.
setup | head -c -1 > "$work/Fight_in.qz"
rm -f "$work/Fight_out.qz"
printf '1\r\n' > "$work/fight_status.qz"
if "$battle" --headless --game-dir "$work" 2> "$work/stderr"; then fail "a damaged set-up was fought"; fi
[ "$(wc -l < "$work/stderr")" = 1 ] || fail "the reason is not one line: $(cat "$work/stderr")"
grep -q 'Fight_in.qz, byte offset [0-9]*' "$work/stderr" || fail "the reason names no file and offset: $(cat "$work/stderr")"
[ ! -e "$work/Fight_out.qz" ] || fail "a damaged set-up left a result"
[ "$(od -An -c "$work/fight_status.qz" | tr -d ' ')" = '1\r\n' ] || fail "a damaged set-up touched the status"

# No set-up at all.
rm "$work/Fight_in.qz"
if "$battle" --headless --game-dir "$work" 2> "$work/stderr"; then fail "a missing set-up was fought"; fi
grep -q 'Fight_in.qz' "$work/stderr" || fail "the missing file is not named"
echo "battle program: ok"
