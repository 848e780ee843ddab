#!/usr/bin/env bash
# The front-end programs on scratch copies of the game directory, without a
# window: each role shows its screen as JSON, takes its choice, writes the
# game's files and starts the next program, here a stand-in that notes how it
# was started.
set -euo pipefail
template=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

# lay NAME STAND-IN...: a copy of the game directory where the named programs
# are stand-ins writing their arguments to started-NAME.
lay() {
  local dir="$work/$1"
  shift
  mkdir -p "$dir/Save Game"
  cp -r "$template/localizations" "$template"/*.qz "$dir"/
  for fake in "$@"; do
    printf '#!/usr/bin/env bash\necho "$*" > "%s/started-%s"\n' "$dir" "$fake" > "$dir/$fake"
    chmod +x "$dir/$fake"
  done
}
# started DIR PROGRAM ARGS: the stand-in was started, with these arguments.
started() {
  for _ in $(seq 100); do [ -s "$1/started-$2" ] && break; sleep 0.05; done
  [ -s "$1/started-$2" ] || fail "$2 was not started in $1"
  [ "$(cat "$1/started-$2")" = "$3" ] || fail "$2 was started with \"$(cat "$1/started-$2")\", not \"$3\""
}
has() { grep -qF -- "$2" "$1" || { echo "expected $2 in $1:" >&2; cat "$1" >&2; exit 1; }; }
number() { [ "$(tr -d '\r\n' < "$1")" = "$2" ] || fail "$1 holds \"$(cat "$1")\", not $2"; }

# A new game on difficulty 3: the difficulty, no load screen, the new campaign's
# level, and the introduction started.
lay new introdata.qz
d=$work/new
rm "$d/levelinfo.qz"
printf '1\r\n' > "$d/LGame.qz"
"$d/menudata.qz" --headless --game-dir "$d" --choose "new 3" > "$d/out"
has "$d/out" '{"items":["new 1","new 2","new 3","load","options","quit"],"screen":"menu"}'
has "$d/out" '{"start":"introdata.qz"}'
number "$d/Options.qz" 3
number "$d/LGame.qz" 0
number "$d/levelinfo.qz" 7
started "$d" introdata.qz "--game-dir $d --headless"

# Load game, chosen on the standard input: the level opens its load screen.
lay load liege
d=$work/load
echo load | "$d/menudata.qz" --headless --game-dir "$d" > "$d/out"
number "$d/LGame.qz" 1
started "$d" liege "--game-dir $d --console"

# The options: a tick and a volume, stored in the in-game options file; then
# quit, which starts nothing.
lay options
d=$work/options
before=$(od -An -tx1 "$d/Advanced.qz")
printf 'options\ntick MusicOption 0\nclick SoundUpBtn\nok\nquit\n' | "$d/menudata.qz" --headless --game-dir "$d" > "$d/out"
has "$d/out" '"screen":"options"'
! grep -q '"start"' "$d/out" || fail "quit started a program"
after=$(od -An -tx1 "$d/Advanced.qz")
[ "$before" != "$after" ] || fail "the options were not stored"
# The music option is the eighth flag of the record: 0 now.
[ "$(od -An -tx1 -j14 -N2 "$d/Advanced.qz" | tr -d ' ')" = "0000" ] || fail "the music is still on: $after"

# The introduction of the level in levelinfo.qz, then the level.
lay intro liege
d=$work/intro
printf '8\r\n' > "$d/levelinfo.qz"
"$d/introdata.qz" --headless --game-dir "$d" --choose begin > "$d/out"
has "$d/out" '"chapter":"Chapter Two: Banners in the East","items":["begin"],"level":8,"screen":"introduction"'
has "$d/out" '{"start":"liege"}'
started "$d" liege "--game-dir $d --console"

# A damaged levelinfo.qz counts as level 7, and says so.
lay damaged liege
d=$work/damaged
printf 'level seven' > "$d/levelinfo.qz"
"$d/introdata.qz" --headless --game-dir "$d" --choose begin > "$d/out" 2> "$d/err"
has "$d/out" '"level":7'
has "$d/err" 'levelinfo.qz'

# The closing words of the chapter just won (levelinfo.qz holds the next
# level), then back to the title menu.
lay outro menudata.qz
d=$work/outro
printf '14\r\n' > "$d/levelinfo.qz"
"$d/outrodata.qz" --headless --game-dir "$d" --choose continue > "$d/out"
has "$d/out" '"chapter":"Chapter Two: Banners in the East"'
has "$d/out" '"text":"The eastern lords have bent the knee'
started "$d" menudata.qz "--game-dir $d --headless"

# The splash, then the title menu it was asked to start.
lay splash menudata.qz
d=$work/splash
"$d/splash.qz" --headless --game-dir "$d" --then menudata.qz > "$d/out"
has "$d/out" '"screen":"splash"'
has "$d/out" '"title":"Liege"'
started "$d" menudata.qz "--game-dir $d --headless"

# The role may also be named on the command line, whatever the file's name.
lay role liege
d=$work/role
cp "$d/menudata.qz" "$d/liege-frontend"
"$d/liege-frontend" --role intro --headless --game-dir "$d" --choose begin > "$d/out"
has "$d/out" '"screen":"introduction"'

# A next program that is missing: a word and a failure, not silence.
lay missing
d=$work/missing
rm "$d/introdata.qz"
if "$d/menudata.qz" --headless --game-dir "$d" --choose "new 1" > "$d/out" 2> "$d/err"; then
  fail "a missing introduction went unnoticed"
fi
has "$d/err" 'introdata.qz cannot be started'

# No texts: a word and a failure before any screen.
lay notexts
d=$work/notexts
rm -r "$d/localizations"
if "$d/menudata.qz" --headless --game-dir "$d" < /dev/null > "$d/out" 2> "$d/err"; then fail "no texts went unnoticed"; fi
has "$d/err" "texts cannot be read"
echo "front-end programs: every role writes its files and starts the next"
