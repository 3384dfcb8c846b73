#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. With --sanitize first, it does so
# under AddressSanitizer and UndefinedBehaviorSanitizer. Other arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
preset=default
if [ "${1:-}" = --sanitize ]; then
  preset=sanitize
  shift
fi
tools/setup/prepare.sh test "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
