#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/time/Task.h"

namespace engine {

class RoutineTask;
template <class... Args>
class Event;
class Until;
class Gather;

/// What a routine waits for with `co_await`. Every wait lasts until the next frame at least.
struct Wait {
  enum class For { GameTime, RealTime, PhysicsStep, Ending };
  For what;
  float seconds;
};

[[nodiscard]] inline Wait seconds(float duration) { return {Wait::For::GameTime, duration}; }
[[nodiscard]] inline Wait realSeconds(float duration) { return {Wait::For::RealTime, duration}; }
[[nodiscard]] inline Wait nextFrame() { return seconds(0); }
/// Resumes after the next physics step, and its contacts.
[[nodiscard]] inline Wait physicsStep() { return {Wait::For::PhysicsStep, 0}; }

/// A timed routine: a member coroutine that is begun with `Component::start`, or awaited by
/// another routine. Take its parameters by value, and hold handles, not pointers, across a wait.
///
/// Besides time it can wait for an end: `co_await` a tween, a `TaskHandle` to a tween or routine,
/// an `Event`, or `allOf(...)` or `anyOf(...)` of those, of routines and of timed waits. It goes
/// on right where the end comes (after the tween's last step, the routine's last line, within the
/// event's raise), so a chain of waits keeps the frames of a chain of `then`s. See `Until`.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };
    struct Sleep : std::suspend_always {
      Wait wait;
      void await_suspend(Frame frame) const;
    };
    struct Call : std::suspend_always {
      Frame callee;
      Frame await_suspend(Frame frame) const {
        callee.promise().task = frame.promise().task;
        callee.promise().caller = frame;
        return callee;
      }
      void await_resume() const {
        if (callee.promise().fault) std::rethrow_exception(callee.promise().fault);
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }
    Sleep await_transform(Wait wait) { return {{}, wait}; }
    /// Runs the other routine inline, as a part of this one.
    Call await_transform(Routine&& routine) { return {{}, routine.frame_}; }
    Gather await_transform(Until until);
    Gather await_transform(Task& task);
    Gather await_transform(TaskHandle task);
    template <class... Args>
    Gather await_transform(Event<Args...>& event);
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RoutineTask;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

namespace detail {
struct Gate;

/// Tells of an event's raise once; dropped unraised, with its event, it tells of that.
struct Raise {
  std::function<void(bool)> ended;
  bool raised = false;
  void operator()() {
    if (!std::exchange(raised, true)) ended(true);
  }
  ~Raise() {
    if (!raised) ended(false);
  }
};
}  // namespace detail

/// One thing whose end a routine waits for.
///
/// - A tween or a `TaskHandle`: its end. Completed, the wait is met; stopped, it can never be.
///   One that is over before the wait begins counts as completed.
/// - A `Routine` or a `Wait`: started by the wait as a routine of its own, on the same object and
///   by the same component as the waiting one. It is the wait's: it is stopped when the wait is
///   over or the waiting routine stops.
/// - An `Event`: its next raise. Cleared or destroyed first, it can never be met.
class Awaited {
 public:
  Awaited(Task& task) : task_(task) {}
  Awaited(TaskHandle task) : task_(task) {}
  Awaited(Routine routine) : child_(std::move(routine)) {}
  Awaited(Wait wait);
  template <class... Args>
  Awaited(Event<Args...>& event)
      : listen_([&event](Tracked& owner, std::function<void(bool)> ended) {
          auto raise = std::make_shared<detail::Raise>(std::move(ended));
          event.add(owner, [raise](const Args&...) { (*raise)(); });
        }) {}

 private:
  friend struct detail::Gate;
  TaskHandle task_;
  std::optional<Routine> child_;
  std::function<void(Tracked&, std::function<void(bool)>)> listen_;
};

/// What a routine waits for: all, or any one, of several ends.
///
/// A wait that can no longer be met (all of it, and one of the tweens was stopped; any of it, and
/// every one was) stops the waiting routine, as a stopped tween never calls its `then`: what
/// follows the wait never runs on what has been torn down. A wait that is met before it begins
/// (a tween already over) goes on at the next frame, so that a loop of waits never spins.
class Until {
 public:
  Until(std::vector<Awaited> items, bool any) : items_(std::move(items)), any_(any) {}

 private:
  friend class Gather;
  std::vector<Awaited> items_;
  bool any_;
};

namespace detail {
template <class... Items>
std::vector<Awaited> awaited(Items&&... items) {
  static_assert(sizeof...(items) > 0);
  std::vector<Awaited> all;
  all.reserve(sizeof...(items));
  (all.emplace_back(std::forward<Items>(items)), ...);
  return all;
}
}  // namespace detail

/// Goes on once every one has ended: `co_await allOf(fadeIn, seconds(2), Blink())`.
template <class... Items>
[[nodiscard]] Until allOf(Items&&... items) {
  return {detail::awaited(std::forward<Items>(items)...), false};
}

/// Goes on at the first end; the routines that it started are then stopped.
template <class... Items>
[[nodiscard]] Until anyOf(Items&&... items) {
  return {detail::awaited(std::forward<Items>(items)...), true};
}

/// The wait for an `Until`, kept in the waiting routine's frame.
class Gather : public std::suspend_always {
 public:
  explicit Gather(Until until) : until_(std::move(until)) {}
  void await_suspend(Routine::Frame frame);

 private:
  Until until_;
  std::shared_ptr<detail::Gate> gate_;
};

inline Gather Routine::promise_type::await_transform(Until until) {
  return Gather(std::move(until));
}
inline Gather Routine::promise_type::await_transform(Task& task) { return Gather(allOf(task)); }
inline Gather Routine::promise_type::await_transform(TaskHandle task) {
  return Gather(allOf(task));
}
template <class... Args>
Gather Routine::promise_type::await_transform(Event<Args...>& event) {
  return Gather(allOf(event));
}

}  // namespace engine
