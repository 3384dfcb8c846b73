#include "core/Audio.h"
#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"
#include "weapons/strange/BlackHole.h"
#include "weapons/strange/ShockWave.h"

namespace Vornak::Quenlor {

class BlackHoleManager : public SkillManagerBase<BlackHoleManager> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::BlackHole, Pointer()).require<BlackHole>().StartBlackHole();
    Audio::instance->PlaySound(audioEnum::BlackHole);
  }
};
REGISTER_COMPONENT(BlackHoleManager);

/// The wave goes out as the finger comes down, whatever the finger does next, and leaves no mark.
class ShockWaveManager : public SkillManagerBase<ShockWaveManager> {
  void StartClick() override {
    auto& wave =
        SpawnSkillObject(PrefabsSkillName::ShockWaveExplode, Pointer()).require<ShockWaveExplode>();
    wave.BeginShockWave(-1);
    wave.ShockWavePhysic();
  }
  void DrawCircleOnClick() override {}
};
REGISTER_COMPONENT(ShockWaveManager);

}  // namespace Vornak::Quenlor
