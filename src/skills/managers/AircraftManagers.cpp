#include "core/CameraShake.h"
#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"
#include "weapons/aircraft/AH64Apache.h"

namespace Vornak::Quenlor {

/// A tap calls the transport, which finds its own way; at most one each 0.3 s.
class C130HerculesManager : public SkillManagerBase<C130HerculesManager> {
  void ReleaseSkill() override {
    if (gameTime() - *lastTimeSpawnC130Hercules < kEvery) return;
    *lastTimeSpawnC130Hercules = gameTime();
    SpawnSkillObject(PrefabsSkillName::C130Hercules, Pointer());
  }

  /// Seconds between two calls.
  static constexpr float kEvery = 0.3f;
  static inline PerRun<float> lastTimeSpawnC130Hercules;
};
REGISTER_COMPONENT(C130HerculesManager);

/// A tap sends a wave of helicopters in from just left of the view, a wave at most each second.
/// Choosing another skill stops a wave that is still being sent.
class AH64ApacheManager : public SkillManagerBase<AH64ApacheManager> {
  void ReleaseSkill() override { start(SpawnWave()); }

  Routine SpawnWave() {
    if (gameTime() < *lastTimeSpawnAH64Apache + delayEachPlane * createSll) co_return;
    *lastTimeSpawnAH64Apache = gameTime();
    for (int i = 0; i < createSll; ++i) {
      const CameraShake& camera = *CameraShake::instance;
      vec2 place{camera.GetCameraLeftEdgePos().x - rng().between(4, 7),
                 camera.GetTopPosInOriginalSize().y + rng().between(-55, -10)};
      Object& helicopter = SpawnSkillObject(PrefabsSkillName::AH64Apache, place);
      helicopter.setPosition(vec3(place, float(i) / 10));
      helicopter.require<AH64Apache>().StartStormAttack();
      co_await seconds(delayEachPlane);
    }
  }

  /// Helicopters in a wave.
  static constexpr int createSll = 5;
  /// Seconds between the helicopters of a wave.
  static constexpr float delayEachPlane = 0.2f;
  static inline PerRun<float> lastTimeSpawnAH64Apache;
};
REGISTER_COMPONENT(AH64ApacheManager);

}  // namespace Vornak::Quenlor
