#include "core/PoolMgr.h"
#include "skills/SkillManagerBase.h"
#include "weapons/strange/YoYo.h"

namespace Vornak::Quenlor {

/// A tap hangs a new giant yo-yo from the tapped point. Yo-yos are made afresh, not pooled, and
/// remove themselves.
class DropYoYo : public SkillManagerBase<DropYoYo> {
  void ReleaseSkill() override {
    const Template* yoyo = PoolMgr::GetSkillPrefabs(PrefabsSkillName::Yo_Yo);
    if (!yoyo) return;
    vec2 at = Pointer();
    scene()
        .instantiate(*yoyo, PoolMgr::instance->skillObjHolder,
                     [at](Object& made) { made.setPosition(vec3(at, 0)); })
        .require<YoYo>()
        .SetStart();
  }
};
REGISTER_COMPONENT(DropYoYo);

}  // namespace Vornak::Quenlor
