/*
 * Drives a titan whose attack is a self-repeating spin, together with the blade and slash
 * components that do the harm. The stick starts BladeAttack, whose finished turn queues the next
 * one and throws a slash, until StopAttack cuts the tweens. The blade strikes on its own trigger
 * contacts, but only while its titan's stick attack is in use. A slash comes from the pool,
 * strikes once in StartAttack, then waits out its particles and is despawned.
 */
#include "titans/kinds/TiviMan.h"

#include "core/Audio.h"
#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "engine/particles/Particles.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(TiviMan);
REGISTER_COMPONENT(TiviManBlade);
REGISTER_COMPONENT(TiviManSlash);

// The titan

void TiviMan::InitComponents() {
  TitanFlyBase::InitComponents();
  handMove = object().find("handMove");
  Up_Arm2 = object().find("Up_Arm2");
  handAttackAxis = object().find("handAttackAxis");
  glowMornitor = object().find("glow");
}

void TiviMan::StartMove() {
  TitanFlyBase::StartMove();
  Audio::instance->PlaySound(audioEnum::TvmanAction);
}

void TiviMan::AttackWithJoystick() {
  // Held still for a frame, it spins; it does not again until the stick has been let go.
  ReadAttackStick(
      {.aim = AttackStickRule::Aim::WhenMovedIdle, .start = AttackStickRule::Start::WhenStill},
      isBladeAttacking, attackJoyStickLastFrame,
      [this](vec2 d) {
        SteerHand(*handMove, Up_Arm2->position(), d, maxHandMoveDistance, handMoveSpeed);
      },
      [this] {
        StartAttack();
        Audio::instance->PlaySound(audioEnum::TvmanAction);
      });
}

void TiviMan::StartAttack() { BladeAttack(); }

void TiviMan::BladeAttack() {
  tween(handMove).moveLocal(vec2(kSpinHand), kSpinTime).delay(kSpinDelay).ease(Ease::InSine);
  // The angle is read anew for each turn. The goal lies a whole turn below it, so 30 goes to -330
  // and the axis ends facing as it began.
  float q = handAttackAxis->localRotation().z;
  tween(handAttackAxis)
      .rotateLocal(vec3(0, 0, q - 360), kSpinTime, Turn::Full)
      .delay(kSpinDelay)
      .ease(Ease::InCirc)
      .then([this] {
        // This call is the loop: the next turn is queued only when this one completes, 0.2 + 0.35
        // s after it was asked for.
        BladeAttack();
        CreateSlash();
      });
}

// The spin has no other exit, so the axis tween must be stopped here or turns and slashes would go
// on.
void TiviMan::StopAttack() {
  stopTweens(*handMove);
  stopTweens(*handAttackAxis);
}

void TiviMan::CreateSlash() {
  const Template* prefab = PoolMgr::GetSkillPrefabs(PrefabsSkillName::TiviManSlashAttack);
  if (!prefab) return;
  Object& slash = PoolMgr::SpawnPool(prefab);
  // Facing left, the slash starts 5 to the left and is turned by 180, so that its right axis,
  // along which StartAttack looks, points left too.
  slash.setPosition(vec3(glowMornitor->position() + vec2(kSlashAhead * float(direction), 0), 0));
  slash.setAngle(direction < 0 ? 180 : 0);
  slash.setParent(PoolMgr::instance->skillObjHolder);
  slash.setActive(true);
  // Position, angle and activity must be set before this: the strike reads the first two, and the
  // timed return starts only on an active object.
  slash.require<TiviManSlash>().StartAttack();
  Audio::instance->PlaySound(audioEnum::TvmanSlash);
}

void TiviMan::TitanVoice() { Audio::instance->PlaySound(audioEnum::TiviManVoice); }

// The blade

void TiviManBlade::InitInAwake() {
  TitanPartBase::InitInAwake();
  std::vector<Particles*> effects =
      object().child("slideEffect").getInChildren<Particles>(Search::All);
  if (effects.empty()) throw ContentError("\"slideEffect\" has no particles");
  slideEffect = effects.front();
  applyForceToBuildingPos = object().child("applyForceToBuildingPos");
}

void TiviManBlade::onTriggerEnter(Collider& other) {
  if (!Titan() || !Titan()->IsJoystickAttackInUse()) return;
  // One cooldown serves all contacts: after a hit at 10.0 a touch at 10.3 is dropped, whatever it
  // touched.
  if (gameTime() < lastTimeCollision + kCoolDown) return;
  lastTimeCollision = gameTime();
  contactCl2 =
      kHit.Strike(applyForceToBuildingPos->position(), applyForceToBuildingPos->position3(),
                  [](Collider& found) { return found.object().tag == TagAndLayer::titanTag; });
  Audio::instance->PlaySound(audioEnum::LaserSword);
  slideEffect->object().setPosition(other.object().position());
  slideEffect->play();
}

// The slash wave

void TiviManSlash::onCreate() {
  // The time is shared by all slashes and negative until measured. A slash without the effect
  // stores 0, which also counts as measured.
  if (*maxLifeTimeEffect >= 0) return;
  float longest = 0;
  if (Object* effect = object().find("SlashEffect"))
    for (Particles* particles : effect->getInChildren<Particles>(Search::All))
      longest = std::max(longest, particles->lifetime.max + particles->duration);
  maxLifeTimeEffect = longest;
}

void TiviManSlash::StartAttack() {
  vec2 here = object().position();
  // With the centre 20 ahead and a radius of 14, the circle spans 6 to 34 along the axis.
  std::vector<Collider*> found =
      physics().overlapCircle(here + object().right() * reach, damagerRadius, hitLayer);
  // The cut comes before the filtering, so titans and things without ObjBase use up places among
  // the 22.
  if (found.size() > kMostLooked) found.resize(kMostLooked);
  for (Collider* collider : found) {
    Object& target = collider->object();
    if (target.tag == TagAndLayer::titanTag) continue;
    auto* hurt = target.get<ObjBase>();
    if (!hurt) continue;
    if (PellFunction::GetRandom(30)) hurt->Damage(rng().between(20.f, 50.f));
    // Targets are thrown away from the slash's own position, not from the circle's centre, so they
    // fly mostly forward. One exactly at that position gets zero velocity, as it has no direction
    // to normalize.
    vec2 away = target.position() - here;
    vec2 unit = length(away) > 1e-5f ? normalize(away) : vec2(0);
    hurt->ISetVelocity(unit * force * rng().between(0.85f, 1.15f));
  }
  if (object().isActive()) start(ReturnAfterEffect());
}

Routine TiviManSlash::ReturnAfterEffect() {
  co_await seconds(*maxLifeTimeEffect);
  PoolMgr::Despawn(object());
}

}  // namespace Vornak::Quenlor
