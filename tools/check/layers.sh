#!/usr/bin/env bash
# Fails if a folder of src/ includes one that lies above it. The order, from the bottom:
#   engine, core, world, weapons, titans, then skills and ui side by side; ads stands on engine
#   alone. There are no exceptions: what a lower folder tells a higher one, it raises as an event
#   that the higher one listens to. app/ puts it all together.
# The engine's own tests, in tests/engine-alone/, include only the engine and their own support.
set -euo pipefail
cd "$(dirname "$0")/../.."
declare -A allowed=(
  [engine]="engine"
  [core]="core engine"
  [world]="world core engine"
  [weapons]="weapons world core engine"
  [titans]="titans weapons world core engine"
  [skills]="skills ui titans weapons world core engine"
  [ui]="ui skills titans weapons world core engine ads"
  [ads]="ads engine"
)
faults=0
for folder in "${!allowed[@]}"; do
  while IFS=: read -r file line include; do
    target=${include#*\"}
    target=${target%%/*}
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "$file:$line: $folder may not include $target: $include"
      faults=$((faults + 1))
    fi
  done < <(grep -rn --include='*.cpp' --include='*.h' '^#include "[a-z]*/' "src/$folder" || true)
done
while IFS=: read -r file line include; do
  target=${include#*\"}
  target=${target%%/*}
  if [[ $target != engine && $target != support ]]; then
    echo "$file:$line: the engine's tests may not include $target: $include"
    faults=$((faults + 1))
  fi
done < <(grep -rn --include='*.cpp' --include='*.h' '^#include "' tests/engine-alone || true)
((faults == 0)) || { echo "$faults includes break the layering"; exit 1; }
echo "The folders include only downward"
