#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"
#include "weapons/creatures/ADragon.h"

namespace Vornak::Quenlor {

/// A tap calls a fire dragon, which takes the finger as its target and finds its own way; at most
/// one each 0.2 s, and five in the air at once.
class DragonManager : public SkillManagerBase<DragonManager> {
  void ReleaseSkill() override {
    if (*ADragon::dragonActive > kMostFlying - 1 || gameTime() - *lastTimeSpawnDragon < kEvery)
      return;
    *lastTimeSpawnDragon = gameTime();
    SpawnSkillObject(PrefabsSkillName::Dragon, Pointer());
  }

  void onDestroy() override { *ADragon::dragonActive = 0; }

  static constexpr int kMostFlying = 5;
  static constexpr float kEvery = 0.2f;
  static inline PerRun<float> lastTimeSpawnDragon{std::numeric_limits<float>::lowest()};
};
REGISTER_COMPONENT(DragonManager);

}  // namespace Vornak::Quenlor
