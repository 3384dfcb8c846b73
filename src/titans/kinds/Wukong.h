#pragma once

#include <functional>

#include "titans/IronStaff.h"
#include "titans/TitanBase.h"

namespace Vornak::Quenlor {

class SomersaultCloud;

/// The monkey titan. It spins its iron staff for as long as the attack stick is pushed out of its
/// dead zone, steering the staff hand with the stick. It is no machine: water never stops it. When
/// it flies, its cloud races in from the edge of the screen behind it and settles under its feet.
class Wukong : public TitanFlyBase {
 public:
  void StartFly() override;
  void StopFly() override;

  /// The cloud still on its way, or null.
  SomersaultCloud* CloudOnItsWay() const { return cloudCreate.get(); }

 protected:
  void InitComponents() override;
  void InitShortCircuitWithWater() override {}
  void AttackWithJoystick() override;
  void Flip() override;
  void TitanVoice() override;

 private:
  void RotateHandAndChestLaserFollowJoystick(vec2 d);
  void CallSomersaultCloud();

  Handle<Object> handMove, handMoveFromCenter;
  Handle<IronStaff> ironStaff;
  /// The cloud under its feet, and the place that a flying cloud makes for.
  Handle<Object> somersaultCloud;
  Handle<SomersaultCloud> cloudCreate;
  Handle<Object> beardDirection1, beardDirection2;
  bool fireInLastFrame = false;
};

/// A pooled cloud that makes for its target fast and, once there, calls its action and goes back
/// to the pool. Without a target it stays where it is.
class SomersaultCloud : public Component {
 public:
  Handle<Object> target;
  std::function<void()> moveCompleteAction;

  void SetTarget(Object& to, std::function<void()> onArrival);

  void onFrame() override;
};

/// Sits on the monkey titan's beard and keeps its "prey".
class WukongBeard : public Component {
 public:
  Handle<Object> prey;

  void onCreate() override;
};

}  // namespace Vornak::Quenlor
