/*
 * Moves values along eased tracks, frame by frame. The setters only store options;
 * `Tween::advance` waits out the delay, makes the track, turns the elapsed time into a number of
 * runs and applies the eased progress. `Tweens` owns the tweens and drops the ended ones after
 * each pass.
 */
#include "engine/time/Tween.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace engine {

Tween::Tween(Object& owner, const Tracked& starter, Tracked& target, float duration,
             std::function<Track()> plan)
    : Task(owner, starter),
      target_(target),
      plan_(std::move(plan)),
      duration_(duration),
      firstFrame_(gameClock().frame() + 1) {
  ease(Ease::OutQuad);
}

Tween& Tween::ease(Ease ease) {
  ease_ = [ease](float t) { return eased(ease, t); };
  return *this;
}

Tween& Tween::ease(Curve curve) {
  ease_ = std::move(curve);
  return *this;
}

Tween& Tween::delay(float seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::loops(int count, Loop kind) {
  loops_ = count == kForever ? count : std::max(count, 1);
  loopKind_ = kind;
  return *this;
}

Tween& Tween::speedBased() {
  speedBased_ = true;
  return *this;
}

Tween& Tween::unscaled() {
  unscaled_ = true;
  return *this;
}

Tween& Tween::onUpdate(std::function<void()> call) {
  onUpdate_ = std::move(call);
  return *this;
}

Tween& Tween::then(std::function<void()> call) {
  then_ = std::move(call);
  return *this;
}

float Tween::progressAt(double runs) const {
  // The end of a run belongs to that run, not to the start of the next.
  double run = std::max(0.0, std::ceil(runs) - 1);
  // Runs of 2.25 give run 2 and t 0.25, which an incremental tween turns into 2 + ease(0.25); runs
  // of 2.0 give run 1 and t 1.
  auto t = float(runs - run);
  if (loopKind_ == Loop::Yoyo && std::fmod(run, 2) == 1) return ease_(1 - t);
  return ease_(t) + (loopKind_ == Loop::Incremental ? float(run) : 0);
}

void Tween::advance() {
  if (!target_) stop();
  float dt = unscaled_ ? realDeltaTime() : deltaTime();
  if (!isRunning() || isHeld() || dt <= 0 || gameClock().frame() < firstFrame_) return;

  elapsed_ += dt;
  if (elapsed_ < delay_) return;
  if (!track_) {
    track_ = plan_();
    // A length of 90 at a speed of 45 becomes 2 seconds.
    if (speedBased_) duration_ = track_->length / duration_;
  }

  constexpr double kRounding = 1e-5;
  // Without a duration the first step is already the end; a tween that loops forever then applies
  // the same value at each step and never finishes.
  double runs = duration_ > 0 ? (elapsed_ - delay_) / duration_ : std::max(loops_, 1);
  bool finished = loops_ != kForever && runs + kRounding >= loops_;
  track_->apply(progressAt(finished ? loops_ : runs));
  // `apply` and `onUpdate_` may stop the tween, and a stopped one must not complete.
  if (onUpdate_ && isRunning()) onUpdate_();
  if (finished && isRunning()) complete(then_);
}

void Tweens::advance() {
  // By index: callbacks add tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // The reference holds while the list grows, as only the pointers move.
    Tween& tween = *tweens_[i];
    bool faulted = true;
    guarded([&] {
      tween.advance();
      faulted = false;
    });
    if (faulted) tween.stop();
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->isRunning(); });
}

void Tweens::stopOn(const Tracked& target) {
  for (const auto& tween : tweens_)
    if (tween->target_ == &target) tween->stop();
}

bool Tweens::anyOn(const Tracked& target) const {
  // Stopped tweens stay listed until the end of a pass, so being listed is not enough.
  return std::ranges::any_of(
      tweens_, [&](const auto& tween) { return tween->target_ == &target && tween->isRunning(); });
}

}  // namespace engine
