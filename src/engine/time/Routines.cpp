/*
 * Runs coroutines across frames. A started routine is wrapped in a task and resumed at once; at
 * its next wait, `run` files the task under a due time, for after the physics step, or among those
 * that wait for an end. `resumeDue` resumes the timed ones, while a `Gate` counts the ends it
 * hears of and then wakes or stops its waiter. The list a task is in owns it; while it executes,
 * `run` does.
 */
#include "engine/time/Routines.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Thirty frames of 1/60 s add up to half a second only within rounding.
constexpr double kRounding = 1e-6;

Routine Sleeping(Wait wait) { co_await wait; }

}  // namespace

Awaited::Awaited(Wait wait) : child_(Sleeping(wait)) {}

namespace detail {

/// The state of one `Gather`. Whatever it waits for holds it weakly, so that a routine stopped
/// while it waits leaves nothing behind that could call it.
struct Gate : std::enable_shared_from_this<Gate> {
  Handle<RoutineTask> waiter;
  size_t pending = 0;
  // While `arming`, the waiter is still executing and in no list, so settling only records the
  // outcome for `Gather` to act on.
  bool any = false, arming = true, settled = false, met = false;
  /// The owner of its listeners to events.
  Tracked listening;
  std::vector<TaskHandle> children;

  // The gate is owned from the waiter's frame, so the end of the wait and a stop of the waiter
  // both stop the children.
  ~Gate() {
    for (TaskHandle& child : children) child.stop();
  }

  std::function<void(bool)> teller() {
    // The locked pointer keeps the gate alive through `ended`, which may resume the waiter and so
    // destroy the `Gather` that owns it.
    return [gate = weak_from_this()](bool completed) {
      if (auto held = gate.lock()) held->ended(completed);
    };
  }

  void listen(RoutineTask& task, Object& owner, Awaited& item) {
    if (item.listen_) {
      item.listen_(listening, teller());
    } else if (item.child_) {
      // A child may end before its first wait: the teller has then been called already and the
      // handle reads false.
      if (TaskHandle child =
              Routines::current().start(owner, *task.starter(), std::move(*item.child_), teller()))
        children.push_back(child);
    } else if (Task* other = item.task_.get()) {
      other->whenEnded(teller());
    } else {
      ended(true);
    }
  }

  void ended(bool completed) {
    if (settled) return;
    // Of three in `anyOf`, two stopped leave `pending` at 1 and the wait open; a third stop brings
    // it to 0 and fails the wait.
    --pending;
    // All of them fails at the first that cannot come; any of them, when none can come.
    if (completed ? (any || pending == 0) : (!any || pending == 0)) settle(completed);
  }

  void settle(bool completed) {
    settled = true;
    met = completed;
    if (arming || !waiter) return;
    if (met)
      Routines::current().wake(*waiter);
    else
      waiter->stop();
  }
};

}  // namespace detail

void Routine::promise_type::Sleep::await_suspend(Frame frame) const {
  frame.promise().task->waitFor(frame, wait);
}

void Gather::await_suspend(Routine::Frame frame) {
  RoutineTask& task = *frame.promise().task;
  task.waitFor(frame, {Wait::For::Ending, 0});
  gate_ = std::make_shared<detail::Gate>();
  gate_->waiter = task;
  gate_->any = until_.any_;
  gate_->pending = until_.items_.size();
  // Starting a child can stop this very task, whose `owner()` is then null, so that is checked
  // before each item.
  for (Awaited& item : until_.items_)
    if (!gate_->settled && task.isRunning()) gate_->listen(task, *task.owner(), item);
  gate_->arming = false;
  if (!gate_->settled) return;
  // `wake` would not find the task, which is not listed yet, so a met wait turns into one for the
  // next frame.
  if (gate_->met)
    task.wait_ = nextFrame();
  else
    task.stop();
}

void RoutineTask::waitFor(Routine::Frame frame, Wait wait) {
  innermost_ = frame;
  wait_ = wait;
  waitFrame_ = gameClock().frame();
}

RoutineTask::RoutineTask(Object& owner, const Tracked& starter, Routine routine)
    : Task(owner, starter),
      routine_(std::move(routine)),
      innermost_(routine_->frame_),
      starterAlive_(&starter) {
  routine_->frame_.promise().task = this;
}

void RoutineTask::stop() {
  Task::stop();
  // A routine that stops itself is still running on its frame, which must outlast the call; it
  // goes with the task once `run` lets go.
  if (!executing_) routine_.reset();
}

bool RoutineTask::resume() {
  if (isRunning() && !starterAlive_) stop();
  if (!isRunning()) return false;
  executing_ = true;
  innermost_.resume();
  executing_ = false;
  if (auto fault = routine_->frame_.promise().fault) {
    stop();
    guarded([&] { std::rethrow_exception(fault); });
  }
  if (isRunning() && routine_->frame_.done()) complete();
  return isRunning();
}

TaskHandle Routines::start(Object& owner, const Tracked& starter, Routine routine,
                           std::function<void(bool)> whenEnded) {
  auto task = std::make_unique<RoutineTask>(owner, starter, std::move(routine));
  TaskHandle handle = *task;
  // Before `run`, as the routine may end within it.
  if (whenEnded) task->whenEnded(std::move(whenEnded));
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
    case Wait::For::Ending:
      waitingForAnEnd_.push_back(std::move(task));
      break;
  }
}

void Routines::wake(RoutineTask& task) {
  auto found = std::ranges::find_if(waitingForAnEnd_,
                                    [&](const auto& waiting) { return waiting.get() == &task; });
  if (found == waitingForAnEnd_.end()) return;
  // Taken out first, since `run` may add to this same list.
  std::unique_ptr<RoutineTask> woken = std::move(*found);
  waitingForAnEnd_.erase(found);
  run(std::move(woken));
}

void Routines::resumeDue() {
  for (const auto& task : waitingForAnEnd_)
    if (task->isRunning() && !task->starterAlive_) task->stop();
  std::erase_if(waitingForAnEnd_, [](const auto& task) { return !task->isRunning(); });
  resumeDue(byGameTime_, gameClock().game());
  resumeDue(byRealTime_, gameClock().real());
}

void Routines::resumeDue(Queue& queue, double now) {
  std::vector<std::unique_ptr<RoutineTask>> due;
  for (auto entry = queue.begin(); entry != queue.end() && entry->first <= now + kRounding;) {
    const RoutineTask& task = *entry->second;
    // A routine resumed by game time that then awaits `realSeconds(0)` is due at once in the queue
    // scanned next; `waitFrame_` keeps it there until the next frame.
    if (task.isRunning() && (task.waitFrame_ == gameClock().frame() || task.isHeld())) {
      ++entry;
    } else {
      due.push_back(std::move(entry->second));
      entry = queue.erase(entry);
    }
  }
  // Run only after the scan, since a routine may file itself in this queue again.
  for (auto& task : due) run(std::move(task));
}

void Routines::resumeAfterPhysicsStep() {
  // The list is emptied first, so a routine that waits for another physics step gets the next one,
  // not this.
  for (auto& task : std::exchange(afterPhysicsStep_, {})) run(std::move(task));
}

}  // namespace engine
