#include "core/Audio.h"
#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"
#include "weapons/disasters/Volcano.h"

namespace Vornak::Quenlor {

/// A tap raises a volcano under the finger, at most one each 4 s.
class VolcanoManager : public SkillManagerBase<VolcanoManager> {
  void ReleaseSkill() override {
    if (gameTime() < lastTimeCallVolcano + kEvery) return;
    lastTimeCallVolcano = gameTime();
    SpawnSkillObject(PrefabsSkillName::Volcano, vec2(Pointer().x, 0))
        .require<Volcano>()
        .CallAEruptions();
    Audio::instance->PlaySound(audioEnum::QuakeVocalo);
  }

  static constexpr float kEvery = 4;
  float lastTimeCallVolcano = std::numeric_limits<float>::lowest();
};
REGISTER_COMPONENT(VolcanoManager);

}  // namespace Vornak::Quenlor
