#include "core/Audio.h"
#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"
#include "weapons/strange/BlackHole.h"

namespace Vornak::Quenlor {

class BlackHoleManager : public SkillManagerBase<BlackHoleManager> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::BlackHole, Pointer()).require<BlackHole>().StartBlackHole();
    Audio::instance->PlaySound(audioEnum::BlackHole);
  }
};
REGISTER_COMPONENT(BlackHoleManager);

}  // namespace Vornak::Quenlor
