#!/usr/bin/env bash
# Breaks the engine on purpose, one promise at a time, and checks that quenlor-engine-tests notices
# each break. Every file is put back as it was. Slow-ish (a rebuild of one file per break); CI does
# not run it. Fails if a break goes unnoticed, or no longer applies to the code as it now reads.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
saved=$(mktemp)
faults=0

break_and_test() {
  local file=$1 expression=$2 what=$3
  cp "$file" "$saved"
  trap 'cp "$saved" "$file"' EXIT
  sed -i "$expression" "$file"
  if cmp -s "$file" "$saved"; then
    echo "does not apply any more: $what"
    faults=$((faults + 1))
  elif ! ninja -C "$build" quenlor-engine-tests >/dev/null; then
    echo "does not build: $what"
    faults=$((faults + 1))
  elif "$build/quenlor-engine-tests" >/dev/null 2>&1; then
    echo "MISSED: $what"
    faults=$((faults + 1))
  else
    echo "caught: $what"
  fi
  cp "$saved" "$file"
  trap - EXIT
}

break_and_test src/engine/time/Clock.cpp 's/kLongestGameFrame = 0.04/kLongestGameFrame = 0.1/' \
  "a frame may take 0.1 s of game time"
break_and_test src/engine/time/Clock.cpp 's/kLongestRealFrame = 0.25/kLongestRealFrame = 1.0/' \
  "a frame may take a second of real time"
break_and_test src/engine/time/Clock.cpp 's/unstepped_ -= kPhysicsStep;/unstepped_ = 0;/' \
  "what is left of a step is dropped"
break_and_test src/engine/physics/Physics.cpp 's/fixture.TestPoint(start))/false)/' \
  "a ray from inside a collider misses it"
break_and_test src/engine/scene/Layers.cpp \
  's/      meets_\[size_t(other)\] = meets_\[size_t(other)\] | layer;//' \
  "layers meet only one way round"
break_and_test src/engine/scene/Object.cpp \
  's/  while (!active \&\& !tasks_.empty()) tasks_.back()->stop();//' \
  "work goes on when its object is deactivated"
break_and_test src/engine/scene/Scene.cpp \
  's/      object.stopTasks(\[\&\](Task\& task) { return task.starter() == component; });//' \
  "work goes on when the component that began it is destroyed"
break_and_test src/engine/scene/Object.cpp \
  's/    for (Component\* component : affected) component->create();/    for (Component* component : affected) component->syncRunning(), component->create();/' \
  "a component is enabled before the others are created"
break_and_test src/engine/scene/Scene.cpp \
  's/    component->started_ = true;/    component->started_ = true; if (component->object().parent()) continue;/' \
  "a child never hears its first frame"
break_and_test src/engine/physics/ContactTracker.cpp \
  's/    if (!listener || !listener->hasHook(kContactEndHook)) continue;/    if (!listener || !listener->hasHook(kContactEndHook) || !listener->isActive()) continue;/' \
  "an inactive object hears no end of its contacts"

rm -f "$saved"
ninja -C "$build" quenlor-engine-tests >/dev/null
((faults == 0)) || { echo "$faults breaks went unnoticed or no longer apply"; exit 1; }
echo "Every break was caught"
