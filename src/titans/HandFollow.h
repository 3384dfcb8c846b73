#pragma once

#include "engine/physics/Body.h"

namespace Vornak::Quenlor {

using namespace engine;

/// Pulls a point of its body toward a target object, as a damped spring that gives at most
/// `maxForce`: the hand of a titan's arm follows the hand target that the attack stick moves.
/// The target is found by name, as a joint finds the body it is joined to. The body that carries
/// the target is pulled back as much, so that the pull is the owner's own.
class HandFollow : public Component {
 public:
  /// The point pulled, in its object's frame.
  vec2 anchor{0};
  /// Cycles a second of the spring, as if the body hung from it alone; and the share of critical
  /// damping.
  float frequency = 2, dampingRatio = 0.6f;
  float maxForce = kInfinity;

  void read(Fields& fields) override;
  void onCreate() override;
  void onEnable() override { lastTarget_.reset(); }
  void onPhysicsStep() override;

 private:
  std::string targetName_;
  Handle<Body> body_;
  Handle<Object> target_;
  std::optional<vec2> lastTarget_;
};

}  // namespace Vornak::Quenlor
