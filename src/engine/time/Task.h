#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Object;

/// Work that goes on over frames, a routine or a tween. It is stopped when the object that owns
/// it is deactivated, or when the component that began it is destroyed. It ends once, either
/// completed (a tween at its goal, a routine at its last line) or stopped.
class Task : public Tracked {
 public:
  bool isRunning() const { return owner_ != nullptr; }
  /// Safe at any time, also from inside the task, which then ends at its next wait.
  virtual void stop();

  /// Calls `call` once, when it ends: with true if it completed, false if it was stopped. Nothing
  /// is called for a task that has already ended.
  void whenEnded(std::function<void(bool completed)> call);

  const Tracked* starter() const { return starter_; }

 protected:
  Task(Object& owner, const Tracked& starter);
  ~Task() override { Task::stop(); }

  /// Ends it as completed: `last` is called, then whatever waits for its end.
  void complete(const std::function<void()>& last = {});
  /// True while the game is suspended, unless the owner runs through that.
  bool isHeld() const;
  Object* owner() const { return owner_; }

 private:
  void end(bool completed, const std::function<void()>& last);

  Object* owner_;
  const Tracked* starter_;
  std::vector<std::function<void(bool)>> whenEnded_;
};

/// Refers to a routine or tween, and reads as false once that has ended or been stopped.
class TaskHandle {
 public:
  TaskHandle() = default;
  TaskHandle(Task& task) : task_(task) {}

  explicit operator bool() const { return task_ && task_->isRunning(); }
  /// Safe on an empty handle and on one whose task has ended.
  void stop() {
    if (*this) task_->stop();
  }
  /// While it runs.
  Task* get() const { return *this ? task_.get() : nullptr; }

 private:
  Handle<Task> task_;
};

}  // namespace engine
