#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

class HumanControl;

NAMED_ENUM(BodyType, head, upBody, midBody, lowBody, upLeg, midLeg, foot, upArm, lowArm);

/// One piece of a person. It never dies: it bleeds, burns, and comes off when its hinge snaps.
class HumanPart : public ObjBase, public ITeleportable {
 public:
  Handle<HumanControl> humanControl;
  BodyType bodyType = BodyType::head;

  void Damage(float dame) override;
  void Dead() override {}
  void IDamageByFire(float dame) override;
  void ChangerColor(Color color) override { mainSprite->color = color; }
  void ITeleport(vec2 pos) override;

  Handle<SpriteRenderer> GetMainSprite() const { return mainSprite; }
  /// Mirrors the limits of its hinge, which mirroring the object does not.
  void FlipHingeJoint();
  /// Back to where it was on the body when it was created.
  void ResetPose();

  /// The objects that hang together with this one, itself first.
  std::vector<Object*> JoinedObjects() const;
  /// It no longer hangs on the head, so the person neither moves it nor stands on it.
  void Sever();
  bool IsSevered() const { return isSevered; }

  void read(Fields& fields) override;
  void onCreate() override;
  void onDisable() override;
  void onJointBreak(Joint&) override;

 private:
  Handle<HingeJoint> hj2;
  vec2 originalPosition{0};
  bool isSevered = false;
};

/// Tells its person whether it has a footing.
class FootPart : public HumanPart {
 public:
  int Contacts() const {
    return IsSevered()
               ? 0
               : int(std::ranges::count_if(touching, [](auto& other) { return bool(other); }));
  }
  /// On something awake that is neither fixed nor a person.
  bool StandsOnMovingBody() const;

  void onContact(const Contact& contact) override;
  void onContactEnd(Collider& other) override;

 private:
  std::vector<Handle<Collider>> touching;
};

}  // namespace Vornak::Quenlor
