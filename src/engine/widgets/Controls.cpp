/*
 * Turns pointer and key input into values, clicks and scrolling for the interface. Pointer
 * handlers work in screen pixels and convert them by the frame's screen rectangle or the object's
 * scale. The slider and toggle store a new value before raising their event, and raise it just for
 * a change. The slider places its parts in the late frame, while the stick moves its handle at
 * each push. The list keeps a velocity from the drag and goes on sliding with it after release.
 */
#include "engine/widgets/Controls.h"

#include "engine/time/Clock.h"
#include "engine/widgets/Widgets.h"

namespace engine {

REGISTER_COMPONENT(Touchable);
REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Stick);
REGISTER_COMPONENT(ScrollList);

void Touchable::onEnterWorld() {
  object().require<Frame>();
  if (key) widgets().listenForKey(*this);
}

void Button::read(Fields& fields) {
  Touchable::read(fields);
  fields.read("interactable", interactable);
}

void Button::onPointerClick() {
  if (interactable) onClick();
}

void Slider::onCreate() {
  frame_ = object().require<Frame>();
  fill_ = object().child<Frame>("fill");
  handle_ = object().child<Frame>("handle");
}

void Slider::setValue(float value) {
  // Written so that a NaN, as from 0 / 0 on a track without width, becomes 0.
  value = value > 0 ? std::min(value, 1.f) : 0;
  if (std::exchange(value_, value) != value) onChange(value);
}

void Slider::onPointerDrag(vec2 point) {
  Rect track = frame_->screenRect();
  setValue((point.x - track.min.x) / track.size().x);
}

void Slider::onLateFrame() {
  if (!handle_) return;
  fill_->setSize({frame_->rect().size().x * value_, fill_->size().y});
  handle_->object().setPosition(frame_->screenRect().at({value_, 0.5f}));
}

void Toggle::read(Fields& fields) {
  Touchable::read(fields);
  fields.read("on", on_);
}

void Toggle::setOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  show();
  onChange(on);
}

void Toggle::show() {
  object().child("on").setActive(on_);
  object().child("off").setActive(!on_);
}

void Stick::read(Fields& fields) {
  if (fields.read("keys", keys_) && keys_.size() != 4)
    throw ContentError("keys: expected up, left, down and right");
}

void Stick::onPointerDrag(vec2 point) {
  Rect base = object().require<Frame>().screenRect();
  push((point - base.centre()) / (base.size() / 2.f));
}

void Stick::onFrame() {
  // A finger on the stick takes precedence over the keys.
  if (isPressed() || keys_.empty()) return;
  auto held = [this](int i) { return float(input().isHeld(keys_[i])); };
  push({held(3) - held(1), held(0) - held(2)});
}

void Stick::push(vec2 direction) {
  constexpr float kHandleTravel = 0.35f;
  // Shortens what is longer than 1 and leaves the rest, also avoiding a division by zero. Up and
  // right together give (1, 1), which becomes about (0.71, 0.71).
  direction_ = direction / std::max(glm::length(direction), 1.f);
  if (handle_)
    handle_->setOffset(direction_ * object().require<Frame>().rect().size() * kHandleTravel);
}

Frame& ScrollList::content() const {
  if (object().children().empty())
    throw ContentError("{} has nothing to scroll", object().describe());
  return object().children().front()->require<Frame>();
}

Rect ScrollList::freedom() const {
  Rect window = object().require<Frame>().rect();
  Rect shown = object().transform().inverse()(content().screenRect());
  // A window from 0 to 100 over content from 0 to 300 gives -200 to 0. Content smaller than the
  // window gives a negative size, which the loop turns into no freedom.
  Rect freedom{window.max - shown.max, window.min - shown.min};
  for (int axis : {0, 1})
    if (freedom.size()[axis] < 0.5f) freedom.min[axis] = freedom.max[axis] = 0;
  return freedom;
}

bool ScrollList::canScroll() const { return freedom() != Rect(); }

void ScrollList::scroll(vec2 by) {
  Rect limits = freedom();
  content().setOffset(content().offset() + glm::clamp(by, limits.min, limits.max));
}

void ScrollList::reveal(const Frame& item) {
  Rect window = object().require<Frame>().rect();
  Rect place = object().transform().inverse()(item.screenRect());
  velocity_ = vec2(0);
  // An item from -20 to 30 in a window from 0 to 100 moves by 20; one already inside does not
  // move.
  scroll(glm::max(window.min - place.min, 0.f) + glm::min(window.max - place.max, 0.f));
}

void ScrollList::onPointerDown(vec2 point) {
  finger_ = point;
  velocity_ = vec2(0);
}

void ScrollList::onPointerDrag(vec2 point) {
  vec2 by = (point - std::exchange(finger_, point)) / vec2(object().scale());
  scroll(by);
  if (realDeltaTime() > 0) velocity_ = blend(velocity_, by / realDeltaTime(), 0.5f);
}

void ScrollList::onLateFrame() {
  constexpr float kFriction = 5;
  if (isPressed()) return;
  // Dividing keeps the sign at any frame time: at 0.1 s, 300 slows to 200.
  velocity_ = glm::length(velocity_) < 10 ? vec2(0) : velocity_ / (1 + kFriction * realDeltaTime());
  // Also at rest: the window or the content may have changed its size.
  scroll(velocity_ * realDeltaTime());
}

}  // namespace engine
