#pragma once

#include <vector>

#include "core/Capabilities.h"
#include "engine/physics/Forces.h"
#include "engine/physics/Joint.h"
#include "engine/widgets/Controls.h"
#include "titans/TitanControls.h"

namespace engine {
class Particles;
}

namespace Vornak::Quenlor {

/// A steerable giant: a ragdoll of `TitanPartBase`s whose root is its head. It is worked like a
/// puppet by the constant forces on its head, legs and feet. The head's world force holds it up;
/// its relative force pushes it along while it walks; the feet are pressed down and the legs
/// swung in turn. The player steers it with the two sticks of the titan control panel.
///
/// The template names its parts "Up_Leg1", "Mid_leg1", "Foot1" and the same with 2, each with a
/// `ConstantForce`, and may hold "glow" sprites and inactive "electricEffect" and
/// "hitWaterEffect" objects, which show when it short-circuits in water.
class TitanBase : public Component {
 public:
  Handle<Stick> moveJoystick, attackJoystick;

  // Set by the template.
  /// Upward forces on both feet: while neither touches anything, and from when one lands.
  float footForceOnFalling = 0, footForceOnGround = 0;
  /// A force along the head's own x axis, signed by the walking direction.
  float moveForce = 0;
  /// Upward forces on the feet: the first, times 1.3 and `footForceIncrease`, on the foot that is
  /// lifted; the second on the other.
  float footForce1 = 0, footForce2 = 0;
  /// Torques on the upper and middle legs: the first two on the leg that stands, the others on the
  /// leg that is lifted, signed by the walking direction.
  float upLegForce1 = 0, upLegForce2 = 0, midLegForce1 = 0, midLegForce2 = 0;
  /// How fast a kind turns a hand, head or gun toward the attack stick, as a share of the way a
  /// second; and how far a hand reaches, in units.
  float handMoveSpeed = 0.2f, headMoveSpeed = 0.2f, maxHandMoveDistance = 10;

  /// 1 facing right, -1 facing left.
  int direction = 1;

  int totalFootCollision() const { return _totalFootCollision; }
  /// The feet count their contacts here.
  void totalFootCollision(int count);

  virtual void SetUI(Stick& attack, Stick& move, Button& close, Touchable& fly);
  virtual void SetUpInAppeart();
  virtual void GoAway();
  virtual void HitByWater();

  /// The body parts report here.
  void Damage(float /*dame*/) {}
  void BloodEffect(vec2 pos);
  /// Of calls that come together, from several of its parts, only the first counts.
  void Teleport(vec2 pos);

  /// A joint of its body has given way, or a part let go of its own: what no longer hangs from the
  /// head, joint by joint, falls off. Once no foot hangs from it, it stops holding itself up.
  void PartCameLoose();
  /// At least one foot still hangs from the head, so it holds itself up and walks.
  bool OnItsFeet() const { return onItsFeet_; }

  bool IsJoystickAttackInUse() const;
  bool IsHitByWater() const { return isHitByWater; }
  /// It has been sent away.
  bool IsLeaving() const { return isLeaving; }

  void read(Fields& fields) override;
  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;

 protected:
  virtual void FootBeginStartGround() {}
  virtual void InitComponents();
  virtual void InitShortCircuitWithWater();
  virtual void MoveWithJoystick();
  virtual void StartMove();
  virtual void StopMove();
  virtual void AttackWithJoystick() {}
  virtual void StartAttack() {}
  virtual void StopAttack() {}
  virtual void Flip();
  virtual void FlipHingeJoint();
  virtual void TitanVoice() {}
  virtual void ShowUIInFirstHitWater();

