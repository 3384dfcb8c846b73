#include "core/Audio.h"
#include "core/CameraShake.h"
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

/// A tap calls a flying saucer in from the right of a start-size view, 15 to 20 below its top.
/// It takes the finger's x as its own. Taps are accepted only more than 1.5 s apart.
class UFOManager : public SkillManagerBase<UFOManager> {
  void ReleaseSkill() override {
    if (gameTime() - lastTimeReleaseSkill <= kInterval) return;
    lastTimeReleaseSkill = gameTime();
    const CameraShake& camera = *CameraShake::instance;
    vec2 place{camera.GetRightPosButOriginalSize().x + 15,
               camera.GetTopPosInOriginalSize().y + rng().between(-20.f, -15.f)};
    SpawnSkillObject(PrefabsSkillName::UFO, {place, 0, vec3(1)});
  }

  static constexpr float kInterval = 1.5f;
  float lastTimeReleaseSkill = 0;
};
REGISTER_COMPONENT(UFOManager);

}  // namespace Vornak::Quenlor
