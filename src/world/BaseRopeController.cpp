/*
 * Redraws a rope at every physics step, from an anchor on one object to an anchor on another or to
 * a fixed point. MakeConnection stores the ends and the rest length, and Begin starts the routine
 * that calls Draw until an end or the joint is gone. Draw compares the ends' distance with the
 * rest length to choose between sagging and straight, so a length set through SetParasObject shows
 * at the next drawing.
 */
#include "world/BaseRopeController.h"

#include <charconv>

namespace Vornak::Quenlor {

namespace {

/// Straight pieces in the drawn sag of a rope.
constexpr int kSegments = 16;
/// Where a rope's length stands among its saved parameters.
constexpr size_t kLengthEntry = 8;

// The cubic curve whose two control points hang `sag` below the chord's quarters.
Polygon SaggingLine(vec2 from, vec2 to, float sag) {
  // The middle of the curve hangs three quarters of `sag` below the chord: from (0, 0) to (8, 0)
  // with a sag of 2, it passes through (4, -1.5).
  vec2 first = blend(from, to, 0.25f) - vec2(0, sag);
  vec2 second = blend(from, to, 0.75f) - vec2(0, sag);
  Polygon points;
  // Both ends are included, so 16 pieces take 17 points.
  for (int i = 0; i <= kSegments; ++i) {
    float t = float(i) / kSegments, u = 1 - t;
    points.push_back(u * u * u * from + 3 * u * t * (u * first + t * second) + t * t * t * to);
  }
  return points;
}

std::string PathOf(Handle<Object> object) {
  // A rope to a fixed point has no second object, and its path is saved as empty.
  if (!object) return "";
  return object->parent() ? object->parent()->name + "/" + object->name : object->name;
}

}  // namespace

REGISTER_COMPONENT(BaseRopeController);

void BaseRopeController::read(Fields& fields) {
  fields.require("curveDeltaLength", curveDeltaLength);
  fields.read("ropeWidth", ropeWidth);
}

void BaseRopeController::onCreate() {
  ropeLine = object().require<LineRenderer>();
  ropeLine->order = 30;
}

void BaseRopeController::onDisable() {
  stopAllRoutines();
  if (jointConnect) jointConnect->destroy();
  if (ropeLine) ropeLine->points.clear();
  jointConnect = nullptr;
  trPoint1 = trPoint2 = nullptr;
}

void BaseRopeController::MakeConnection(Joint& jointConnected, Object& trTarget1, Object& trTarget2,
                                        vec2 anchorPos, vec2 connectAnchorPos) {
  trPoint1 = trTarget1;
  trPoint2 = trTarget2;
  anchorPosCache = anchorPos;
  connectAnchorPosCache = connectAnchorPos;
  defLengthRope = glm::distance(trTarget1.toWorld(anchorPos), trTarget2.toWorld(connectAnchorPos));
  Begin(jointConnected, UpdateBetweenObjects());
}

void BaseRopeController::MakeConnection(Joint& jointConnected, Object& trTarget1, vec2 fixedPos,
                                        vec2 anchorPos) {
  trPoint1 = trTarget1;
  // Clears the second end of an earlier connection, which GetParasObject would otherwise still
  // report.
  trPoint2 = nullptr;
  anchorPosCache = anchorPos;
  fixedPosConnect = fixedPos;
  defLengthRope = glm::distance(trTarget1.toWorld(anchorPos), fixedPos);
  Begin(jointConnected, UpdateToFixedPoint());
}

void BaseRopeController::Begin(Joint& joint, Routine update) {
  jointConnect = joint;
  // Only one routine may draw the line, so the one from an earlier connection is stopped first.
  corouUpdateRope.stop();
  corouUpdateRope = start(std::move(update));
}

Routine BaseRopeController::UpdateBetweenObjects() {
  co_await seconds(0.1f);
  while (trPoint1 && trPoint2 && jointConnect) {
    Draw(trPoint2->toWorld(connectAnchorPosCache), ropeWidth);
    co_await physicsStep();
  }
  ropeLine->points.clear();
}

Routine BaseRopeController::UpdateToFixedPoint() {
  while (trPoint1 && jointConnect) {
    // A slack rope to a fixed point is drawn only 0.01 wide; Draw goes back to `ropeWidth` once it
    // is taut.
    Draw(fixedPosConnect, 0.01f);
    co_await physicsStep();
  }
  ropeLine->points.clear();
}

void BaseRopeController::Draw(vec2 to, float slackWidth) {
  vec2 from = trPoint1->toWorld(anchorPosCache);
  float slack = defLengthRope - glm::distance(from, to);
  // A rope of length 10 with its ends 6 apart has a slack of 4, and the curve is read at 0.4; at
  // 12 apart it is taut. A rope of no length is drawn straight, which also avoids dividing by
  // zero.
  if (slack >= 0 && defLengthRope > 0) {
    InsideInitDistance();
    float sag = 0.75f * defLengthRope * curveDeltaLength(slack / defLengthRope);
    ropeLine->points = SaggingLine(from, to, sag);
    ropeLine->width = slackWidth;
  } else {
    OutOfInitDistance();
    ropeLine->points = {from, to};
    ropeLine->width = ropeWidth;
  }
}

std::vector<BaseRopeController::Parameter> BaseRopeController::GetParasObject() const {
  // The length must stay at index `kLengthEntry`, where SetParasObject looks for it.
  return {PathOf(trPoint1),  PathOf(trPoint2),        anchorPosCache.x,
          anchorPosCache.y,  connectAnchorPosCache.x, connectAnchorPosCache.y,
          fixedPosConnect.x, fixedPosConnect.y,       defLengthRope};
}

void BaseRopeController::SetParasObject(const std::vector<std::string>& paras) {
  std::string_view text = paras.size() > kLengthEntry ? paras[kLengthEntry] : std::string_view();
  // The -1 stays when there is nothing to parse or the number is out of range, and the check for
  // negatives then rejects it. The check against `end` rejects trailing characters, as in "5m".
  float length = -1;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, length).ptr != end || !std::isfinite(length) || length < 0)
    throw ContentError("\"{}\" is no length for a rope", text);
  defLengthRope = length;
  // A joint of another kind keeps its own limits, and only the drawing changes.
  if (auto* joint = jointConnect ? jointConnect->object().get<DistanceJoint>() : nullptr)
    joint->setDistance(length);
}

}  // namespace Vornak::Quenlor