  /// Every timed routine that runs on the titan stops: the walk and the voice too. The leaving
  /// goes on, since a titan that has been sent away must go.
  void StopAllTimedRoutines();
  /// How a kind reads its attack stick, each frame. At rest, a running attack stops and the
  /// reading is kept. With a dead zone, a reading in it changes nothing and is not kept. Any other
  /// reading is kept, after `aim` has run on it as the rule says and before the attack starts.
  struct AttackStickRule {
    enum class Aim {
      EveryFrame,
      /// When it differs from the reading kept.
      WhenMoved,
      /// As `WhenMoved`, and only while no attack runs.
      WhenMovedIdle,
      /// While an attack runs, from the frame after it started.
      WhileAttacking,
    };
    enum class Start {
      /// On the first reading out of the dead zone, or, without one, not at rest.
      AtOnce,
      /// On the first reading that differs from the reading kept.
      WhenMoved,
      /// On the first reading equal to the reading kept.
      WhenStill,
      /// It has no attack of its own.
      Never,
    };
    bool deadZone = true;
    Aim aim = Aim::EveryFrame;
    Start start = Start::AtOnce;
  };
  /// Returns whether the stick was pushed out of its dead zone (or, without one, not at rest).
  /// The attack starts and stops by `StartAttack` and `StopAttack` unless `start` and `stop` are
  /// given.
  bool ReadAttackStick(const AttackStickRule& rule, bool& attacking, vec2& last,
                       const std::function<void(vec2)>& aim,
                       const std::function<void()>& start = {},
                       const std::function<void()>& stop = {});
  /// For a kind that keeps no reading of its own.
  bool ReadAttackStick(const AttackStickRule& rule, bool& attacking,
                       const std::function<void(vec2)>& aim,
                       const std::function<void()>& start = {},
                       const std::function<void()>& stop = {}) {
    return ReadAttackStick(rule, attacking, attackStickKept_, aim, start, stop);
  }
  /// Once it is leaving, its place is given back to the player even if it stays a while.
  void HandBackControls();
  /// The attack stick's direction, zero before the controls are given.
  vec2 AttackStick() const;
  bool FacesRight() const { return object().localScale().x > 0; }
  /// Re-poses one of the kept joints: limits negated when `mirrorLimits`, then the part is
  /// switched off and on again at its place and angle of the template.
  void ResetPart(size_t index, bool mirrorLimits);

  Handle<ConstantForce> head, upLeg1, upLeg2, midLeg1, midLeg2, Foot1, Foot2;
  std::vector<Handle<HingeJoint>> partsHj2;
  std::vector<vec3> originalPartsHjPos;
  bool isMove = false, moveStateInLastFrame = false;
  float lastTimeCreateBloodEffect = 0, lastTimeTeleport = 0;
  bool isHitByWater = false;
  std::vector<Handle<SpriteRenderer>> glow;
  Handle<Object> electricEffect, hitWaterEffect;
  /// A factor on the lifted foot's upward force: 1 unless a kind sets its own.
  float footForceIncrease = 1;
  TaskHandle moveCorou;

 private:
  void SetForceMove();
  void SetFeetVertical(float force);
  void SetPhase(bool firstLegSwings);
  void FootTouchGround();
  void FootLeaveGround();
  Routine Move();
  Routine WaitForFootTouchSomething();
  Routine PlayTitanVoiceAuto();

  /// Its walking and holding forces stop, and it comes down as a ragdoll.
  void Collapse();

  int _totalFootCollision = 0, lastTotalFootCollision = 0;
  bool isLeaving = false, onItsFeet_ = true;
  /// The first step of a walk pushes the head harder.
  bool leaningIn_ = false;
  /// The way it faced when its last walk stopped; it lands facing right.
  int lastWalkDirection_ = 1;
  vec2 attackStickKept_{0};
  /// The parts that fell off, which it takes along when it goes.
  std::vector<Handle<Object>> loose_;
  TaskHandle waitForFootCorou;
};

/// A titan that also flies while the fly button is held, and flies off when sent away.
class TitanFlyBase : public TitanBase {
 public:
  void SetUI(Stick& attack, Stick& move, Button& close, Touchable& fly) override;
  void GoAway() override;

  virtual void StartFly();
  virtual void StopFly();

 protected:
  void InitComponents() override;
  void ShowUIInFirstHitWater() override;

  Handle<Particles> engineEffect;
  Handle<Body> headRb2;
  bool isGoingAway = false;
  TaskHandle flyCorou;

 private:
  friend class TitanDeparture;
  Routine StartFlyAuto();
};

/// Put on a few of a titan's parts: the first time one of them touches water, it calls
/// `OnShortCircuitWithWater`.
class ShortCircuitWithWater : public Component, public IImpactByWater {
 public:
  std::function<void()> OnShortCircuitWithWater;

  void IEnterWater(vec2 pos) override;
  void IExitWater(vec2) override {}

 private:
  bool brokenByWater = false;
};

}  // namespace Vornak::Quenlor
