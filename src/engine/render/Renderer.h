#pragma once

#include "engine/scene/Object.h"

namespace engine {

class Painter;

/// A component that draws. In the world, renderers are drawn by sorting layer, then by order, then
/// from far to near (z), then as they were activated; on the interface, in hierarchy order.
class Renderer : public Component {
 public:
  Color color;
  /// 0 covers what is behind, 1 only adds light to it.
  float additive = 0;
  SortingLayer sortingLayer{};
  int order = 0;

  /// All that `draw` may touch, in the world.
  virtual Rect bounds() const = 0;
  virtual void draw(Painter& painter) const = 0;

  void read(Fields& fields) override;
  void onEnterWorld() override;
  void onLeaveWorld() override;

 protected:
  /// The bounds of a renderer that is always in view.
  static constexpr Rect kEverywhere{vec2(-kInfinity), vec2(kInfinity)};

 private:
  friend class Graphics;
  int listIndex_ = -1;
  uint64_t serial_ = 0;
};

}  // namespace engine
