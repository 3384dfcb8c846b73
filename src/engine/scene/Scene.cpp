/*
 * Owns the object trees, builds them from templates, calls the components' hooks and frees what
 * has been doomed. A tree built from a template stays inactive until `refreshActivity`, so it is
 * whole before its hooks run. Components are kept in a list for each listed hook, and `listed_`
 * records which lists hold them, so its bits must change along with the lists. Destruction goes in
 * rounds: what is doomed is switched off, then told, then freed.
 */
#include "engine/scene/Scene.h"

#include <bit>

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// A held component keeps its place in the lists and only misses the call.
bool isHeld(const Component& component) {
  return gameClock().suspended() && !component.object().runsWhileSuspended();
}

}  // namespace

Scene::~Scene() {
  // The game's hooks are not run at exit, when what they would call may already be gone.
  for (Object* root : roots_)
    for (Component* component : root->getInChildren<Component>(Search::All))
      if (std::exchange(component->inWorld_, false)) component->onLeaveWorld();
  for (Object* root : roots_) delete root;
}

Object& Scene::allocate(Object* parent) {
  auto* object = new Object;
  object->parent_ = parent;
  object->siblings().push_back(object);
  ++objectCount_;
  return *object;
}

Object& Scene::create(std::string name, Handle<Object> parent) {
  Object& object = allocate(parent.get());
  object.name = std::move(name);
  object.refreshActivity();
  return object;
}

Object& Scene::build(const Template& source, Object* parent) {
  Object& object = allocate(parent);
  object.origin_ = &source;
  object.name = source.name;
  object.tag = source.tag;
  object.layer_ = source.layer;
  object.activeSelf_ = source.active;
  object.runsWhileSuspended_ = source.runsWhileSuspended;
  object.localPosition_ = source.position;
  object.localRotation_ = source.rotation;
  object.localScale_ = source.scale;
  object.components_.reserve(source.components.size());
  for (const auto& prototype : source.components)
    object.attach(prototype->type().copy(*prototype), prototype->type());
  for (const Template& child : source.children) build(child, &object);
  return object;
}

Object& Scene::instantiate(const Template& source, Handle<Object> parent,
                           const std::function<void(Object&)>& setUp) {
  Object& object = build(source, parent.get());
  if (setUp) setUp(object);
  object.refreshActivity();
  return object;
}

// Creates the components without switching the tree on, which is left to a later
// `setActive(true)`. Components under children that are switched off are not created here.
Object& Scene::instantiateDormant(const Template& source, Handle<Object> parent) {
  Object& object = build(source, parent.get());
  object.activeSelf_ = false;
  for (Component* component : object.getInChildren<Component>()) component->create();
  return object;
}

Object* Scene::find(std::string_view name) const {
  for (Object* root : roots_)
    if (Object* found = root->find(name)) return found;
  return nullptr;
}

Scene::HookList& Scene::listOf(Hook hook) { return lists_[std::countr_zero(unsigned(hook))]; }

void Scene::enlist(Component& component) {
  // Leaves out hooks that have no list and lists that it is already in, so that no hook is called
  // twice in a run.
  unsigned wanted = component.type().hooks & ~component.listed_ & ((1u << kListedHooks) - 1);
  if (component.started_) wanted &= ~kFirstFrameHook;
  if (component.idle_) wanted &= kFirstFrameHook | kPauseHook;
  component.listed_ |= wanted;
  // Takes the lowest bit each time: 6 goes into lists 1 and 2, as 6 & 5 leaves 4 and 4 & 3 leaves
  // 0.
  for (; wanted; wanted &= wanted - 1) lists_[std::countr_zero(wanted)].emplace_back(component);
}

void Scene::runFirstFrameHooks() {
  HookList& list = listOf(kFirstFrameHook);
  HookList held;
  // By index: the hooks activate further components.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].get();
    if (!component) continue;
    if (isHeld(*component)) {
      // Its `listed_` bit stays set, which keeps `run` from calling it before its first frame.
      held.emplace_back(component);
      continue;
    }
    // Cleared even for one that is not running, which drops out here and can be enlisted again.
    component->listed_ &= ~kFirstFrameHook;
    if (!component->running_) continue;
    component->started_ = true;
    guarded([&] { component->onFirstFrame(); });
  }
  list = std::move(held);
}

void Scene::run(Hook hook, void (Component::*call)()) {
  runFirstFrameHooks();
  HookList& list = listOf(hook);
  auto isDue = [](const Component* c) { return c && c->running_ && !c->idle_; };
  // The count is fixed beforehand, so components enlisted during the run wait for the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].get();
    if (isDue(component) && !(component->listed_ & kFirstFrameHook) && !isHeld(*component))
      guarded([&] { (component->*call)(); });
  }
  // Held components stay. For those dropped the bit is cleared too, or `enlist` would never add
  // them again.
  std::erase_if(list, [&](Handle<Component> component) {
    if (isDue(component.get())) return false;
    if (component) component->listed_ &= ~hook;
    return true;
  });
}

void Scene::runPauseHooks(bool paused) {
  HookList& list = listOf(kPauseHook);
  // Reading through an empty handle throws, so those go first; the copy below lets hooks enlist
  // others during the walk.
  std::erase(list, nullptr);
  for (Handle<Component> component : HookList(list))
    if (component->running_) guarded([&] { component->onApplicationPause(paused); });
}

void Scene::retire(Component& component) {
  // Cleared before the call, so a component doomed both by itself and with its object gets
  // `onDestroy` once.
  if (std::exchange(component.created_, false)) guarded([&] { component.onDestroy(); });
}

void Scene::destroyDoomed(const std::function<void()>& beforeFreeing) {
  // Hooks may doom more things, which land in the emptied lists and get a round of their own
  // within this call.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    auto objects = std::exchange(doomedObjects_, {});
    auto components = std::exchange(doomedComponents_, {});
    std::erase(objects, nullptr);
    std::erase(components, nullptr);

    for (Handle<Component> component : components) component->setEnabled(false);
    for (Handle<Object> object : objects) {
      object->dying_ = true;
      object->refreshActivity();
    }
    beforeFreeing();
    for (Handle<Component> component : components) retire(*component);
    for (Handle<Object> object : objects)
      for (Component* component : object->getInChildren<Component>(Search::All)) retire(*component);

    for (Handle<Component> handle : components) {
      Component* component = handle.get();
      if (!component) continue;
      component->setEnabled(false);
      Object& object = component->object();
      // Only the tasks that this component started, which must stop before it is freed; the
      // object's others go on.
      object.stopTasks([&](Task& task) { return task.starter() == component; });
      std::erase_if(object.components_, [&](const auto& c) { return c.get() == component; });
    }
    free(objects);
  }
}

// One pass over each list of siblings, however many of them go: a map has thousands.
void Scene::free(const std::vector<Handle<Object>>& objects) {
  for (Handle<Object> object : objects) {
    // Already freed by an earlier pass or with an ancestor: of three dying siblings, the first
    // pass takes all three.
    if (!object) continue;
    std::erase_if(object->siblings(), [](Object* sibling) {
      if (!sibling->dying_) return false;
      delete sibling;
      return true;
    });
  }
}

}  // namespace engine
