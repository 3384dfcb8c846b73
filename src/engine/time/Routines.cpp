#include "engine/time/Routines.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Thirty frames of 1/60 s add up to half a second only within rounding.
constexpr double kRounding = 1e-6;

}  // namespace

void Routine::promise_type::Sleep::await_suspend(Frame frame) const {
  RoutineTask& task = *frame.promise().task;
  task.innermost_ = frame;
  task.wait_ = wait;
  task.waitFrame_ = gameClock().frame();
}

RoutineTask::RoutineTask(Object& owner, const Tracked& starter, Routine routine)
    : Task(owner, starter), routine_(std::move(routine)), innermost_(routine_->frame_) {
  routine_->frame_.promise().task = this;
}

void RoutineTask::stop() {
  Task::stop();
  if (!executing_) routine_.reset();
}

bool RoutineTask::resume() {
  if (!isRunning()) return false;
  executing_ = true;
  innermost_.resume();
  executing_ = false;
  if (auto fault = routine_->frame_.promise().fault)
    guarded([&] { std::rethrow_exception(fault); });
  return isRunning() && !routine_->frame_.done();
}

TaskHandle Routines::start(Object& owner, const Tracked& starter, Routine routine) {
  auto task = std::make_unique<RoutineTask>(owner, starter, std::move(routine));
  TaskHandle handle = *task;
  run(std::move(task));
  return handle;
}

void Routines::run(std::unique_ptr<RoutineTask> task) {
  if (!task->resume()) return;
  // Written so that a wait of NaN seconds is a wait of none.
  double seconds = task->wait_.seconds > 0 ? task->wait_.seconds : 0;
  switch (task->wait_.what) {
    case Wait::For::GameTime:
      byGameTime_.emplace(gameClock().game() + seconds, std::move(task));
      break;
    case Wait::For::RealTime:
      byRealTime_.emplace(gameClock().real() + seconds, std::move(task));
      break;
    case Wait::For::PhysicsStep:
      afterPhysicsStep_.push_back(std::move(task));
      break;
  }
}

void Routines::resumeDue() {
  resumeDue(byGameTime_, gameClock().game());
  resumeDue(byRealTime_, gameClock().real());
}

void Routines::resumeDue(Queue& queue, double now) {
  std::vector<std::unique_ptr<RoutineTask>> due;
  for (auto entry = queue.begin(); entry != queue.end() && entry->first <= now + kRounding;) {
    const RoutineTask& task = *entry->second;
    if (task.isRunning() && (task.waitFrame_ == gameClock().frame() || task.isHeld())) {
      ++entry;
    } else {
      due.push_back(std::move(entry->second));
      entry = queue.erase(entry);
    }
  }
  for (auto& task : due) run(std::move(task));
}

void Routines::resumeAfterPhysicsStep() {
  for (auto& task : std::exchange(afterPhysicsStep_, {})) run(std::move(task));
}

}  // namespace engine
