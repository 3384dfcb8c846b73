/*
 * Poses bones from keyed clips. `read` checks the rows' widths and order, which lets `Sample`
 * index them without checks, and `onCreate` then records where each bone rests. After that
 * `onFrame` moves the clock on and `pose` writes each bone as its resting place plus the clip's
 * offset, so errors do not pile up from frame to frame.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"

namespace engine {

REGISTER_COMPONENT(Skeleton);

namespace {

/// The keys' values at `time`, eased between neighbours; `fallback` without keys.
template <size_t N>
std::array<float, N> Sample(const std::vector<std::vector<float>>& keys, float time,
                            std::array<float, N> fallback) {
  if (keys.empty()) return fallback;
  auto values = [](const std::vector<float>& key) {
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = key[i + 1];
    return out;
  };
  if (time <= keys.front()[0]) return values(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time >= keys[i][0]) continue;
    float span = keys[i][0] - keys[i - 1][0];
    // With keys [0, 20] and [0.4, -35], time 0.1 gives t = 0.25, eased to 0.15625, so the angle is
    // about 11.4.
    float t = span > 0 ? (time - keys[i - 1][0]) / span : 1;
    t = t * t * (3 - 2 * t);
    std::array<float, N> a = values(keys[i - 1]), b = values(keys[i]);
    for (size_t j = 0; j < N; ++j) a[j] += (b[j] - a[j]) * t;
    return a;
  }
  return values(keys.back());
}

void ReadKeys(Fields& fields, std::string_view key, std::vector<std::vector<float>>& keys,
              size_t width) {
  if (!fields.read(key, keys)) return;
  float last = -INFINITY;
  for (const std::vector<float>& row : keys) {
    if (row.size() != width)
      throw ContentError("{}: each key is {} numbers, the time first", key, width);
    // Equal times pass: from that time on the later key counts, which makes a jump.
    if (row[0] < last) throw ContentError("{}: keys must be in ascending time", key);
    last = row[0];
  }
}

// Angles blend as plain numbers, not the short way round: from 350 to 10 runs back through 180.
Skeleton::Pose Mix(const Skeleton::Pose& a, const Skeleton::Pose& b, float t) {
  return {a.move + (b.move - a.move) * t, a.angle + (b.angle - a.angle) * t,
          a.scale + (b.scale - a.scale) * t};
}

}  // namespace

Skeleton::Pose Skeleton::Track::at(float time) const {
  auto [x, y] = Sample<2>(move, time, {0, 0});
  auto [sx, sy] = Sample<2>(scale, time, {1, 1});
  return {{x, y}, Sample<1>(angle, time, {0})[0], {sx, sy}};
}

void Skeleton::Track::read(Fields& fields) {
  ReadKeys(fields, "angle", angle, 2);
  ReadKeys(fields, "move", move, 3);
  ReadKeys(fields, "scale", scale, 3);
}

void Skeleton::Clip::read(Fields& fields) {
  fields.require("length", length);
  // Written as a negation so that NaN is refused too. `onFrame` takes a remainder by this length.
  if (!(length > 0)) throw ContentError("length: must be above 0");
  fields.read("bones", bones);
}

void Skeleton::read(Fields& fields) {
  // The clips come first, because "play" is checked against them.
  fields.read("clips", clips_);
  fields.read("timeScale", timeScale);
  fields.read("blend", blend);
  std::string first;
  if (fields.read("play", first)) {
    if (!clips_.contains(first)) throw ContentError("play: no clip \"{}\"", first);
    current_ = first;
  }
}

void Skeleton::onCreate() {
  for (const auto& [clipName, clip] : clips_)
    for (const auto& entry : clip.bones) {
      const std::string& name = entry.first;
      // Bones are gathered from all clips, once each, so that a clip which leaves one out can
      // still bring it back to rest.
      if (std::ranges::any_of(bones_, [&](const Bone& b) { return b.name == name; })) continue;
      Object& bone = object().child(name);
      bones_.push_back({name, bone, bone.localPosition(), bone.localAngle(), bone.localScale()});
    }
  for (SpriteRenderer* sprite : object().getInChildren<SpriteRenderer>(Search::All)) {
    sprites_.emplace_back(sprite);
    // Kept beside `sprites_`, index by index. `setOrder` counts from these first orders, so
    // calling it again does not shift the sprites further.
    orders_.push_back(sprite->order);
  }
  pose();
}

void Skeleton::play(std::string_view clip, bool loop) {
  // The pose last shown, even one halfway through a blend, is where the new blend starts, so an
  // interrupted blend does not jump.
  for (Bone& bone : bones_) bone.from = bone.now;
  blendLeft_ = blend;
  current_ = clips_.contains(std::string(clip)) ? std::string(clip) : std::string();
  loop_ = loop;
  time_ = 0;
}

bool Skeleton::finished() const {
  auto clip = clips_.find(current_);
  // Having no clip counts as finished, and a looping clip never finishes.
  return clip == clips_.end() || (!loop_ && time_ >= clip->second.length);
}

void Skeleton::setOrder(int order) {
  if (orders_.empty()) return;
  // Recorded orders 3 and 5 with `order` 10 become 10 and 12.
  int lowest = *std::ranges::min_element(orders_);
  for (size_t i = 0; i < sprites_.size(); ++i)
    if (sprites_[i]) sprites_[i]->order = order + orders_[i] - lowest;
}

void Skeleton::onFrame() {
  float step = deltaTime() * timeScale;
  auto clip = clips_.find(current_);
  if (clip == clips_.end()) return;
  time_ += step;
  // The remainder carries over, so 0.9 in a clip of 0.8 goes on from 0.1. A clip played once runs
  // past its length here, and `pose` holds it at the end.
  if (loop_ && time_ >= clip->second.length) time_ = std::fmod(time_, clip->second.length);
  blendLeft_ = std::max(0.f, blendLeft_ - step);
  pose();
}

void Skeleton::pose() {
  auto clip = clips_.find(current_);
  if (clip == clips_.end()) return;
  // With `blend` 0.12 and 0.03 left, t is 0.75. The test of `blend` avoids dividing by zero if it
  // was set to 0 meanwhile.
  float t = blendLeft_ > 0 && blend > 0 ? 1 - blendLeft_ / blend : 1;
  for (Bone& bone : bones_) {
    auto track = clip->second.bones.find(bone.name);
    // A bone that this clip does not name heads for the default pose, which is its resting place.
    Pose target = track == clip->second.bones.end()
                      ? Pose{}
                      : track->second.at(std::min(time_, clip->second.length));
    bone.now = t < 1 ? Mix(bone.from, target, t) : target;
    if (!bone.object) continue;
    bone.object->setLocalPosition(bone.place + bone.now.move);
    bone.object->setLocalAngle(bone.angle + bone.now.angle);
    bone.object->setLocalScale(vec3(vec2(bone.scale) * bone.now.scale, bone.scale.z));
  }
}

}  // namespace engine
