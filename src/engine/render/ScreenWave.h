#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"

namespace engine {

/// A ring that bends the picture: what lies within `width` of the circle of `radius` is drawn
/// pushed across it, by up to `amplitude`. All in pixels from the top left.
struct Ripple {
  vec2 centre{0};
  float radius = 0, amplitude = 0, width = 1;

  /// All that it may move.
  Rect reach() const;
};

/// The point of the flat picture that shows at `pixel` once the ripples have bent it.
vec2 RippledFrom(vec2 pixel, std::span<const Ripple> ripples);

/// A wave that spreads over the screen from a point of the world. Its curves run over its life,
/// from 0 to 1, which takes 1 / `speed` seconds of game time; lengths are world units.
struct ScreenWave {
  vec2 centre{0};
  float speed = 1;
  Curve radius{0}, amplitude{0}, width{1};
  float started = 0;
  /// Never 0.
  uint64_t id = 0;
};

/// The waves on screen now. They end by themselves.
class ScreenWaves {
 public:
  /// The wave's id, or 0 if a `speed` that is not above 0 leaves it unstarted.
  uint64_t start(vec2 centre, float speed, const Curve& radius, const Curve& amplitude,
                 const Curve& width);
  /// Ends that wave at once; nothing if it has ended already, or for 0.
  void stop(uint64_t id);
  /// Of those still running at `now`, in pixels, for a view that takes the world to pixels from
  /// the bottom left by `toScreen` on a screen `height` pixels high.
  std::vector<Ripple> ripplesAt(float now, const Affine& toScreen, float height);
  void clear() { waves_.clear(); }
  size_t count() const { return waves_.size(); }

 private:
  std::vector<ScreenWave> waves_;
  uint64_t lastId_ = 0;
};

}  // namespace engine
