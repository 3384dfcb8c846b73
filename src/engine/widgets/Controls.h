#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/Event.h"
#include "engine/widgets/Frame.h"

namespace engine {

/// Takes the touches that begin on its object's frame, and so keeps them from the world. By itself
/// it does nothing more, which is what a panel wants. One finger at a time holds an object; all the
/// touchables on that object hear of it. Points are screen pixels.
class Touchable : public Component {
 public:
  /// A key that holds it as a finger would, without ever clicking.
  std::optional<Key> key;

  bool isPressed() const { return pressed_; }

  virtual void onPointerDown(vec2 /*point*/) {}
  virtual void onPointerDrag(vec2 /*point*/) {}
  /// Follows every down, also when the finger is cancelled or the object is hidden.
  virtual void onPointerUp() {}
  /// After the up, if the finger was lifted over the object.
  virtual void onPointerClick() {}
  /// False lets a list around it take over a finger that starts to slide.
  virtual bool wantsDrags() const { return false; }

  void read(Fields& fields) override { fields.read("key", key); }
  void onEnterWorld() override;

 private:
  friend class Widgets;
  bool pressed_ = false;
};

/// It and what is below it are drawn darker and a little smaller while it is pressed.
class Button : public Touchable {
 public:
  Event<> onClick;
  bool interactable = true;

  void read(Fields& fields) override;
  void onPointerClick() override;
};

/// A value from 0 to 1 along its frame. It widens its descendant "fill", which is anchored to the
/// left, and moves its descendant "handle".
class Slider : public Touchable {
 public:
  Event<float> onChange;

  float value() const { return value_; }
  /// Raises `onChange` if that is a change.
  void setValue(float value);

  void onPointerDown(vec2 point) override { onPointerDrag(point); }
  void onPointerDrag(vec2 point) override;
  bool wantsDrags() const override { return true; }
  void onCreate() override;
  void onLateFrame() override;

 private:
  float value_ = 0;
  Handle<Frame> frame_, fill_, handle_;
};

/// Shows its descendant "on" or its descendant "off".
class Toggle : public Touchable {
 public:
  Event<bool> onChange;

  bool isOn() const { return on_; }
  /// Raises `onChange` if that is a change.
  void setOn(bool on);

  void read(Fields& fields) override;
  void onCreate() override { show(); }
  void onPointerClick() override { setOn(!on_); }

 private:
  void show();
  bool on_ = false;
};

/// An on-screen stick, which moves its descendant "handle".
class Stick : public Touchable {
 public:
  /// Zero at rest, and at most 1 long.
  vec2 direction() const { return direction_; }

  void read(Fields& fields) override;
  void onPointerDown(vec2 point) override { onPointerDrag(point); }
  void onPointerDrag(vec2 point) override;
  void onPointerUp() override { push(vec2(0)); }
  bool wantsDrags() const override { return true; }
  void onCreate() override { handle_ = object().child<Frame>("handle"); }
  void onFrame() override;
  void onDisable() override { push(vec2(0)); }

 private:
  void push(vec2 direction);

  std::vector<Key> keys_;  ///< Up, left, down, right.
  Handle<Frame> handle_;
  vec2 direction_{0};
};

/// A window on its first child, which a finger or the wheel slides wherever it is larger than the
/// window. Give its object a `Clip` too.
class ScrollList : public Touchable {
 public:
  bool canScroll() const;
  /// By reference pixels, as far as it goes.
  void scroll(vec2 by);
  void reveal(const Frame& item);

  void onPointerDown(vec2 point) override;
  void onPointerDrag(vec2 point) override;
  bool wantsDrags() const override { return true; }
  void onLateFrame() override;

 private:
  /// The least and the most by which the content may still move.
  Rect freedom() const;
  Frame& content() const;

  vec2 finger_{0}, velocity_{0};
};

}  // namespace engine
