#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/setup/prepare.sh" play
cmake --build "$root/build" --target quenlor
exec "$root/build/quenlor" "$@"
