#!/usr/bin/env bash
# Installs what is missing, builds the game, lays out its directory in
# build/game and starts it. Arguments are passed to the game, e.g.
#   ./play.sh --console
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
liege_install "${LIEGE_PACKAGES[@]}"
liege_build release -DLIEGE_BENCH=OFF -DLIEGE_TESTS=OFF
exec build/game/liege "$@"
