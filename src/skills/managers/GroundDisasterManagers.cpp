#include "core/Audio.h"
#include "core/Ground.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "skills/SkillManagerBase.h"
#include "weapons/disasters/IceColumn.h"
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

  /// Seconds between two volcanoes.
  static constexpr float kEvery = 4;
  float lastTimeCallVolcano = std::numeric_limits<float>::lowest();
};
REGISTER_COMPONENT(VolcanoManager);

/// A tap opens a geyser in the ground under the finger. The ground is looked for straight down
/// from the manager's own height.
class CreateGeysers : public SkillManagerBase<CreateGeysers> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::Geysers, GroundBelow(Pointer().x));
    Audio::instance->PlaySound(audioEnum::Geysers);
  }

  vec2 GroundBelow(float x) const {
    /// Units below the manager in which the ground is looked for.
    constexpr float kReach = 70;
    for (const RayHit& hit : physics().raycastAll({x, object().position().y}, {0, -1}, kReach,
                                                  TagAndLayer::groundLayerMask))
      if (hit.collider->object().tag == TagAndLayer::groundTag) return hit.point;
    return object().position();
  }
};
REGISTER_COMPONENT(CreateGeysers);

/// A tap shoots an ice pillar up out of the ground under the finger, at most one each 0.1 s.
class IceManager : public SkillManagerBase<IceManager> {
  void ReleaseSkill() override {
    if (gameTime() - lastTimeCallIce < kEvery) return;
    lastTimeCallIce = gameTime();
    float x = Pointer().x;
    vec2 place{x, GroundLayer::instance->GetGroundYpos(x)};
    if (place == vec2(0)) return;
    SpawnSkillObject(PrefabsSkillName::IceColumn, place).require<IceColumn>().RiseUp();
  }

  /// Seconds between two columns.
  static constexpr float kEvery = 0.1f;
  float lastTimeCallIce = 0;
};
REGISTER_COMPONENT(IceManager);

}  // namespace Vornak::Quenlor
