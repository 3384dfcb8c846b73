#pragma once

#include "engine/physics/Joint.h"
#include "world/ObjBase.h"
#include "world/people/HumanPart.h"

namespace Vornak::Quenlor {

class TitanBase;

/// Any one piece of a titan's body. It tells its titan of each hit, so that it bleeds, takes
/// double from fire, never burns or melts, and never dies: at zero health it stays on. When its
/// hinge snaps it hangs loose, and now and then, unless it is the head, vanishes.
///
/// A kind of part finds its titan in one of two ways, which `TitanPart` below gives both: the
/// titan sets the link of every `TitanPartBase` on itself, and the template names the titan of
/// a per-titan part by its object.
class TitanPart : public ObjBase, public ITeleportable {
 public:
  BodyType bodyType = BodyType::head;

  TitanBase* Titan() const { return titan_.get(); }

  void Damage(float dame) override;
  /// It stays on at zero health.
  void Dead() override {}
  void IDamageByFire(float dame) override { ObjBase::IDamageByFire(2 * dame); }
  void IStartBurn() override {}
  void IStartMelt(float) override {}
  void ITeleport(vec2 pos) override;
  Handle<SpriteRenderer> GetMainSprite() const { return mainSprite; }

  void read(Fields& fields) override;
  void onCreate() override;
  void onJointBreak(Joint&) override;
  void onContact(const Contact& contact) override;
  void onContactEnd(Collider& other) override;

 protected:
  /// A foot counts its contacts into its titan's.
  virtual bool CountsContacts() const { return false; }
  /// Its titan looks at what still hangs from its head.
  void LetGo();

  Handle<TitanBase> titan_;
  Handle<HingeJoint> hj2;

 private:
  /// The name of the object that holds the titan, if the template gives one.
  std::string linkTo_;
};

class TitanPartBase : public TitanPart {
 public:
  void SetTitan(TitanBase& titan) { titan_ = titan; }
};

class TitanFootPartBase : public TitanPartBase {
 protected:
  bool CountsContacts() const override { return true; }
};

/// A part shaped as a blade. It is a part like any other.
class TitanPcSwordPart : public TitanPartBase {};

/// A part made for one titan, to which the template links it. Its joint is not the titan's to
/// mirror, and no water reaches the titan through it. `kDiesOnce` parts, at zero health, are let
/// go of: the dead flag is set, their hinge goes limp, and a foot stops counting.
template <bool kDiesOnce, bool kFoot>
class TitanPartCopy : public TitanPart {
 public:
  void Dead() override {
    if (!kDiesOnce || isDead) return;
    isDead = true;
    if (!hj2) return;
    hj2->setEnabled(false);
    LetGo();
  }

 protected:
  bool CountsContacts() const override { return kFoot; }
};

class CameraManPart : public TitanPartCopy<true, false> {};
class CameraManFootPart : public TitanPartCopy<true, true> {};
class SpeakerManPart : public TitanPartCopy<true, false> {};
class SpeakerFootPart : public TitanPartCopy<true, true> {};
class ClockManPart : public TitanPartCopy<false, false> {};
class ClockManFootPart : public TitanPartCopy<false, true> {};
class TiviManPart : public TitanPartCopy<false, false> {};
class TiviManFootPart : public TitanPartCopy<false, true> {};

}  // namespace Vornak::Quenlor
