#pragma once

#include <deque>
#include <span>

#include "engine/base/Polygon.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A band along a list of points. Its sprite, if it has one, is stretched along it.
class Ribbon : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  float width = 0.2f;
  /// Both run from 0 at the first point to 1 at the last, and multiply `width` and `color`.
  Curve widthAlong;
  Gradient colorAlong;

  void read(Fields& fields) override;

 protected:
  void drawAlong(Painter& painter, const Polygon& points) const;
};

class LineRenderer : public Ribbon {
 public:
  Polygon points;
  bool worldSpace = true;

  Rect bounds() const override;
  void draw(Painter& painter) const override;
  void read(Fields& fields) override;
};

/// The way that its object has come in the last `time` seconds, newest point first.
class TrailRenderer : public Ribbon {
 public:
  float time = 0.5f;
  bool emitting = true;

  void clear() { marks_.clear(); }

  Rect bounds() const override;
  void draw(Painter& painter) const override;
  void read(Fields& fields) override;
  void onDisable() override { clear(); }
  void onLateFrame() override;

 private:
  struct Mark {
    vec2 position;
    float time;
  };
  std::deque<Mark> marks_;
  float spacing_ = 0.4f;
};

}  // namespace engine
