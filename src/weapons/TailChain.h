#pragma once

#include <deque>
#include <span>
#include <vector>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The way that a leader has come, newest point first, for parts that follow it at fixed
/// distances along that way. The leader's own place is always the first point.
class TailTrack {
 public:
  /// A place on the way, and the way's direction there, toward the leader.
  struct Pose {
    vec2 position;
    vec2 along;
  };

  /// Starts afresh from points laid out from the leader back; at least one.
  void Reset(std::span<const vec2> fromLeaderBack);
  /// The leader is at `leader` now. A point is kept each `step` units of its way, and where it
  /// turns.
  void Record(vec2 leader, float step);
  /// The place `distance` units back along the way from the leader. Past the oldest point the
  /// way runs on straight.
  Pose At(float distance) const;
  /// Forgets the points that lie wholly beyond `distance` from the leader: those that nothing
  /// laid out within it will reach again.
  void Trim(float distance);
  /// Draws the older points toward `anchor`: not at all at the leader, at `rate` a second at
  /// `length` back and beyond, so that the tail of a chain keeps to where it is held.
  void Settle(vec2 anchor, float rate, float length, float seconds);

  const std::deque<vec2>& points() const { return points_; }

 private:
  std::deque<vec2> points_;
  /// Beyond the oldest point, toward the leader.
  vec2 tailAlong_{0, 1};
};

/// Lays a chain of parts along the way that its leader has come, each `spacing` behind the next,
/// and turns each so that its up axis points along the way toward the leader. The parts are given
/// from the tail to the part at the leader; they may be nested, each under the one before.
class TailChain : public Component {
 public:
  /// Units between two parts.
  float spacing = 1;
  /// With an anchor, the tail is drawn toward it at `anchorPull` a second.
  Handle<Object> anchor;
  float anchorPull = 0;

  void read(Fields& fields) override;
  /// Starts following `leader`, from where the parts are now.
  void Follow(Handle<Object> leader, std::vector<Handle<Object>> parts);
  void onLateFrame() override;
  const TailTrack& track() const { return track_; }

 private:
  void Lay();

  Handle<Object> leader_;
  std::vector<Handle<Object>> parts_;
  TailTrack track_;
};

}  // namespace Vornak::Quenlor
