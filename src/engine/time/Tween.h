#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/time/Ease.h"
#include "engine/time/Task.h"

namespace engine {

class Renderer;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A value on its way, set up by one chained expression:
///
///     tween(tower).rotateLocal(90, 2.75f).ease(Ease::InSine).then([this] { Fire(); });
///
/// It takes its start value when its delay is over, and ends with its owner or its target. Keep a
/// `TaskHandle` to it, never the reference. A routine waits for its end with `co_await`; tweens
/// run one after another as waits in a routine, and together in `allOf` (`time/Routine.h`).
class Tween final : public Task {
 public:
  /// The way from the present value to the goal.
  struct Track {
    float length;                      ///< In the value's own units.
    std::function<void(float)> apply;  ///< 0 is the start, 1 the goal.
  };

  Tween(Object& owner, const Tracked& starter, Tracked& target, float duration,
        std::function<Track()> plan);

  /// `OutQuad` unless given.
  Tween& ease(Ease ease);
  Tween& ease(Curve curve);
  Tween& delay(float seconds);
  /// `count` runs in all, or `kForever`; the way back of a yoyo is a run.
  Tween& loops(int count, Loop kind = Loop::Restart);
  /// Reads the duration as a speed, in the value's units a second.
  Tween& speedBased();
  /// Runs on real time.
  Tween& unscaled();
  Tween& onUpdate(std::function<void()> call);
  /// Not called if the tween is stopped.
  Tween& then(std::function<void()> call);

 private:
  friend class Tweens;
  void advance();
  float progressAt(double runs) const;

  Handle<Tracked> target_;
  std::function<Track()> plan_;
  std::optional<Track> track_;
  std::function<float(float)> ease_;
  std::function<void()> onUpdate_, then_;
  double elapsed_ = 0;
  float duration_, delay_ = 0;
  uint64_t firstFrame_;
  int loops_ = 1;
  Loop loopKind_ = Loop::Restart;
  bool speedBased_ = false, unscaled_ = false;
};

enum class PathShape { Straight, Curved };
/// `Shortest` turns at most half a turn; `Full` goes to the very angle, be it 720.
enum class Turn { Shortest, Full };

/// The tweens of an object's transform. Durations are seconds, angles degrees.
class ObjectTweens {
 public:
  ObjectTweens(Object& owner, const Tracked& starter, Object& target)
      : owner_(owner), starter_(starter), target_(target) {}

  Tween& move(vec2 to, float duration);
  Tween& moveX(float to, float duration);
  Tween& moveY(float to, float duration);
  Tween& moveLocal(vec2 to, float duration);
  Tween& moveLocalX(float to, float duration);
  Tween& moveLocalY(float to, float duration);
  /// From where the object is through the world `points`, at an even speed before easing.
  /// `onWaypoint` gets the index of each point as it is reached.
  Tween& path(std::vector<vec2> points, float duration, PathShape shape = PathShape::Straight,
              const std::function<void(int)>& onWaypoint = {});

  Tween& rotate(float to, float duration, Turn turn = Turn::Shortest);
  Tween& rotateLocal(float to, float duration, Turn turn = Turn::Shortest);
  Tween& rotateLocal(vec3 euler, float duration, Turn turn = Turn::Shortest);

  Tween& scale(float to, float duration) { return scale(vec3(to), duration); }
  Tween& scale(vec3 to, float duration);
  Tween& scaleX(float to, float duration);
  Tween& scaleY(float to, float duration);

  /// Out by `punch`, then `vibrato` dying swings a second. `elasticity`, from 0 to 1, is how far
  /// they swing past the start. Punches and shakes end where they began.
  Tween& punchRotation(vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tween& punchScale(vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tween& punchPosition(vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  /// `vibrato` jolts a second, each within `randomness` degrees of opposite to the one before.
  Tween& shakePosition(vec3 strength, float duration, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
  Tween& shakeRotation(vec3 strength, float duration, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
  Tween& shakeScale(vec3 strength, float duration, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

  /// Hands `set` a number that runs from `from` to `to`.
  Tween& value(float from, float to, float duration, std::function<void(float)> set);
  /// Only takes time: `tween().wait(2).then(...)` is a delayed call.
  Tween& wait(float duration);

 private:
  Tween& add(float duration, std::function<Tween::Track()> plan);

  Object& owner_;
  const Tracked& starter_;
  Object& target_;
};

/// The tweens of a sprite's, image's or label's colour.
class RendererTweens {
 public:
  RendererTweens(Object& owner, const Tracked& starter, Renderer& target)
      : owner_(owner), starter_(starter), target_(target) {}

  Tween& color(Color to, float duration);
  Tween& fade(float alpha, float duration);

 private:
  Object& owner_;
  const Tracked& starter_;
  Renderer& target_;
};

class Tweens : public Service<Tweens> {
 public:
  Tween& add(std::unique_ptr<Tween> tween) { return *tweens_.emplace_back(std::move(tween)); }
  void advance();
  void stopOn(const Tracked& target);
  bool anyOn(const Tracked& target) const;

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
};

/// An object's tweens and its renderer's are apart: each is a target of its own.
inline void stopTweens(const Tracked& target) { Tweens::current().stopOn(target); }
inline bool isTweening(const Tracked& target) { return Tweens::current().anyOn(target); }

}  // namespace engine
