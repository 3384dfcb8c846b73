#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"
#include "weapons/placed/LoudspeakerBomb.h"

namespace Vornak::Quenlor {

/// A tap puts a box of fireworks there, which lights itself.
class MarinFireWorkManager : public SkillManagerBase<MarinFireWorkManager> {
  void ReleaseSkill() override { SpawnSkillObject(PrefabsSkillName::MarinFireWork, Pointer()); }
};
REGISTER_COMPONENT(MarinFireWorkManager);

/// A tap puts a loudspeaker there, which starts to thump.
class LoudspeakerDrop : public SkillManagerBase<LoudspeakerDrop> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::LoudSpeakerBomb, Pointer())
        .require<LoudspeakerBomb>()
        .SetStart();
  }
};
REGISTER_COMPONENT(LoudspeakerDrop);

}  // namespace Vornak::Quenlor
