#include "core/Spawn.h"
#include "skills/SwipeStrikeManager.h"
#include "ui/Tutorial.h"
#include "weapons/aircraft/A10Plane.h"

namespace Vornak::Quenlor {

/// A swipe sends the jet along the swiped line, from the screen edge toward the finger's last
/// place.
class A10WarthogManager : public SkillManagerBase<A10WarthogManager, SwipeStrikeManager> {
 public:
  void ActiveSkill() override {
    StartTutorialOnFirstUse(kFirstTimeKey, &Tutorial::A10WarthogTutorial);
    SkillManagerBase::ActiveSkill();
  }

 private:
  static constexpr std::string_view kFirstTimeKey = "A10WarthogActiveFirstTime";

  void Launch(vec2 A, vec2 B) override {
    SpawnSkillObject(PrefabsSkillName::a10Warthog, A).require<A10Plane>().StartAttack(A, B);
  }
};
REGISTER_COMPONENT(A10WarthogManager);

}  // namespace Vornak::Quenlor
