#pragma once

#include <limits>

#include "engine/physics/Body.h"
#include "titans/MeleeHit.h"

namespace Vornak::Quenlor {

/// The monkey titan's staff: a long iron rod that turns freely in its hand on its own body. While
/// it spins, whatever its trigger runs into is struck around "damagerPos" (its titan's parts are
/// spared) and thrown away from the staff's middle, at most once every quarter of a second.
/// Every knock rings out, struck or not. "ironStaffTrail" shows only while it spins.
class IronStaff : public Component {
 public:
  /// Seconds between two blows.
  static constexpr float kCoolDown = 0.25f;
  /// Health that a blow takes, and its speed in units a second, each drawn from the range.
  static constexpr Range kDamage{70, 150}, kPush{83, 200};

  /// Degrees a second, held while it spins.
  float rotateForce = 900;

  void StartRotate();
  void StopRotate();
  bool IsRotating() const { return isRotate; }

  void read(Fields& fields) override;
  void onCreate() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

 private:
  static inline LayerMask damagerLayer = LayerMask::all();

  Handle<Object> damagerPos;
  bool isRotate = false;
  Handle<Body> rb2;
  Handle<Object> ironStaffTrail;
  std::vector<Collider*> contactCl2;
  float lastTimeDamagerTarget = std::numeric_limits<float>::lowest();
};

}  // namespace Vornak::Quenlor
