#pragma once

#include <string>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

class AstroPilot;

/// Pulls the tip of a pilot's forearm toward one of its hand targets, so that the arm follows
/// wherever the pilot's code puts the target, and is carried along as the body flies. A target
/// out of reach is followed only as far as the stretched arm goes, so that the hand never drags
/// the body after it.
class AstroHand : public Component {
 public:
  /// The hand target, a descendant of the pilot.
  std::string target;
  /// The tip of the hand, in the forearm's own axes.
  vec2 tip{0};
  /// The arm's first part, a descendant of the pilot pivoted at the shoulder, and how far the tip
  /// reaches from there.
  std::string shoulder;
  float reach = 10;
  /// The share of the gap closed in a second, and the fastest it closes it.
  float pull = 10, maxSpeed = 90;

  void read(Fields& fields) override;
  void onCreate() override;
  void onPhysicsStep() override;

 private:
  Handle<Object> targetObject, shoulderObject;
  Handle<Body> body, carrier;
};

}  // namespace Vornak::Quenlor
