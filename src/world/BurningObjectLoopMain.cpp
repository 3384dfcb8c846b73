/*
 * Keeps two lists of burning objects, which ObjBase joins on catching fire and leaves when the
 * fire goes out. The damage loop starts with the first entry and ends when its list is empty,
 * while the spread loop keeps running and idles over an empty list.
 */
#include "world/BurningObjectLoopMain.h"

#include "core/RubblexData.h"

namespace Vornak::Quenlor {

namespace {

// By what it is, never by its index: a tick or a spread may have changed the list.
void Drop(std::vector<Handle<ObjBase>>& list, Handle<ObjBase> entry) {
  if (auto found = std::ranges::find(list, entry); found != list.end()) list.erase(found);
}

bool IsThere(Handle<ObjBase> entry) { return entry && entry->object().isActive(); }

}  // namespace

REGISTER_COMPONENT(BurningObjectLoopMain);

void BurningObjectLoopMain::AddObjectBurning(ObjBase& objectBase) {
  objectsBurning.emplace_back(objectBase);
  // The raised number retires a loop still waiting from an earlier fire, so two never deal damage
  // side by side.
  if (objectsBurning.size() == 1) start(BurningObjectAuto(++currentBurnLoop));
}

void BurningObjectLoopMain::RemoveObjectBurning(ObjBase& objectBase) {
  Drop(objectsBurning, objectBase);
  Drop(objectsSpearFire, objectBase);
}

Routine BurningObjectLoopMain::BurningObjectAuto(int loop) {
  while (loop == currentBurnLoop && !objectsBurning.empty()) {
    Handle<ObjBase> picked = rng().pick(objectsBurning);
    if (IsThere(picked))
      picked->IDamageByFire(DataNature::fireDame);
    else
      Drop(objectsBurning, picked);
    // The damage above may have put out the last fire, and the next line divides by the count.
    if (objectsBurning.empty()) break;
    co_await seconds(3 / float(objectsBurning.size()));
    co_await nextFrame();
  }
}

Routine BurningObjectLoopMain::FireSpearAuto() {
  for (;;) {
    co_await seconds(0.1f);
    if (objectsSpearFire.empty()) {
      co_await seconds(0.8f);
      continue;
    }
    Handle<ObjBase> picked = rng().pick(objectsSpearFire);
    if (!IsThere(picked) || picked->ITryFireSpear() <= 0) Drop(objectsSpearFire, picked);
  }
}

}  // namespace Vornak::Quenlor
