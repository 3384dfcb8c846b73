#include <array>
#include <limits>

#include "core/Audio.h"
#include "core/Ground.h"
#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"

namespace Vornak::Quenlor {

/// A tap lets a ball lightning loose under the finger, never below the ground or above the top
/// of a start-size view; at most one each 0.02 s.
class DropLightingBall : public SkillManagerBase<DropLightingBall> {
  void ReleaseSkill() override {
    if (gameTime() - *lastTimeDrop < delayTimeDrop) return;
    *lastTimeDrop = gameTime();
    vec2 place = Pointer();
    place.y = std::min(std::max(place.y, GroundLayer::instance->GetGroundYpos(place.x)),
                       SkyAbovePointer().y);
    SpawnSkillObject(PrefabsSkillName::LightingBall, place);
  }

  /// Seconds between two balls.
  static constexpr float delayTimeDrop = 0.02f;
  static inline PerRun<float> lastTimeDrop{std::numeric_limits<float>::lowest()};
};
REGISTER_COMPONENT(DropLightingBall);

/// A tap brings up an acid cloud over the finger, at a random height below the top of a
/// start-size view, with a clap of thunder.
class AcidRainManager : public SkillManagerBase<AcidRainManager> {
  void ReleaseSkill() override {
    vec2 place = SkyAbovePointer() - vec2(0, 4 * rng().between(0.3f, 4));
    SpawnSkillObject(PrefabsSkillName::AcidRain, place);
    Audio::instance->PlaySound(rng().pick(acidThunder));
  }

  static constexpr std::array acidThunder{audioEnum::AcidRainThunder1, audioEnum::AcidRainThunder2,
                                          audioEnum::AcidRainThunder3, audioEnum::AcidRainThunder4,
                                          audioEnum::AcidRainThunder5};
};
REGISTER_COMPONENT(AcidRainManager);

}  // namespace Vornak::Quenlor
