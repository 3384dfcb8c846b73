#!/usr/bin/env bash
# Builds the fuzzers and runs each one named (map, preferences, csv; all by default) for the given
# number of seconds, one after another. What they learn goes to build-fuzz/corpus/, and an input
# that finds a fault to build-fuzz/findings/. Arguments after -- go to libFuzzer.
#   fuzz/run.sh 300 map csv -- -jobs=2
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
readers=()
while (($#)) && [ "$1" != -- ]; do
  readers+=("$1")
  shift
done
[ "${1:-}" = -- ] && shift
((${#readers[@]})) || readers=(map preferences csv)

declare -A programs=([map]=fuzz-Map [preferences]=fuzz-Preferences [csv]=fuzz-Csv)
tools/setup/prepare.sh fuzz fuzz
for reader in "${readers[@]}"; do
  [ -n "${programs[$reader]:-}" ] || { echo "No fuzzer for \"$reader\"" >&2; exit 2; }
  cmake --build --preset fuzz --target "${programs[$reader]}"
done
# The map's words: its keys, and the block kinds from their one list.
{
  printf '"\\"%s\\""\n' jsonBlocks objName iD pos rot scale connectedRbName connectedAnchor x y z w
  sed -n '/NAMED_ENUM(NodeID,/,/);/p' src/core/NodeID.h | sed 's/NAMED_ENUM(NodeID,//' |
    tr -s ' ,);\n' '\n' | grep -E '^[A-Za-z0-9]+$' | sed 's/.*/"\\"&\\""/'
} >build-fuzz/map.dict
declare -A words=([map]=-dict=build-fuzz/map.dict)

for reader in "${readers[@]}"; do
  mkdir -p "build-fuzz/corpus/$reader" "build-fuzz/findings/$reader"
  echo "Fuzzing the $reader reader for $seconds s"
  "build-fuzz/${programs[$reader]}" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="build-fuzz/findings/$reader/" ${words[$reader]:-} "$@" \
    "build-fuzz/corpus/$reader" "fuzz/corpus/$reader"
done
