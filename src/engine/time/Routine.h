#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class RoutineTask;

/// What a routine waits for with `co_await`. Every wait lasts until the next frame at least.
struct Wait {
  enum class For { GameTime, RealTime, PhysicsStep };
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
    Call await_transform(Routine&& routine) { return {{}, routine.frame_}; }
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

}  // namespace engine
