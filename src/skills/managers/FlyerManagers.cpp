#include "core/Spawn.h"
#include "skills/SwipeStrikeManager.h"
#include "weapons/flyers/KamikazeSkibidi.h"

namespace Vornak::Quenlor {

/// A swipe sends the rocket rider in from the screen edge on the swiped line, to go off at the
/// swipe's end.
class KamikazeSkibidiManager : public SkillManagerBase<KamikazeSkibidiManager, SwipeStrikeManager> {
  void Launch(vec2 A, vec2 B) override {
    SpawnSkillObject(PrefabsSkillName::KamikazeSkibidi, A)
        .require<KamikazeSkibidi>()
        .StartAttack(A, B);
  }
};
REGISTER_COMPONENT(KamikazeSkibidiManager);

}  // namespace Vornak::Quenlor
