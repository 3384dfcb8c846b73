#pragma once

#include "world/BlockBase.h"

namespace Vornak::Quenlor {

/// A block that answers a tap. It shows its damage by failing, and has no cracked picture. A kind
/// that overrides `OnBrokenEvent` without calling the base's stays in place as a wreck.
class Device : public BlockBase, public IClickableToTurnOnBlock {
 protected:
  void InitCrackSprite() override {}
  void OnCrackedEvent() override {}

  /// Shrinks it and turns it grey.
  void ShowBrokenLook();
  /// Whether to answer a tap now: always while it has health, and as a wreck once in `wreckPause`
  /// seconds.
  bool AcceptClick(float wreckPause);

 private:
  float lastTimeClick = -kInfinity;
};

/// A device that runs until it cracks. From then on it is still, and ignores taps.
class RunningDevice : public Device {
 public:
  void ClickOn() final;
  void onEnable() final;

 protected:
  /// Begins the idle animation, at every activation.
  virtual void OnRun() {}
  virtual void OnClick() = 0;
  /// Once; its routines have been stopped.
  virtual void OnStop() {}

  void Stop();
  void OnCrackedEvent() final { Stop(); }

 private:
  bool isStopped = false;
};

/// A child that is animated from the pose that its template gives it.
class MovingPart {
 public:
  MovingPart() = default;
  explicit MovingPart(Object& part)
      : part(part), restPosition(part.localPosition()), restScale(part.localScale()) {}

  /// Ends its tweens and puts it back, so that the next ones never start from halfway.
  Object& Rewind() const;
  Object& object() const { return *part; }

 private:
  Handle<Object> part;
  vec2 restPosition{0};
  vec3 restScale{1};
};

inline void ToggleShown(Object& part) { part.setActive(!part.isActiveSelf()); }
void HideChildren(const Object& parent);

}  // namespace Vornak::Quenlor
