/*
 * Turns queued events into one state per frame, and plays the mouse wheel as two made-up fingers.
 * `beginFrame` drops lifted fingers and rests the others, then either moves the wheel's pair or
 * applies the queue. Real events wait while the pair is down; their arrival cancels it, and the
 * next frame applies them.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kPixelsPerNotch = 45;
// So far apart that no turn of the wheel brings them together.
constexpr float kWheelFingerGap = 20000;
constexpr int64_t kWheelFinger = std::numeric_limits<int64_t>::min();
// They linger, since the zoom springs back from its limits only while two fingers are down.
constexpr int kLingerFrames = 20;

}  // namespace

// Events not yet applied are dropped, but the cancellations go through the queue, so fingers show
// them in the next frame.
void Input::cancelAll() {
  keys_.reset();
  queue_.clear();
  for (const Touch& touch : touches_)
    queue_.push_back({touch.id, TouchPhase::Cancelled, touch.position});
}

// A value that is not finite would spoil the running sum for good.
void Input::pinch(float notches) {
  if (std::isfinite(notches))
    pinchLeft_ = std::clamp(pinchLeft_ + notches * kPixelsPerNotch, -400.f, 400.f);
}

void Input::beginFrame() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.isLifted(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = vec2(0);
  }
  if (!touches_.empty() && touches_[0].isWheel) {
    advancePinch();
    return;
  }
  applyQueue();
  if (!touches_.empty()) {
    pointer_ = touches_[0].position;
    pinchLeft_ = 0;
  } else if (pinchLeft_ != 0) {
    pinchRest_ = 0;
    for (int i : {0, 1})
      touches_.push_back({kWheelFinger + i, TouchPhase::Began,
                          pointer_ + vec2(kWheelFingerGap * float(i), 0), vec2(0), false, true});
  }
}

void Input::applyQueue() {
  for (; !queue_.empty(); queue_.pop_front()) {
    const Touch& event = queue_.front();
    auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    if (touch == touches_.end()) {
      if (event.phase == TouchPhase::Began) touches_.push_back(event);
      continue;
    }
    // A second change of phase waits, with all events behind it, for another frame: a tap queued
    // whole shows its begin now and its end in the next.
    if (touch->phase == TouchPhase::Began || touch->isLifted()) return;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.isLifted())
      touch->phase = event.phase;
    else if (touch->delta != vec2(0))
      touch->phase = TouchPhase::Moved;
  }
}

void Input::advancePinch() {
  // Each frame covers 30% of the way, so 45 pixels start with a step of 13.5. The last bit goes at
  // once, or the steps would not reach 0 and the rest would not be counted.
  float step = std::abs(pinchLeft_) < 2 ? pinchLeft_ : pinchLeft_ * 0.3f;
  pinchLeft_ -= step;
  pinchRest_ = step == 0 ? pinchRest_ + 1 : 0;
  touches_[1].position.x += step;
  touches_[1].delta.x = step;
  if (step != 0) touches_[1].phase = TouchPhase::Moved;
  // A real finger takes over at once.
  if (pinchRest_ > kLingerFrames || !queue_.empty()) {
    pinchLeft_ = 0;
    for (Touch& touch : touches_) touch.phase = TouchPhase::Cancelled;
  }
}

}  // namespace engine
