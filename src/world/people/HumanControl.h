#pragma once

#include <array>
#include <vector>

#include "engine/physics/Forces.h"
#include "world/people/HumanPart.h"

namespace Vornak::Quenlor {

/// A person: a ragdoll whose root is its head, drawn facing left. It is worked like a puppet. While
/// a foot touches something, a force holds the head up and torques swing the legs in turn; without
/// a footing it is limp. It walks until it sees a wall, and then turns round.
///
/// Its parts are riders: a building at rest that it walks in stays asleep, and one that has been
/// shaken falls asleep again around it.
class HumanControl : public Component {
 public:
  /// Raised when it leaves its cage.
  Event<> outCageAction;

  void PushInCage();
  void OutCage();
  bool IsInCage() const { return isInCage; }

  /// Faces the other way, unless it has just turned or been hurt.
  void Flip();
  bool IsMoveToRight() const { return isMoveToRight; }
  /// Of calls that come together, from several of its parts, only the first counts.
  void Teleport(vec2 pos);
  void StopConstantForceMove();
  void StopMoveForeve();

  void Dead();
  void Damage(float /*dame*/) { lastTimeGetDame = gameTime(); }
  void DamageByFire() {}
  void GetOutTheChair() {}
  /// Not every time: the sooner after the last, the less likely.
  void CreateBloodEffect(vec2 pos);
  void ChangerColorForAllMainSprite(Color color);
  /// A hinge has snapped or a part has vanished. What hung on it is let go at the next step.
  void NoteLostPart() { hasLostPart = true; }

  void read(Fields& fields) override;
  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override { SetUpInStart(); }
  void onPhysicsStep() override;

 protected:
  virtual void SetUpInStart();

 private:
  struct Leg {
    Handle<ConstantForce> upLeg, midLeg, foot;
    Handle<FootPart> sole;
  };

  Routine MoveProcess();
  Routine Move();
  Routine StopMoveAuto(float delay);
  Routine CheckWallAuto();

  void RandomBodyPartSprite();
  void SetLayer(Layer layer);
  bool StandsOnMovingBody() const;
  int totalFootCollision() const { return legs[0].sole->Contacts() + legs[1].sole->Contacts(); }
  float Direction() const { return isMoveToRight ? 1 : -1; }
  void Step(const Leg& swinging, const Leg& standing);
  void PlantFeet();
  void StopWalking();
  void Land();
  void GoLimp();
  void ShedLooseParts();

  static constexpr float kNever = std::numeric_limits<float>::lowest();

  vec2 headForce{0};
  /// Upward, on a standing foot and on a swinging one.
  float footForce1 = 0, footForce2 = 0;
  /// Torques for walking to the right: 1 on the swinging leg, 2 on the standing one.
  float upLegForce1 = 0, upLegForce2 = 0, midLegForce1 = 0, midLegForce2 = 0;
  bool flipInStart = false, dontWalk = false;

  /// The head first, and the severed ones too.
  std::vector<Handle<HumanPart>> parts;
  Handle<ConstantForce> head;
  std::array<Leg, 2> legs;

  TaskHandle checkMoveCorou, walkCoroutine, checkWallCorou, stopMoveCorou;
  bool isInCage = false, isMoveToRight = false, isDead = false;
  bool inAir = true, hasStop = false, hasLostPart = false;
  float lastTimeFlip = kNever, lastTimeGetDame = kNever;
  float lastTimeTeleport = kNever, lastTimeChangerColor = kNever;
  float lastTimeCreateBloodEffect = 0;
};

}  // namespace Vornak::Quenlor
