#include <limits>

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

  static constexpr float delayTimeDrop = 0.02f;
  static inline PerRun<float> lastTimeDrop{std::numeric_limits<float>::lowest()};
};
REGISTER_COMPONENT(DropLightingBall);

}  // namespace Vornak::Quenlor
