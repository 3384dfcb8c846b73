#include "engine/time/Task.h"

#include "engine/scene/Object.h"
#include "engine/time/Clock.h"

namespace engine {

Task::Task(Object& owner, const Tracked& starter) : owner_(&owner), starter_(&starter) {
  owner.tasks_.push_back(this);
}

void Task::stop() {
  if (owner_) std::erase(std::exchange(owner_, nullptr)->tasks_, this);
}

bool Task::isHeld() const { return gameClock().suspended() && !owner_->runsWhileSuspended(); }

}  // namespace engine
