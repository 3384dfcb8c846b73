#pragma once

#include <vector>

#include "skills/SkillManagerBase.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

/// A tap shakes the camera and throws a random share of the blocks near the ground about, a quake
/// at most each 3 s. Choosing another skill or clearing the map ends a quake in progress.
class QuakeManager : public SkillManagerBase<QuakeManager> {
 public:
  /// Seconds between two quakes.
  static constexpr float kEvery = 3;

  /// Does nothing within `kEvery` of the last one.
  void CallQuake();
  /// The blocks in a band 15 high over the ground, across the whole city; a block with two
  /// colliders in it is there twice.
  void GetBuildingsNearGround();
  void StopCurrenEarthquake() { stopAllRoutines(); }

  /// The blocks of the quake in progress; empty when there is none.
  std::vector<Handle<BlockBase>> buildingsNearGround;

  void onDestroy() override;

 private:
  void InitInStart() override;
  void ReleaseSkill() override { CallQuake(); }
  Routine EarthquakeAuto();

  float lastTimeQuake = std::numeric_limits<float>::lowest();
};

}  // namespace Vornak::Quenlor
