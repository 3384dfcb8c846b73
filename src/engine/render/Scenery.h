#pragma once

#include <vector>

#include "engine/base/Polygon.h"
#include "engine/physics/Ground.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Fills the view with `colors`, which run from the world height `heights.min` up to `heights.max`.
class SkyRenderer : public Renderer {
 public:
  Rect bounds() const override { return kEverywhere; }
  void draw(Painter& painter) const override;
  void read(Fields& fields) override;

 private:
  Gradient colors_;
  Range heights_;
};

/// A distant layer, which keeps the share `follow` of the camera's movement: 0 is fixed in the
/// world and 1 is fixed on the screen.
class ParallaxRenderer : public Renderer {
 public:
  Rect bounds() const override { return kEverywhere; }
  void draw(Painter& painter) const override;
  void read(Fields& fields) override;

 private:
  const Sprite* sprite_ = nullptr;
  vec2 follow_{0};
  float drift_ = 0;  ///< Units a second, sideways.
  bool repeat_ = true;
};

/// Draws the `GroundCollider` of its object: earth, a surface strip, and scorched holes.
class GroundRenderer : public Renderer {
 public:
  const Sprite* earth = nullptr;
  const Sprite* surface = nullptr;  ///< Its pivot is at its top left.

  /// Convex pieces of what has been cut out of the ground within `area`.
  std::vector<Polygon> hollowsIn(const Rect& area) const;

  Rect bounds() const override { return kEverywhere; }
  void draw(Painter& painter) const override;
  void read(Fields& fields) override;
  void onCreate() override { ground_ = object().require<GroundCollider>(); }

 private:
  struct Picture {
    std::optional<uint32_t> revision;
    std::vector<Polygon> solid, hollow, scorched;
  };

  const Picture& pictureOf(size_t chunk) const;

  Handle<GroundCollider> ground_;
  Color hollowColor_, scorchColor_;
  mutable std::vector<Picture> pictures_;
};

/// Waves and depth, where the `BoxCollider` of its object overlaps the hollows of its `bed`.
class WaterRenderer : public Renderer {
 public:
  Handle<GroundRenderer> bed;

  Rect bounds() const override;
  void draw(Painter& painter) const override;
  void read(Fields& fields) override;
  void onCreate() override { zone_ = object().require<BoxCollider>(); }

 private:
  void drawWaves(Painter& painter, Range span, float level) const;

  Handle<BoxCollider> zone_;
  Color shallow_, deep_, foam_;
};

}  // namespace engine
