/*
 * Takes a component through its life by comparing flags for what has happened with `isActive`,
 * calling a hook for each difference. It also ties routines and tweens to the object that owns
 * them, and keeps the registry of component types by name.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routines.h"

namespace engine {
namespace {

std::map<std::string_view, const ComponentType*>& registry() {
  // Built on first use, because registrations run during static initialisation, whose order across
  // source files is not fixed.
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

}  // namespace

bool registerComponent(std::string_view name, ComponentType& type) {
  type.name = name;
  bool isNew = registry().emplace(name, &type).second;
  if (!isNew) logError("two component classes are registered as {}", name);
  return isNew;
}

const ComponentType* findComponentType(std::string_view name) {
  auto found = registry().find(name);
  return found == registry().end() ? nullptr : found->second;
}

bool Component::isActive() const { return enabled_ && object_->isActive(); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Entering the world comes before `onCreate` and `onEnable`; leaving it comes after `onDisable`,
  // through the last call.
  if (enabled) syncPresence();
  syncRunning();
  syncPresence();
}

void Component::destroy() { scene().doomedComponents_.emplace_back(this); }

TaskHandle Component::start(Routine routine) {
  if (!object_->isActive()) return {};
  return Routines::current().start(*object_, *this, std::move(routine));
}

TaskHandle Component::start(Handle<Object> owner, Routine routine) {
  if (!owner->isActive()) return {};
  return Routines::current().start(*owner, *this, std::move(routine));
}

void Component::stopAllRoutines() {
  // The cast passes over tasks that are not routines.
  object_->stopTasks(
      [this](Task& task) { return task.starter() == this && dynamic_cast<RoutineTask*>(&task); });
}

ObjectTweens Component::tween() { return {*object_, *this, *object_}; }
ObjectTweens Component::tween(Handle<Object> target) { return {*object_, *this, *target}; }
RendererTweens Component::tween(Handle<Renderer> target) { return {*object_, *this, *target}; }

void Component::setIdle(bool idle) {
  idle_ = idle;
  if (!idle && running_) scene().enlist(*this);
}

void Component::create() {
  // The flag is set before the hook, so a nested call cannot create it twice.
  if (!std::exchange(created_, true)) guarded([this] { onCreate(); });
}

// Hooks may switch objects on and off while others are being switched, so each of these compares
// what is with what should be, and may be called any number of times.
void Component::syncPresence() {
  if (inWorld_ == isActive()) return;
  inWorld_ = !inWorld_;
  guarded([this] { inWorld_ ? onEnterWorld() : onLeaveWorld(); });
}

void Component::syncRunning() {
  // `isActive` is asked again below, since `onCreate` may have switched the component off.
  if (isActive()) create();
  if (running_ == isActive()) return;
  running_ = !running_;
  if (running_) scene().enlist(*this);
  guarded([this] { running_ ? onEnable() : onDisable(); });
}

}  // namespace engine
