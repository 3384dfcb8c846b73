#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"

namespace Vornak::Quenlor {

/// A tap puts a box of fireworks there, which lights itself.
class MarinFireWorkManager : public SkillManagerBase<MarinFireWorkManager> {
  void ReleaseSkill() override { SpawnSkillObject(PrefabsSkillName::MarinFireWork, Pointer()); }
};
REGISTER_COMPONENT(MarinFireWorkManager);

}  // namespace Vornak::Quenlor
