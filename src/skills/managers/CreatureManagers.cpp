#include "core/Audio.h"
#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"

namespace Vornak::Quenlor {

/// A tap drops a magnet there, which starts to pull as soon as it is out.
class MagnetDrop : public SkillManagerBase<MagnetDrop> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::Magnet, {Pointer(), 0, vec3(1)});
    Audio::instance->PlaySound(audioEnum::Magnet);
  }
};
REGISTER_COMPONENT(MagnetDrop);

}  // namespace Vornak::Quenlor
