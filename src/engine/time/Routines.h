#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"

namespace engine {

/// A routine that has been started.
class RoutineTask final : public Task {
 public:
  RoutineTask(Object& owner, const Tracked& starter, Routine routine);
  void stop() override;

 private:
  friend class Routines;
  friend struct Routine::promise_type::Sleep;

  /// Runs it to its next wait. False when it is over.
  bool resume();

  std::optional<Routine> routine_;
  std::coroutine_handle<> innermost_;
  Wait wait_{};
  uint64_t waitFrame_ = 0;
  bool executing_ = false;
};

/// Keeps the waiting routines in order of time, so that one costs nothing until it is due.
class Routines : public Service<Routines> {
 public:
  TaskHandle start(Object& owner, const Tracked& starter, Routine routine);
  void resumeDue();
  void resumeAfterPhysicsStep();

 private:
  using Queue = std::multimap<double, std::unique_ptr<RoutineTask>>;

  void resumeDue(Queue& queue, double now);
  void run(std::unique_ptr<RoutineTask> task);

  Queue byGameTime_, byRealTime_;
  std::vector<std::unique_ptr<RoutineTask>> afterPhysicsStep_;
};

}  // namespace engine
