#pragma once

#include "engine/scene/Handle.h"

namespace engine {

class Object;

/// Work that goes on over frames, a routine or a tween. It is stopped when the object that owns
/// it is deactivated, or when the component that began it is destroyed.
class Task : public Tracked {
 public:
  bool isRunning() const { return owner_ != nullptr; }
  /// Safe at any time, also from inside the task, which then ends at its next wait.
  virtual void stop();

  const Tracked* starter() const { return starter_; }

 protected:
  Task(Object& owner, const Tracked& starter);
  ~Task() override { Task::stop(); }

  /// True while the game is suspended, unless the owner runs through that.
  bool isHeld() const;

 private:
  Object* owner_;
  const Tracked* starter_;
};

/// Refers to a routine or tween, and reads as false once that has ended or been stopped.
class TaskHandle {
 public:
  TaskHandle() = default;
  TaskHandle(Task& task) : task_(task) {}

  explicit operator bool() const { return task_ && task_->isRunning(); }
  void stop() {
    if (task_) task_->stop();
  }

 private:
  Handle<Task> task_;
};

}  // namespace engine
