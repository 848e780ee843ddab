#!/usr/bin/env bash
# The level against stand-in battle programs: each writes a chosen result (or
# none) and the level must take it as the hand-over says. A result comes back
# through the results screen; a program that ends without a result, and one
# whose result cannot be a battle, leave the county as it was with a word of
# it, and the battle files gone.
set -euo pipefail
liege=$1 template=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first army (60 archers, 50 macemen, 31 swordsmen) meets the outlaws at 18.
march='click TipsFrm.CloseBtn
set ArmyState[0] 17
set ArmyMoves[0] 3
rclick Camp1Frm.ArmyCamp1Img
click Camp1Frm.WalkTo18
click MsgFrm.OkAniBtn
wait
forms
click ResultsFrm.OkAniBtn
get ArmySize
get Outlaw1Present
get Moral
form Camp1Frm.Helper'

# play NAME BODY: lays out a game with a stand-in battle program and plays the march.
play() {
  local dir="$work/$1"
  mkdir -p "$dir/Save Game"
  cp -r "$template/localizations" "$template"/*.qz "$template/county.json" "$dir"/
  printf '#!/usr/bin/env bash\ndir="$2"\n%s\n' "$2" > "$dir/battledata.qz"
  chmod +x "$dir/battledata.qz"
  printf '%s\n' "$march" > "$dir/script.txt"
  "$liege" --console --game-dir "$dir" --seed 7 --script "$dir/script.txt" > "$dir/out" 2>&1 || true
  for file in Fight_in.qz Fight_out.qz; do
    if [ -e "$dir/$file" ]; then echo "$1: $file was left behind" >&2; exit 1; fi
  done
}
expect() {  # expect NAME TEXT
  if ! grep -qF -- "$2" "$work/$1/out"; then
    echo "$1: expected $2 in:" >&2
    cat "$work/$1/out" >&2
    exit 1
  fi
}

# A victory with every archer back and the macemen and swordsmen lost: 60 left.
counts() { printf "\\\\x%02x\\\\x00" "$@"; }
won="printf '\\x02\\x00\\x01\\x51\\x00\\x64\\x00\\x00$(counts 60 0 0 0 0 0 0 0 0 0 0 0 0 0)\\x00$(counts 0 0 0 0 0 0 0 0 0 0 0 0 0 0)' > \"\$dir/Fight_out.qz\"; printf '2\\r\\n' > \"\$dir/fight_status.qz\""
play victory "$won"
expect victory '"forms":["Camp1Frm","ResultsFrm"]'
expect victory '"ArmySize":[60,0,0]'
expect victory '"Outlaw1Present":0'
expect victory '"Moral":40.0'

# No result: the program ends and the county is as it was.
play silent 'exit 3'
expect silent '"ArmySize":[141,0,0]'
expect silent '"Outlaw1Present":1'
expect silent '"Moral":25.0'
expect silent 'The battle could not be fought'

# A damaged result: one army block cut short, yet a status of 2.
play damaged "printf '\\x01\\x00\\x01\\x05\\x00' > \"\$dir/Fight_out.qz\"; printf '2\\r\\n' > \"\$dir/fight_status.qz\""
expect damaged '"ArmySize":[141,0,0]'
expect damaged '"Moral":25.0'
expect damaged 'The battle could not be fought'

# Five armies reported: refused the same way.
play five "printf '\\x05\\x00\\x01\\x05\\x00\\x05\\x00' > \"\$dir/Fight_out.qz\"; printf '2\\r\\n' > \"\$dir/fight_status.qz\""
expect five 'The battle could not be fought'
echo "stand-in battle programs: all taken as the hand-over says"
