#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Object.h"

namespace engine {

/// Owns every object, and calls the hooks that come with the frame.
class Scene : public Service<Scene> {
 public:
  ~Scene();

  /// An empty, active object.
  Object& create(std::string name, Handle<Object> parent = {});
  /// A copy of the template, whose transform becomes the local one. `setUp` runs before any hook.
  Object& instantiate(const Template& source, Handle<Object> parent = {},
                      const std::function<void(Object&)>& setUp = {});
  /// A copy for a pool: created at once, but switched off without ever having been enabled.
  Object& instantiateDormant(const Template& source, Handle<Object> parent = {});

  const std::vector<Object*>& roots() const { return roots_; }
  /// The first object of that name under any root, active or not; or null.
  Object* find(std::string_view name) const;
  int objectCount() const { return objectCount_; }

  // The steps of a frame, for the engine.

  void runFirstFrameHooks();
  void runFrameHooks() { run(kFrameHook, &Component::onFrame); }
  void runLateFrameHooks() { run(kLateFrameHook, &Component::onLateFrame); }
  void runPhysicsStepHooks() { run(kPhysicsStepHook, &Component::onPhysicsStep); }
  void runPauseHooks(bool paused);
  /// `beforeFreeing` runs while the doomed are out of the world but can still be looked at.
  void destroyDoomed(const std::function<void()>& beforeFreeing);

 private:
  friend class Component;
  friend class Object;

  using HookList = std::vector<Handle<Component>>;
  static constexpr size_t kListedHooks = 5;

  Object& allocate(Object* parent);
  Object& build(const Template& source, Object* parent);
  void enlist(Component& component);
  HookList& listOf(Hook hook);
  void run(Hook hook, void (Component::*call)());
  void retire(Component& component);
  void free(const std::vector<Handle<Object>>& objects);

  std::vector<Object*> roots_;  ///< Owned.
  std::array<HookList, kListedHooks> lists_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  int objectCount_ = 0;
};

inline Scene& scene() { return Scene::current(); }

}  // namespace engine
