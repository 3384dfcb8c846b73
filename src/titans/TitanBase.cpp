#include "titans/TitanBase.h"

#include "core/Audio.h"
#include "core/CameraTouchEvent.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "titans/TitanPanel.h"
#include "titans/TitanPart.h"

namespace Vornak::Quenlor {

namespace {

/// Seconds of each phase of a walk, one leg lifted.
constexpr float kPhaseTime = 0.75f;
/// How far one foot must be ahead of the other for a walk to start with the one behind.
constexpr float kLegAhead = 1;
/// A walk on the way the last one went leans into its first step with this many times the head's
/// push.
constexpr float kLeanInPush = 2;
/// An upward force on the head while it flies, multiplied by the frame time.
constexpr float kFlyLift = 200000;
/// Seconds after a titan is sent away until it no longer counts as going away.
constexpr float kFlyAwayTime = 3;

}  // namespace

/// Sees a titan that has been sent away off the map. It lives beside the titan, so that stopping
/// the titan's own routines, as several kinds do when their attack ends, cannot keep it there.
class TitanDeparture : public Component {
 public:
  void Leave(TitanFlyBase& titan) {
    titan_ = titan;
    start(Depart());
  }

 private:
  Routine Depart() {
    co_await seconds(kFlyAwayTime);
    if (titan_) titan_->isGoingAway = false;
    object().destroy();
  }

  void onFrame() override {
    // The flight is one of the titan's routines: if its kind stopped them all, it goes on here.
    if (titan_ && titan_->isGoingAway && !titan_->flyCorou)
      titan_->flyCorou = titan_->start(titan_->StartFlyAuto());
  }

