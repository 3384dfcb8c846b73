#include "core/Ground.h"
#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"
#include "weapons/creatures/ADragon.h"
#include "weapons/creatures/MonsterPlant.h"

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

  /// Dragons in the air at once, and seconds between two calls.
  static constexpr int kMostFlying = 5;
  static constexpr float kEvery = 0.2f;
  static inline PerRun<float> lastTimeSpawnDragon{std::numeric_limits<float>::lowest()};
};
REGISTER_COMPONENT(DragonManager);

/// A tap raises a monster plant out of the ground under the finger, at most one each 0.5 s.
class MonsterPlantManager : public SkillManagerBase<MonsterPlantManager> {
  void ReleaseSkill() override {
    if (gameTime() - lastTimeClick < kEvery) return;
    lastTimeClick = gameTime();
    float x = Pointer().x;
    vec2 place{x, GroundLayer::instance->GetGroundYpos(x) - kDepth};
    SpawnSkillObject(PrefabsSkillName::MonsterPlant, place).require<MonsterPlant>().StartAttack();
  }

  /// Seconds between two calls.
  static constexpr float kEvery = 0.5f;
  /// How far under the ground it waits.
  static constexpr float kDepth = 40;
  float lastTimeClick = 0;
};
REGISTER_COMPONENT(MonsterPlantManager);

}  // namespace Vornak::Quenlor
