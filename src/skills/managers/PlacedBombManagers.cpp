#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"
#include "weapons/placed/LoudspeakerBomb.h"
#include "weapons/placed/PizzaBomba.h"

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

/// A tap puts a pizza there, which starts to bounce and blink.
class PizzaBombaDrop : public SkillManagerBase<PizzaBombaDrop> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::PizzaBomba, Pointer()).require<PizzaBomba>().SetStart();
  }
};
REGISTER_COMPONENT(PizzaBombaDrop);

}  // namespace Vornak::Quenlor
