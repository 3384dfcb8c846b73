#pragma once

#include <functional>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The blow of a titan's hammer, halberd, staff or blade: every damageable object on `mask`
/// within 5 of `centre` takes a random `damage` and, unless that killed it, is sent away from
/// `pushOrigin` at a random speed of `push`. `whole` draws whole numbers, both ends included.
struct MeleeHit {
  Range damage, push;
  bool wholeDamage = false, wholePush = false;
  LayerMask mask;

  /// The colliders found, whether or not they were spared.
  std::vector<Collider*> Strike(vec2 centre, vec3 pushOrigin,
                                const std::function<bool(Collider&)>& spare = {}) const;
};

/// The head of a hammer or a halberd. When something that moves fast enough knocks against it,
/// while it is armed, all that can be damaged around its "damagerPos" is hit and thrown off, its
/// own titan included, with thunder and a flash, at most once every 0.2 s. What has no body of its
/// own to speak of, as the ground or a wall that stands still, takes no blow, and neither does
/// what it merely rests against or grazes.
class StrikingHead : public Component {
 public:
  /// Seconds between two blows.
  static constexpr float kCoolDown = 0.2f;
  /// The other body's squared speed below which a contact is a mere touch.
  static constexpr float kMinSpeedSquared = 3;
  static const MeleeHit kHit;

  /// Time of the last blow.
  float LastHit() const { return lastTimeDamagerTarget; }

  void onCreate() override;
  void onContact(const Contact& contact) override;

 protected:
  virtual bool Armed() const { return true; }

 private:
  void Strike();

  Handle<Object> damagerPos;
  std::vector<Collider*> contactCl2;
  float lastTimeDamagerTarget = kLongAgo;
};

}  // namespace Vornak::Quenlor
