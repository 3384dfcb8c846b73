#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/resources/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace engine {

class Collider;
class Component;
class Joint;
class Object;
struct Contact;

/// The hooks that cost something to offer, so that only a class that overrides one is asked.
enum Hook : uint16_t {
  kFrameHook = 1 << 0,
  kLateFrameHook = 1 << 1,
  kPhysicsStepHook = 1 << 2,
  kPauseHook = 1 << 3,
  kFirstFrameHook = 1 << 4,
  kContactHook = 1 << 5,
  kContactEndHook = 1 << 6,
  kMovedHook = 1 << 7,
};

/// What the engine knows of a component class.
struct ComponentType {
  std::string_view name;  ///< Empty unless the class is registered for templates.
  uint16_t hooks;
  std::unique_ptr<Component> (*make)();
  std::unique_ptr<Component> (*copy)(const Component&);
};

/// A piece of behaviour on an object. A template reads each of its components once, into a
/// prototype, and instances are copies of that; so a component is copyable, and does its set-up
/// in `onCreate`, not in its constructor.
class Component : public Tracked {
 public:
  Object& object() const { return *object_; }
  const ComponentType& type() const { return *type_; }

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an active object.
  bool isActive() const;
  /// Removes it at the end of the frame.
  void destroy();

  /// Runs the routine to its first wait. On an inactive object it does not run at all.
  TaskHandle start(Routine routine);
  /// A routine of another object: it ends when that object is deactivated, as its tweens do, or
  /// when this component is destroyed. Thus a sequence goes on while this one's object is off.
  TaskHandle start(Handle<Object> owner, Routine routine);
  /// Those that it started on its own object.
  void stopAllRoutines();

  /// Tweens owned by this component: they end when its object is deactivated.
  ObjectTweens tween();
  ObjectTweens tween(Handle<Object> target);
  RendererTweens tween(Handle<Renderer> target);

  /// Takes the template's values. It runs on the prototype, which has no object.
  virtual void read(Fields&) {}

  /// Once, when the object is first activated or is made for a pool. All the components that are
  /// activated together are created, parents first, before any of them is enabled.
  virtual void onCreate() {}
  virtual void onEnable() {}
  /// Once, before the first `onFrame` or `onPhysicsStep`.
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  /// After the frame's routines and tweens.
  virtual void onLateFrame() {}
  /// Before each step.
  virtual void onPhysicsStep() {}
  virtual void onDisable() {}
  /// Only for a component that was created.
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}

  /// Contacts reach the collider's object and its body's object, after the step. Every begin is
  /// followed by its end, which is delivered even to an object that has been deactivated.
  virtual void onContact(const Contact&) {}
  virtual void onContactEnd(Collider& /*other*/) {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  /// A joint on this object gave way. It is destroyed at the end of the frame.
  virtual void onJointBreak(Joint&) {}

  // For the engine's own components.

  /// These bracket `onCreate`, `onEnable` and `onDisable` of everything activated together.
  virtual void onEnterWorld() {}
  virtual void onLeaveWorld() {}
  /// The object or an ancestor was moved; `simulated` is the object that physics moved, if it did.
  virtual void onMoved(const Object* /*simulated*/) {}
  virtual void onParentChanged() {}
  virtual void onLayerChanged() {}

 protected:
  /// An idle component is left out of the frame, late-frame and physics-step hooks.
  void setIdle(bool idle);

 private:
  friend class Object;
  friend class Scene;
  friend class Template;

  void create();
  void syncPresence();
  void syncRunning();

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  uint16_t listed_ = 0;  ///< The scene's hook lists that hold it.
  bool enabled_ = true, idle_ = false;
  bool created_ = false, inWorld_ = false, running_ = false, started_ = false;
};

// An override that is not public makes the expression ill-formed, which counts as well.
#define ENGINE_OVERRIDES(T, hook) \
  !requires { requires std::is_same_v<decltype(&T::hook), decltype(&Component::hook)>; }

template <class T>
ComponentType& typeOf() {
  constexpr bool frame = ENGINE_OVERRIDES(T, onFrame), late = ENGINE_OVERRIDES(T, onLateFrame),
                 step = ENGINE_OVERRIDES(T, onPhysicsStep),
                 pause = ENGINE_OVERRIDES(T, onApplicationPause),
                 first = ENGINE_OVERRIDES(T, onFirstFrame), moved = ENGINE_OVERRIDES(T, onMoved),
                 begin = ENGINE_OVERRIDES(T, onContact) || ENGINE_OVERRIDES(T, onTriggerEnter),
                 end = ENGINE_OVERRIDES(T, onContactEnd) || ENGINE_OVERRIDES(T, onTriggerExit);
  static ComponentType type{{},
                            frame * kFrameHook | late * kLateFrameHook | step * kPhysicsStepHook |
                                pause * kPauseHook | first * kFirstFrameHook |
                                begin * kContactHook | end * kContactEndHook | moved * kMovedHook,
                            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                            [](const Component& prototype) -> std::unique_ptr<Component> {
                              return std::make_unique<T>(static_cast<const T&>(prototype));
                            }};
  return type;
}

#undef ENGINE_OVERRIDES

bool registerComponent(std::string_view name, ComponentType& type);
const ComponentType* findComponentType(std::string_view name);

}  // namespace engine

/// Lets templates name the class. It stands once, in the class's source file.
#define REGISTER_COMPONENT(Class)                        \
  [[maybe_unused]] static const bool registered##Class = \
      ::engine::registerComponent(#Class, ::engine::typeOf<Class>())
