#include "skills/managers/FlyerManagers.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Spawn.h"
#include "skills/SwipeStrikeManager.h"
#include "ui/Tutorial.h"
#include "weapons/flyers/CruiseMissile.h"
#include "weapons/flyers/DroneBomb.h"
#include "weapons/flyers/KamikazeSkibidi.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(CruiseMissileManager);

void CruiseMissileManager::ActiveSkill() {
  StartTutorialOnFirstUse(kFirstTimeKey, &Tutorial::CruiseMissileTutorial);
  SkillManagerBase::ActiveSkill();
}

void CruiseMissileManager::LoadPath(Object& launched, const std::vector<vec2>& path) {
  launched.require<CruiseMissile>().LoadPath(path);
  Audio::instance->PlaySound(audioEnum::MissileFly);
}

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

/// A tap sends a wave of ten drones in from the edges of the view, each toward where the finger
/// is as it leaves, so that a moving finger leads the wave. A wave at most each 1.5 s; choosing
/// another skill stops a wave that is still being sent, while those sent fly on.
class DroneBombManager : public SkillManagerBase<DroneBombManager> {
 public:
  /// Seconds: the least time between the starts of two waves, which the drones of a wave share.
  static constexpr float countDownTime = 1.5f;
  /// Drones in a wave.
  static constexpr int createSll = 10;

  /// On the left or right edge of a view of the start size, up to 30 below its top, one time in
  /// five each; else on its top edge.
  static vec2 GetRandomSpawnPos() {
    const CameraShake& camera = *CameraShake::instance;
    float left = camera.GetLeftPosButOriginalSize().x,
          right = camera.GetRightPosButOriginalSize().x, top = camera.GetTopPosInOriginalSize().y;
    switch (rng().integer(1, 5)) {
      case 1:
        return {left, rng().between(top - 30, top)};
      case 5:
        return {right, rng().between(top - 30, top)};
      default:
        return {rng().between(left, right), top};
    }
  }

 private:
  void ReleaseSkill() override { start(CallDroneBomb()); }

  Routine CallDroneBomb() {
    if (gameTime() < *lastTimeSpawnDroneBomb + countDownTime) co_return;
    *lastTimeSpawnDroneBomb = gameTime();
    for (int i = 0; i < createSll; ++i) {
      vec2 start = GetRandomSpawnPos();
      SpawnSkillObject(PrefabsSkillName::DroneBomb, start)
          .require<DroneBomb>()
          .StartAttack(start, Pointer());
      co_await seconds(countDownTime / createSll - 0.01f);
    }
  }

  /// Game time of the last wave's start.
  static inline PerRun<float> lastTimeSpawnDroneBomb;
};
REGISTER_COMPONENT(DroneBombManager);

}  // namespace Vornak::Quenlor
