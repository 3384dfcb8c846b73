#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A rectangle of the interface, in reference pixels. It is tied to two points of its parent's
/// frame, each from (0, 0) at the bottom left to (1, 1): its size is the distance between them plus
/// its own `size`, and its object's template position is the offset of its pivot from there.
/// The world position of an interface object is its screen point in pixels, and may be set.
class Frame : public Component {
 public:
  /// As laid out, in its object's frame.
  Rect rect() const;
  Rect screenRect() const;

  /// What is added to the distance between the anchors.
  vec2 size() const { return size_; }
  void setSize(vec2 size);
  vec2 pivot() const { return pivot_; }
  /// The pivot's offset from its anchor point.
  vec2 offset() const { return object().localPosition() - anchorPoint_; }
  void setOffset(vec2 offset) { object().setLocalPosition(anchorPoint_ + offset); }
  /// Moves the left and bottom edges to these distances from the lower anchor.
  void setMinInset(vec2 inset);
  /// Takes the other's size and screen position, wherever the two are anchored.
  void cover(const Frame& other);

  void read(Fields& fields) override;
  void onEnterWorld() override;
  void onLeaveWorld() override { onEnterWorld(); }
  void onParentChanged() override;

 private:
  friend class Grid;
  friend class Screen;
  friend class Widgets;

  void fitInto(const Rect& parent);
  void setExtent(vec2 extent) { rect_ = {-pivot_ * extent, (1.f - pivot_) * extent}; }

  Rect anchors_{vec2(0.5f), vec2(0.5f)};
  vec2 pivot_{0.5f}, size_{0};
  Rect rect_;
  vec2 anchorPoint_{0};  ///< In the parent's frame, as last laid out.
};

/// The root of a tree of interface objects, which it stretches over the window. It scales them so
/// that its `reference` size just fits. Screens are drawn by `order`, the highest on top.
class Screen : public Frame {
 public:
  int order = 0;

  void read(Fields& fields) override;
  void onEnterWorld() override;
  void onLeaveWorld() override;

 private:
  friend class Widgets;
  void fitWindow();

  vec2 reference_{1440, 1080};
};

/// Puts its active children into cells, row by row from the top left.
class Grid : public Component {
 public:
  vec2 cell{100}, spacing{0};
  Rect padding;     ///< Left and bottom, right and top.
  int columns = 0;  ///< 0: all in one row.

  void read(Fields& fields) override;

 private:
  friend class Widgets;
  /// The size that holds all the cells.
  vec2 extent() const;
  void arrange(const Rect& area) const;
  std::vector<Frame*> items() const;

  bool fit_ = false;  ///< Its own frame takes the size that holds the cells.
};

/// Hides whatever below it lies outside its frame, from the eye and from the finger.
class Clip : public Component {};

}  // namespace engine
