/*
 * Ties a task to its owner's list and ends it once: it is taken off the list, then `last` is
 * called, then the listeners.
 */
#include "engine/time/Task.h"

#include "engine/scene/Object.h"
#include "engine/time/Clock.h"

namespace engine {

Task::Task(Object& owner, const Tracked& starter) : owner_(&owner), starter_(&starter) {
  owner.tasks_.push_back(this);
}

void Task::stop() { end(false, {}); }

void Task::complete(const std::function<void()>& last) { end(true, last); }

void Task::end(bool completed, const std::function<void()>& last) {
  if (!owner_) return;
  // `owner_` is null before any callback runs, so a callback that stops this task again does
  // nothing.
  std::erase(std::exchange(owner_, nullptr)->tasks_, this);
  // Those that wait hear of the end even if `last` throws.
  struct Tell {
    std::vector<std::function<void(bool)>> waiting;
    bool completed;
    ~Tell() {
      for (const auto& call : waiting) call(completed);
    }
  } tell{std::exchange(whenEnded_, {}), completed};
  if (last) last();
}

void Task::whenEnded(std::function<void(bool completed)> call) {
  if (isRunning()) whenEnded_.push_back(std::move(call));
}

// Only for a running task, as `owner_` is null afterwards.
bool Task::isHeld() const { return gameClock().suspended() && !owner_->runsWhileSuspended(); }

}  // namespace engine