  Handle<TitanFlyBase> titan_;
};

REGISTER_COMPONENT(TitanBase);
REGISTER_COMPONENT(TitanFlyBase);
REGISTER_COMPONENT(TitanDeparture);
REGISTER_COMPONENT(ShortCircuitWithWater);
REGISTER_COMPONENT(EventButtonBase);

void TitanBase::read(Fields& fields) {
  fields.read("footForceOnFalling", footForceOnFalling);
  fields.read("footForceOnGround", footForceOnGround);
  fields.read("moveForce", moveForce);
  fields.read("footForce1", footForce1);
  fields.read("footForce2", footForce2);
  fields.read("upLegForce1", upLegForce1);
  fields.read("upLegForce2", upLegForce2);
  fields.read("midLegForce1", midLegForce1);
  fields.read("midLegForce2", midLegForce2);
  fields.read("handMoveSpeed", handMoveSpeed);
  fields.read("headMoveSpeed", headMoveSpeed);
  fields.read("maxHandMoveDistance", maxHandMoveDistance);
}

void TitanBase::onCreate() {
  InitComponents();
  InitShortCircuitWithWater();
}

void TitanBase::InitComponents() {
  for (TitanPartBase* part : object().getInChildren<TitanPartBase>()) part->SetTitan(*this);
  head = Handle<ConstantForce>(object().require<ConstantForce>());
  auto muscle = [this](std::string_view name) {
    return Handle<ConstantForce>(object().child<ConstantForce>(name));
  };
  upLeg1 = muscle("Up_Leg1");
  upLeg2 = muscle("Up_Leg2");
  midLeg1 = muscle("Mid_leg1");
  midLeg2 = muscle("Mid_leg2");
  Foot1 = muscle("Foot1");
  Foot2 = muscle("Foot2");
  for (HingeJoint* joint : object().getInChildren<HingeJoint>()) {
    if (!joint->isActive() || !joint->object().get<TitanPartBase>()) continue;
    partsHj2.emplace_back(joint);
    originalPartsHjPos.push_back(joint->object().localPosition3());
  }
  for (Object* found : object().findAll("glow"))
    if (auto* sprite = found->get<SpriteRenderer>()) glow.emplace_back(sprite);
  electricEffect = object().find("electricEffect");
  hitWaterEffect = object().find("hitWaterEffect");
}

void TitanBase::InitShortCircuitWithWater() {
  std::vector<Collider*> colliders = object().getInChildren<Collider>();
  if (colliders.empty()) return;
  auto attach = [this](Object& part) {
    auto& circuit = part.add<ShortCircuitWithWater>();
    circuit.OnShortCircuitWithWater = [titan = Handle<TitanBase>(this)] {
      if (titan) titan->HitByWater();
    };
  };
  if (auto feet = object().getInChildren<TitanFootPartBase>(); !feet.empty())
    attach(feet.front()->object());
  for (int pick = 0; pick < 3; ++pick) {
    Object& part = colliders[rng().integer(0, int(colliders.size()) - 1)]->object();
    if (part.get<TitanPartBase>() && !part.get<ShortCircuitWithWater>()) attach(part);
  }
}

void TitanBase::SetUI(Stick& attack, Stick& move, Button& close, Touchable& fly) {
  attackJoystick = attack;
  moveJoystick = move;
  close.onClick.add(*this, [this] { GoAway(); });
  fly.object().setActive(false);
}

void TitanBase::SetUpInAppeart() {
  waitForFootCorou = start(WaitForFootTouchSomething());
  start(PlayTitanVoiceAuto());
}

Routine TitanBase::WaitForFootTouchSomething() {
  SetFeetVertical(footForceOnFalling);
  float budget = 4;
  while (totalFootCollision() == 0) {
    budget -= 0.1f;
    if (budget <= 0) break;
    co_await seconds(0.1f);
  }
  TitanPanel::onSetActive(true);
  CameraTouchEvent::instance->ChangerToCameraFollow(object());
}

Routine TitanBase::PlayTitanVoiceAuto() {
  co_await seconds(3.5f);
  for (;;) {
    TitanVoice();
    co_await seconds(rng().between(20.f, 30.f));
  }
}

void TitanBase::onFrame() {
  if (isHitByWater) return;
  MoveWithJoystick();
  AttackWithJoystick();
}

vec2 TitanBase::AttackStick() const {
  return attackJoystick ? attackJoystick->direction() : vec2(0);
}

bool TitanBase::ReadAttackStick(const AttackStickRule& rule, bool& attacking, vec2& last,
                                const std::function<void(vec2)>& aim,
                                const std::function<void()>& start,
                                const std::function<void()>& stop) {
  using Aim = AttackStickRule::Aim;
  using Start = AttackStickRule::Start;
  vec2 d = AttackStick();
  if (TitanStick::AtRest(d)) {
    last = d;
    if (std::exchange(attacking, false)) stop ? stop() : StopAttack();
    return false;
  }
  if (rule.deadZone && TitanStick::InDeadZone(d)) return false;
  bool moved = TitanStick::Moved(d, last);
  last = d;
  switch (rule.aim) {
    case Aim::EveryFrame:
      aim(d);
      break;
    case Aim::WhenMoved:
      if (moved) aim(d);
      break;
    case Aim::WhenMovedIdle:
      if (moved && !attacking) aim(d);
      break;
    case Aim::WhileAttacking:
      if (attacking) aim(d);
      break;
  }
  bool starts = rule.start == Start::AtOnce || (rule.start == Start::WhenMoved && moved) ||
                (rule.start == Start::WhenStill && !moved);
  if (starts && !std::exchange(attacking, true)) start ? start() : StartAttack();
  return true;
}

bool TitanBase::IsJoystickAttackInUse() const { return !TitanStick::AtRest(AttackStick()); }

void TitanBase::MoveWithJoystick() {
  vec2 d = moveJoystick ? moveJoystick->direction() : vec2(0);
  bool against = (d.x < 0 && direction > 0) || (d.x > 0 && direction < 0);
  if (moveStateInLastFrame) {
    if (TitanStick::AtRest(d)) {
      moveStateInLastFrame = false;
      StopMove();
    } else if (against) {
      Flip();
      SetForceMove();
    }
    return;
  }
  if (TitanStick::AtRest(d)) return;
  if (against) Flip();
  if (totalFootCollision() > 0 && onItsFeet_) {
    moveStateInLastFrame = true;
    StartMove();
  }
}

void TitanBase::SetForceMove() {
  head->relativeForce = {moveForce * float(direction), head->relativeForce.y};
}

void TitanBase::SetFeetVertical(float force) {
  Foot1->force.y = force;
  Foot2->force.y = force;
}

void TitanBase::StartMove() {
  StopMove();
  isMove = true;
  logInfo("start move {}", rng().integer(1, 99));
  moveCorou = start(Move());
}

void TitanBase::StopMove() {
  if (!isMove) return;
  isMove = false;
  moveCorou.stop();
  lastWalkDirection_ = direction;
  if (std::exchange(leaningIn_, false)) SetForceMove();
}

Routine TitanBase::Move() {
  SetForceMove();
  Foot1->force = {0, footForce2};
  Foot2->force = {0, footForce2};
  // After a stop the titan stands leaning on the head's push, its head well ahead of its feet and
  // one foot ahead of the other. It starts by swinging the foot behind: the one ahead, swung
  // again, would fold its knee and pull the foot back under the body, and the body with it. Going
  // on the way it went, it leans into that first step, or it would rock back over its feet while
  // they catch up; a turn poses it upright again, and it walks off without.
  float dir = float(direction);
  float foot1 = Foot1->object().position().x * dir, foot2 = Foot2->object().position().x * dir;
  bool firstLegSwings = foot2 - foot1 > kLegAhead;
  SetPhase(firstLegSwings);
  if (direction == lastWalkDirection_) {
    leaningIn_ = true;
    head->relativeForce.x = moveForce * kLeanInPush * dir;
  }
  co_await seconds(kPhaseTime);
  if (std::exchange(leaningIn_, false)) SetForceMove();
  for (;;) {
    firstLegSwings = !firstLegSwings;
    SetPhase(firstLegSwings);
    co_await seconds(kPhaseTime);
  }
}

// Phase A lifts the second foot, phase B the first; the torques swap legs with it.
void TitanBase::SetPhase(bool firstLegSwings) {
  float dir = float(direction);
  float lift = footForce1 * 1.3f * footForceIncrease;
  auto [upA, midA, footA, upB, midB, footB] =
      firstLegSwings ? std::tuple(upLeg2, midLeg2, Foot2, upLeg1, midLeg1, Foot1)
                     : std::tuple(upLeg1, midLeg1, Foot1, upLeg2, midLeg2, Foot2);
  upA->torque = upLegForce1 * dir;
  midA->torque = midLegForce1 * dir;
  upB->torque = upLegForce2 * dir;
  midB->torque = midLegForce2 * dir;
  footA->force = {0, footForce2};
  footB->force = {0, lift};
}

void TitanBase::totalFootCollision(int count) {
  _totalFootCollision = count;
  if (count > lastTotalFootCollision) FootTouchGround();
  if (count < lastTotalFootCollision) FootLeaveGround();
  lastTotalFootCollision = count;
}

void TitanBase::FootTouchGround() {
  if (totalFootCollision() != 1) return;
  SetFeetVertical(footForceOnGround);
  FootBeginStartGround();
}

void TitanBase::FootLeaveGround() {
  if (totalFootCollision() == 0) SetFeetVertical(footForceOnFalling);
}

void TitanBase::Flip() {
  vec3 scale = object().localScale();
  object().setLocalScale({-scale.x, scale.y, scale.z});
  direction = -scale.x < 0 ? -1 : 1;
  FlipHingeJoint();
}

void TitanBase::FlipHingeJoint() {
  for (size_t i = 0; i < partsHj2.size(); ++i) ResetPart(i, true);
}

void TitanBase::ResetPart(size_t index, bool mirrorLimits) {
  HingeJoint* joint = partsHj2[index].get();
  // A part that fell off lies where it fell.
  if (!joint || !joint->object().isWithin(object())) return;
  if (mirrorLimits) joint->setLimits({-joint->limits().min, -joint->limits().max});
  Object& part = joint->object();
  part.setActive(false);
  part.setLocalPosition(originalPartsHjPos[index]);
  part.setLocalRotation({1, 0, 0, 0});
  part.setActive(true);
}

void TitanBase::PartCameLoose() {
  std::vector<TitanPart*> parts = object().getInChildren<TitanPart>();
  std::vector<const Object*> joined{&object()};
  auto isJoined = [&](const Object& part) { return std::ranges::count(joined, &part) > 0; };
  for (bool grew = true; std::exchange(grew, false);)
    for (TitanPart* part : parts) {
      auto* joint = part->object().get<HingeJoint>();
      if (!joint || !joint->isActive() || !joint->connectedBody() ||
          !joint->connectedBody()->isActive())
        continue;
      const Object &own = part->object(), &other = joint->connectedBody()->object();
      if (isJoined(own) == isJoined(other)) continue;
      joined.push_back(isJoined(own) ? &other : &own);
      grew = true;
    }
  bool footJoined = false;
  for (TitanPart* part : parts) {
    Object& own = part->object();
    if (isJoined(own)) {
      footJoined |= part->bodyType == BodyType::foot;
      continue;
    }
    if (auto* muscle = own.get<ConstantForce>()) muscle->setEnabled(false);
    // Out from under the titan, so that it lies where it fell when the titan turns or is moved.
    loose_.emplace_back(own);
    own.setParent(object().parent());
  }
  if (!footJoined && std::exchange(onItsFeet_, false)) Collapse();
}

void TitanBase::Collapse() {
  StopMove();
  moveStateInLastFrame = false;
  for (Handle<ConstantForce> muscle : {head, upLeg1, upLeg2, midLeg1, midLeg2, Foot1, Foot2})
    if (muscle) {
      muscle->force = muscle->relativeForce = vec2(0);
      muscle->torque = 0;
    }
}

void TitanBase::StopAllTimedRoutines() { stopAllRoutines(); }

void TitanBase::HitByWater() {
  if (isHitByWater) return;
  isHitByWater = true;
  head->force = vec2(0);
  for (Handle<SpriteRenderer> sprite : glow)
    if (sprite) tween(Handle<Renderer>(sprite.get())).fade(0, 1.75f).delay(1).ease(Ease::InSine);
  if (hitWaterEffect) hitWaterEffect->setActive(true);
  if (electricEffect) electricEffect->setActive(true);
  StopAttack();
  StopMove();
  ShowUIInFirstHitWater();
}

void TitanBase::ShowUIInFirstHitWater() {
  if (isLeaving) return;
  TitanPanel::onSetActive(true);
  CameraTouchEvent::instance->ChangerToCameraFollow(object());
}

void TitanBase::HandBackControls() {
  isLeaving = true;
  waitForFootCorou.stop();
  TitanPanel::onHandBack();
  if (CameraTouchEvent::instance) CameraTouchEvent::instance->ChangerToCameraDrag();
}

void TitanBase::GoAway() {
  if (isLeaving) return;
  TitanPanel::onSetActive(false);
  HandBackControls();
  object().destroy();
}

// Taken away with the skill objects, as when the map is reset, it gives the player back the
// screen and the camera.
void TitanBase::onDestroy() {
  for (Handle<Object> part : loose_)
    if (part) part->destroy();
  if (isLeaving) return;
  TitanPanel::onSetActive(false);
  HandBackControls();
}

void TitanBase::BloodEffect(vec2 pos) {
  if (gameTime() < lastTimeCreateBloodEffect + rng().between(0.f, 1.f)) return;
  lastTimeCreateBloodEffect = gameTime();
  SpawnEffect(PrefabsEffectName::SpeakerManBlood, {pos});
}

void TitanBase::Teleport(vec2 pos) {
  if (gameTime() < lastTimeTeleport + 0.05f) return;
  lastTimeTeleport = gameTime();
  object().setPosition(vec3(pos, 0));
}

// Flying titans

void TitanFlyBase::InitComponents() {
  TitanBase::InitComponents();
  if (Object* found = object().find("engineEffect")) engineEffect = found->get<Particles>();
  headRb2 = object().require<Body>();
}

void TitanFlyBase::SetUI(Stick& attack, Stick& move, Button& close, Touchable& fly) {
  TitanBase::SetUI(attack, move, close, fly);
  fly.object().setActive(true);
  Handle<TitanFlyBase> self(this);
  if (auto* button = dynamic_cast<EventButtonBase*>(&fly))
    button->SetPointUpDownAction(
        [self] {
          if (self) self->StartFly();
        },
        [self] {
          if (self) self->StopFly();
        });
}

void TitanFlyBase::StartFly() {
  if (isHitByWater) return;
  Audio::instance->PlaySound(audioEnum::TvmanAction);
  flyCorou.stop();
  flyCorou = start(StartFlyAuto());
}

Routine TitanFlyBase::StartFlyAuto() {
  if (engineEffect) engineEffect->play();
  for (;;) {
    headRb2->addForce({0, kFlyLift * deltaTime()});
    co_await nextFrame();
  }
}

void TitanFlyBase::StopFly() {
  if (engineEffect) {
    engineEffect->stop();
    engineEffect->clear();
  }
  flyCorou.stop();
}

void TitanFlyBase::GoAway() {
  if (IsLeaving()) return;
  StartFly();
  TitanPanel::onSetActiveWithFly(false);
  HandBackControls();
  if (isHitByWater) {
    object().destroy();
    return;
  }
  isGoingAway = true;
  object().add<TitanDeparture>().Leave(*this);
}

void TitanFlyBase::ShowUIInFirstHitWater() {
  if (!isGoingAway) TitanBase::ShowUIInFirstHitWater();
}

void ShortCircuitWithWater::IEnterWater(vec2) {
  if (std::exchange(brokenByWater, true)) return;
  Audio::instance->PlaySound(audioEnum::AstroToiletShortCircuit);
  if (OnShortCircuitWithWater) OnShortCircuitWithWater();
}

}  // namespace Vornak::Quenlor
