#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"

namespace Vornak::Quenlor {

/// A tap calls the transport, which finds its own way; at most one each 0.3 s.
class C130HerculesManager : public SkillManagerBase<C130HerculesManager> {
  void ReleaseSkill() override {
    if (gameTime() - *lastTimeSpawnC130Hercules < kEvery) return;
    *lastTimeSpawnC130Hercules = gameTime();
    SpawnSkillObject(PrefabsSkillName::C130Hercules, Pointer());
  }

  static constexpr float kEvery = 0.3f;
  static inline PerRun<float> lastTimeSpawnC130Hercules;
};
REGISTER_COMPONENT(C130HerculesManager);

}  // namespace Vornak::Quenlor
