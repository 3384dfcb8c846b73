#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Service.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
NAMED_ENUM(Key, W, A, S, D, Up, Left, Down, Right, Space);

/// One finger in this frame, in pixels from the bottom left.
struct Touch {
  int64_t id;
  TouchPhase phase;
  vec2 position, delta{0};
  /// The interface lay under it when the frame began.
  bool overInterface = false;
  /// One of the two fingers that stand for the mouse wheel. The interface does not feel them.
  bool isWheel = false;
  /// The interface lay under it when it went down: it is the interface's, wherever it goes.
  bool beganOverInterface = false;

  bool isLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Fingers and keys. Events are queued as they come and become the next frame's state; a finger
/// shows each of its begin and its end for one whole frame, however quickly it tapped.
class Input : public Service<Input> {
 public:
  /// Oldest first. A lifted finger is still here in the frame of its end.
  std::span<const Touch> touches() const { return touches_; }
  /// The touch while there is exactly one, else null.
  const Touch* singleTouch() const { return touches_.size() == 1 ? &touches_[0] : nullptr; }
  /// Where the oldest finger is, or last was.
  vec2 pointer() const { return pointer_; }
  bool isHeld(Key key) const { return keys_[size_t(key)]; }

  void fingerDown(int64_t id, vec2 position) {
    queue_.push_back({id, TouchPhase::Began, position});
  }
  void fingerMove(int64_t id, vec2 position) {
    queue_.push_back({id, TouchPhase::Moved, position});
  }
  void fingerUp(int64_t id, vec2 position) { queue_.push_back({id, TouchPhase::Ended, position}); }
  /// Every finger and key, as when the window loses the focus.
  void cancelAll();
  void setKey(Key key, bool held) { keys_[size_t(key)] = held; }
  /// Spreads two fingers, or with negative `notches` closes them, over the next few frames.
  void pinch(float notches);

  void beginFrame();

 private:
  friend class Widgets;

  void applyQueue();
  void advancePinch();

  std::vector<Touch> touches_;
  std::deque<Touch> queue_;
  vec2 pointer_{0};
  std::bitset<16> keys_;
  float pinchLeft_ = 0;  ///< Pixels.
  int pinchRest_ = 0;    ///< Frames for which the wheel's fingers have lain still.
};

inline Input& input() { return Input::current(); }

}  // namespace engine
