/*
 * Records a leader's path as points and lays a chain of parts along it by distance. Follow seeds
 * the path from the parts' present places; then each late frame records the leader, pulls the tail
 * toward any anchor, lays the parts and trims the path.
 */
#include "weapons/TailChain.h"

#include "engine/time/Clock.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(TailChain);

void TailTrack::Reset(std::span<const vec2> fromLeaderBack) {
  points_.assign(fromLeaderBack.begin(), fromLeaderBack.end());
  if (points_.size() >= 2) {
    vec2 last = normalizedOrZero(points_[points_.size() - 2] - points_.back());
    // Coinciding points give no direction, so the earlier one is kept.
    if (last != vec2(0)) tailAlong_ = last;
  }
}

void TailTrack::Record(vec2 leader, float step) {
  if (points_.size() < 2) {
    points_.push_front(leader);
    return;
  }
  // The last place is kept once it is a step on, or where the way turns; else it moves on.
  vec2 came = points_[0] - points_[1], goes = leader - points_[0];
  float cameLength = glm::length(came), goesLength = glm::length(goes);
  // The cosine limit 0.9999 means a bend of about 0.8 degrees. Moves of at most an eighth of a
  // step do not count as turns, so jitter adds no points.
  bool turns = cameLength > 0 && goesLength > step / 8 &&
               glm::dot(came, goes) < 0.9999f * cameLength * goesLength;
  if (cameLength >= step || turns)
    points_.push_front(leader);
  else
    points_.front() = leader;
}

TailTrack::Pose TailTrack::At(float distance) const {
  if (points_.empty()) return {vec2(0), tailAlong_};
  float walked = 0;
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    vec2 toward = points_[i] - points_[i + 1];
    float length = glm::length(toward);
    if (length <= 0) continue;
    // For points at heights 3, 1 and 0 and a distance of 2.5, the first stretch uses up 2, and a
    // share of 0.5 of the second gives height 0.5.
    if (walked + length >= distance) {
      float share = (distance - walked) / length;
      return {points_[i] - toward * share, toward / length};
    }
    walked += length;
  }
  // Past the oldest point: on along the last known direction.
  vec2 along = tailAlong_;
  // Searches from the oldest end for a stretch with some length, since repeated points have no
  // direction to carry on.
  for (size_t i = points_.size() - 1; i > 0; --i) {
    vec2 toward = points_[i - 1] - points_[i];
    if (glm::length(toward) > 0) {
      along = glm::normalize(toward);
      break;
    }
  }
  return {points_.back() - along * std::max(distance - walked, 0.f), along};
}

void TailTrack::Trim(float distance) {
  float walked = 0;
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    walked += glm::distance(points_[i], points_[i + 1]);
    if (walked >= distance) {
      // Point i + 1 closes the stretch that holds `distance`; its direction goes with it.
      vec2 along = normalizedOrZero(points_[i] - points_[i + 1]);
      if (along != vec2(0)) tailAlong_ = along;
      points_.resize(i + 2);
      return;
    }
  }
}

void TailTrack::Settle(vec2 anchor, float rate, float length, float seconds) {
  if (length <= 0 || rate <= 0) return;
  float walked = 0;
  for (size_t i = 1; i < points_.size(); ++i) {
    walked += glm::distance(points_[i - 1], points_[i]);
    float share = std::min(walked / length, 1.f);
    // The exponential makes the pull depend on elapsed time rather than on the number of frames.
    // The share is squared, so at half the length a rate of 2 acts as 0.5.
    points_[i] += (anchor - points_[i]) * (1 - std::exp(-rate * share * share * seconds));
  }
}

void TailChain::read(Fields& fields) {
  fields.read("spacing", spacing);
  fields.read("anchorPull", anchorPull);
}

void TailChain::Follow(Handle<Object> leader, std::vector<Handle<Object>> parts) {
  leader_ = leader;
  parts_ = std::move(parts);
  std::vector<vec2> back{leader_->position()};
  // Parts are stored tail first while the track wants the leader first, hence the reverse walk.
  for (auto part = parts_.rbegin(); part != parts_.rend(); ++part)
    back.push_back((*part)->position());
  track_.Reset(back);
  Lay();
}

void TailChain::onLateFrame() {
  if (!leader_ || parts_.empty()) return;
  float length = spacing * float(parts_.size() - 1);
  // Must come first, so that the distances below are measured from the leader's present place.
  track_.Record(leader_->position(), spacing / 4);
  if (anchor) track_.Settle(anchor->position(), anchorPull, length, deltaTime());
  Lay();
  track_.Trim(length);
}

void TailChain::Lay() {
  // From the tail, so that a part nested under the one before is placed after its parent.
  for (size_t i = 0; i < parts_.size(); ++i) {
    // A part that is gone leaves its slot empty; the others keep their distances.
    if (!parts_[i]) continue;
    // Four parts at spacing 1 lie 3, 2, 1 and 0 units back, so the last one sits on the leader.
    TailTrack::Pose pose = track_.At(spacing * float(parts_.size() - 1 - i));
    parts_[i]->setPosition(pose.position);
    parts_[i]->setAngle(angleOf(pose.along) - 90);
  }
}

}  // namespace Vornak::Quenlor
