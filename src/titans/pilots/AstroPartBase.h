#pragma once

#include "world/ObjBase.h"

namespace Vornak::Quenlor {

class AstroPilot;
class AstroToilet;
class AstroDuchess;

/// A piece of a pilot's body. It bleeds and holds its pilot still for a moment when hit, shoves
/// the blocks it bumps into, and never burns, melts, falls off or is teleported.
class AstroBodyPart : public ObjBase, public ITeleportable {
 public:
  /// Seconds after a handled contact in which it handles no other.
  static constexpr float kContactInterval = 1.5f;

  float lastTimeCreateBloodEffect = std::numeric_limits<float>::lowest();
  float lastTimeCollision = std::numeric_limits<float>::lowest();

  void Damage(float dame) override;
  void Dead() override {}
  void IDamageByFire(float dame) override { ObjBase::IDamageByFire(dame * 2); }
  void IStartBurn() override {}
  void IStartMelt(float) override {}
  void ITeleport(vec2) override {}

  void onContact(const Contact& contact) override;

 protected:
  /// Null until its pilot has been created.
  virtual AstroPilot* Pilot() const = 0;

 private:
  void CreateBloodEffect();
};

class AstroPartBase : public AstroBodyPart {
 public:
  Handle<Quenlor::AstroToilet> AstroToilet;

 protected:
  AstroPilot* Pilot() const override;
};

class AstroDuchessPartBase : public AstroBodyPart {
 public:
  Handle<Quenlor::AstroDuchess> AstroDuchess;

 protected:
  AstroPilot* Pilot() const override;
};

}  // namespace Vornak::Quenlor
