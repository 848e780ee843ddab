#!/usr/bin/env bash
# Installs the game into a scratch prefix, as a player or a packager would, and
# plays it there as a fresh user: the installed "liege" command starts, the
# player's game directory is made under $XDG_DATA_HOME/liege with its first
# save, nothing is written into the installed tree, and a second start finds
# the save. Also checks the desktop entry and the man page where the tools to
# check them are installed.
#
#   tests/install_check.sh BUILD_DIR
set -euo pipefail

build="$(cd "$1" && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/liege-install.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"

fail() { echo "install_check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$scratch/install.log" || { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
for f in bin/liege lib/liege/liege lib/liege/battledata.qz lib/liege/splash.qz lib/liege/liege-installed \
         share/liege/county.json share/liege/localizations/campaign.loc share/liege/Options.qz \
         share/applications/liege.desktop share/icons/hicolor/48x48/apps/liege.png share/doc/liege/LICENSE; do
  [[ -e "$prefix/$f" ]] || { ls -R "$prefix" >&2; fail "$f was not installed"; }
done

# A picture of the installed tree: every file with its size and time.
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
snapshot > "$scratch/before"

export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY
player="$XDG_DATA_HOME/liege"

printf 'click TipsFrm.CloseBtn\nsave Mine\nquit\n' | "$prefix/bin/liege" --console --seed 5 > "$scratch/first.out" 2> "$scratch/first.err" ||
  { cat "$scratch/first.out" "$scratch/first.err" >&2; fail "the installed game did not run"; }
[[ -f "$player/Save Game/FirstSave.s7_" ]] || { ls -R "$XDG_DATA_HOME" >&2; fail "no first save in $player/Save Game"; }
[[ -f "$player/Save Game/Mine.s7_" ]] || fail "the save asked for is not in $player/Save Game"
for f in Options.qz Optim.qz Advanced.qz levelinfo.qz LGame.qz; do
  [[ -f "$player/$f" ]] || fail "$f was not seeded into $player"
done
[[ ! -e "$player/county.json" && ! -e "$player/localizations" ]] || fail "the installed data was copied into $player"

snapshot > "$scratch/after"
diff "$scratch/before" "$scratch/after" > /dev/null || { diff "$scratch/before" "$scratch/after" >&2; fail "the game wrote into the installed tree"; }

printf 'click TipsFrm.CloseBtn\nload Mine\nquit\n' | "$prefix/bin/liege" --console > "$scratch/second.out" 2>&1 ||
  { cat "$scratch/second.out" >&2; fail "the second start failed"; }
grep -q '"cmd":"load Mine"' "$scratch/second.out" && ! grep '"cmd":"load Mine"' "$scratch/second.out" | grep -q '"error"' ||
  { cat "$scratch/second.out" >&2; fail "the second start did not find the save"; }

# The installed command as a player without a display meets it: the title card,
# the title menu, the introduction and the level, one after another, each
# taking its own choices from the same input.
# Each program starts the next and ends: reading the output through a pipe
# waits for the last of them.
printf 'new 2\nbegin\nclick TipsFrm.CloseBtn\nget Turn\nquit\n' | "$prefix/bin/liege" 2>&1 | cat > "$scratch/chain.out"
grep -q '"screen":"menu"' "$scratch/chain.out" && grep -q '"cmd":"get Turn","Turn":1' "$scratch/chain.out" ||
  { cat "$scratch/chain.out" >&2; fail "the choices did not reach the title menu and the level in turn"; }

snapshot > "$scratch/after"
diff "$scratch/before" "$scratch/after" > /dev/null || { diff "$scratch/before" "$scratch/after" >&2; fail "the title menu or the level wrote into the installed tree"; }

if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/liege.desktop" || fail "the desktop entry is not valid"
else
  echo "install_check: desktop-file-validate is not installed; the desktop entry was not checked" >&2
fi
if [[ -f "$prefix/share/man/man6/liege.6" ]] && command -v man > /dev/null; then
  MANWIDTH=80 man -l "$prefix/share/man/man6/liege.6" > "$scratch/man.txt" 2> "$scratch/man.err" || fail "man -l cannot render the man page"
  grep -q "liege" "$scratch/man.txt" || fail "the man page renders empty"
fi
echo "install_check: installed, played as a fresh user, nothing written into $prefix"
