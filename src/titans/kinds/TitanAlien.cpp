/*
 * Breathes fire in a loop: SpitFire starts the sounds and the flame, then casts a ray along the
 * mouth again and again until StopAttack ends the routine and the particles together.
 */
#include "titans/kinds/TitanAlien.h"

#include "core/Audio.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(TitanAlien);

void TitanAlien::InitComponents() {
  HeadAimedTitan::InitComponents();
  fireDirection = object().find("fireDirection");
  breathFire = object().child<Particles>("breathFire");
  hits.reserve(10);
}

void TitanAlien::StartAttack() { start(SpitFire()); }

void TitanAlien::StopAttack() {
  StopAllTimedRoutines();
  breathFire->stop();
}

Routine TitanAlien::SpitFire() {
  Audio::instance->PlaySound(audioEnum::FireBurn);
  Audio::instance->PlaySound(audioEnum::TitanAlienFlamethrowers);
  breathFire->play();
  for (;;) {
    // The wait comes before the burn, so a push shorter than 0.3 s shows a flame but hurts
    // nothing.
    co_await seconds(kFireEvery);
    BurnTargetByRaycast();
  }
}

void TitanAlien::BurnTargetByRaycast() {
  vec2 dir = AlongFacing(*fireDirection);
  hits = physics().raycastAll(fireDirection->position(), dir, kFireReach,
                              TagAndLayer::GetToiletLaserHitLayer());
  for (size_t i = 0; i < hits.size() && i < size_t(kFireTargets); ++i) {
    Object& hitObject = hits[i].collider->object();
    // Whatever is skipped here, or has no ObjBase, still counts toward the seven that the loop
    // looks at.
    if (hitObject.tag == TagAndLayer::titanTag) continue;
    if (auto* target = hitObject.get<ObjBase>()) {
      target->Damage(float(rng().integer(5, 6)));
      target->IAddVelocityForce(dir * kFirePush);
      target->IStartBurn();
    }
  }
}

void TitanAlien::TitanVoice() { Audio::instance->PlaySound(audioEnum::TitanAlienVoice); }

}  // namespace Vornak::Quenlor
