#pragma once

#include <vector>

#include "core/Singleton.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// Drives every fire in the world with two routines. One hurts a burning object picked at random,
/// the more often the more there are, so that each is hit about every three seconds. The other
/// lets one of them try to spread, ten times a second.
class BurningObjectLoopMain : public Singleton<BurningObjectLoopMain> {
 public:
  /// A first fire deals its first damage inside this call.
  void AddObjectBurning(ObjBase& objectBase);
  void AddObjectSprearFire(ObjBase& objectBase) { objectsSpearFire.emplace_back(objectBase); }
  void RemoveObjectBurning(ObjBase& objectBase);

 private:
  void InitOnStartFuction() override { start(FireSpearAuto()); }
  Routine BurningObjectAuto(int loop);
  Routine FireSpearAuto();

  std::vector<Handle<ObjBase>> objectsBurning, objectsSpearFire;
  /// The number of the one burn loop that may go on. A handle would not do: a loop's first tick can
  /// put out its fire and light the next before the handle is there to stop it by.
  int currentBurnLoop = 0;
};

}  // namespace Vornak::Quenlor
