#!/usr/bin/env bash
# Installs what is missing, builds the game, lays out its directory in
# build/game and starts it as a player meets it: the title card, then the
# title menu. With arguments the level itself starts directly, e.g.
#   ./play.sh --console
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
liege_install "${LIEGE_PACKAGES[@]}"
liege_build release -DLIEGE_BENCH=OFF -DLIEGE_TESTS=OFF
if [ $# -gt 0 ]; then exec build/game/liege "$@"; fi
exec build/game/splash.qz --then menudata.qz
