#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/Prelude.h"
#include "engine/physics/Joint.h"
#include "engine/render/Lines.h"

namespace Vornak::Quenlor {

/// Draws a joint as a rope, with the line renderer on its object: sagging while it is slack, and
/// straight while it is taut. The joint is the caller's, but goes when the rope is deactivated.
/// Anchors are in their objects' frames, and the rope is as long as they are apart when connected.
class BaseRopeController : public Component {
 public:
  using Parameter = std::variant<std::string, float>;

  void MakeConnection(Joint& jointConnected, Object& trTarget1, Object& trTarget2, vec2 anchorPos,
                      vec2 connectAnchorPos);
  /// To the world point `fixedPos`.
  void MakeConnection(Joint& jointConnected, Object& trTarget1, vec2 fixedPos, vec2 anchorPos);

  /// The two objects' paths; x and y of the two anchors and of the fixed point; the length.
  virtual std::vector<Parameter> GetParasObject() const;
  /// Takes the length from such a list, for the joint too. A list without one is a `ContentError`.
  virtual void SetParasObject(const std::vector<std::string>& paras);

  void read(Fields& fields) override;
  void onCreate() override;
  void onDisable() override;

 protected:
  /// One of the two is called at every drawing: while it is taut, and while it is slack.
  virtual void OutOfInitDistance() {}
  virtual void InsideInitDistance() {}

 private:
  void Begin(Joint& joint, Routine update);
  Routine UpdateBetweenObjects();
  Routine UpdateToFixedPoint();
  void Draw(vec2 to, float slackWidth);

  /// The sag, by the share of its length that is slack.
  Curve curveDeltaLength;
  /// Units.
  float ropeWidth = 0.1f;

  Handle<LineRenderer> ropeLine;
  Handle<Object> trPoint1, trPoint2;
  Handle<Joint> jointConnect;
  vec2 anchorPosCache{0}, connectAnchorPosCache{0}, fixedPosConnect{0};
  float defLengthRope = 0;
  TaskHandle corouUpdateRope;
};

}  // namespace Vornak::Quenlor
