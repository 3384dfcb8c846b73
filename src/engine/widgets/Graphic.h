#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Frame.h"

namespace engine {

/// `Stretch` keeps the borders of a sliced sprite. `Fit` and `Cover` keep the sprite's shape,
/// inside the frame or cropped by it.
NAMED_ENUM(ImageMode, Stretch, Fit, Cover);

/// A sprite, or without one a plain colour, over its object's frame.
class Image : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  ImageMode mode = ImageMode::Stretch;

  Rect bounds() const override { return frame_->screenRect(); }
  void draw(Painter& painter) const override;
  void read(Fields& fields) override;
  void onEnterWorld() override { frame_ = object().require<Frame>(); }

 private:
  Handle<Frame> frame_;
};

/// What a camera of the world sees, in the circle that fits its object's frame: the camera's
/// `size` is half the circle's height. Without a camera it draws nothing.
class Lens : public Renderer {
 public:
  Handle<Camera> camera;

  Rect bounds() const override { return frame_->screenRect(); }
  void draw(Painter& painter) const override;
  void onEnterWorld() override { frame_ = object().require<Frame>(); }

 private:
  Handle<Frame> frame_;
};

/// Text. On the interface it is aligned in its object's frame, and made smaller if it would not
/// fit; in the world, where it has no frame, around its object.
class Label : public Renderer {
 public:
  std::string text;
  float size = 32;  ///< Of an em.
  bool bold = true;
  bool wrap = false;
  vec2 align{0.5f};  ///< From (0, 0), bottom left, to (1, 1).
  float outline = 0;
  Color outlineColor = Color::rgb(0x1b2033);

  Rect bounds() const override;
  void draw(Painter& painter) const override;
  void read(Fields& fields) override;
  void onEnterWorld() override;

 private:
  struct Line {
    std::u32string text;
    float width;  ///< Ems.
  };
  struct Layout {
    std::string text;
    vec2 room{0};
    float wantedSize = 0;
    float size = 0;
    std::vector<Line> lines;
  };

  const Layout& layout(vec2 room) const;
  std::vector<Line> breakLines(float width) const;
  void drawLines(Painter& painter, const Affine& place, Color paint) const;

  Handle<Frame> frame_;
  mutable Layout layout_;
};

}  // namespace engine
