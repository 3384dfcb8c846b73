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
  friend class Gather;
  friend struct Routine::promise_type::Sleep;

  /// Runs it to its next wait. False when it is over.
  bool resume();
  void waitFor(Routine::Frame frame, Wait wait);

  std::optional<Routine> routine_;
  std::coroutine_handle<> innermost_;
  /// A routine may run on another object than its starter's: it stops once its starter has gone.
  Handle<const Tracked> starterAlive_;
  Wait wait_{};
  uint64_t waitFrame_ = 0;
  bool executing_ = false;
};

/// Keeps the waiting routines in order of time, so that one costs nothing until it is due, and
/// apart those that wait for an end, which cost nothing until it comes.
class Routines : public Service<Routines> {
 public:
  /// `whenEnded`, if given, hears of its end even if it ends before its first wait.
  TaskHandle start(Object& owner, const Tracked& starter, Routine routine,
                   std::function<void(bool)> whenEnded = {});
  void resumeDue();
  void resumeAfterPhysicsStep();
  /// Resumes a routine that waits for an end, now.
  void wake(RoutineTask& task);

 private:
  using Queue = std::multimap<double, std::unique_ptr<RoutineTask>>;

  void resumeDue(Queue& queue, double now);
  void run(std::unique_ptr<RoutineTask> task);

  Queue byGameTime_, byRealTime_;
  std::vector<std::unique_ptr<RoutineTask>> afterPhysicsStep_, waitingForAnEnd_;
};

}  // namespace engine
