#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Template;

/// What stays as it is when an object changes its parent.
enum class Keep { World, Local };
/// Whether a search enters children that are switched off.
enum class Search { Active, All };

/// A node of the scene: a name, a transform, components and children. Transforms are
/// three-dimensional, but most of the game lives in the plane, so the plain accessors speak of x,
/// y and the angle about z. Moving an object moves its body, and those of its descendants.
class Object final : public Tracked {
 public:
  std::string name, tag;

  Layer layer() const { return layer_; }
  void setLayer(Layer layer);
  /// The template node that it was made from, or null.
  const Template* origin() const { return origin_; }
  /// Its name and its template's file, for messages.
  std::string describe() const;

  // Life

  /// Switched on, as are all its ancestors.
  bool isActive() const { return active_; }
  bool isActiveSelf() const { return activeSelf_; }
  void setActive(bool active);
  /// Takes effect, for its descendants too, at the end of the frame.
  void destroy();
  bool isAboutToBeDestroyed() const;
  /// True under a template root marked "runsWhileSuspended", such as a full-screen advert.
  bool runsWhileSuspended() const;

  // Hierarchy

  Object* parent() const { return parent_; }
  /// Copy the list before changing anyone's parent while walking it.
  const std::vector<Object*>& children() const { return children_; }
  /// Null makes it a root. It becomes the last child.
  void setParent(Handle<Object> parent, Keep keep = Keep::World);
  int siblingIndex() const;
  void moveToLastSibling();
  bool isWithin(const Object& ancestor) const;

  /// Breadth first, itself included, active or not.
  Object* find(std::string_view name);
  std::vector<Object*> findAll(std::string_view name);
  /// As `find`, but a `ContentError` naming the template if there is none.
  Object& child(std::string_view name);
  template <class T>
  T& child(std::string_view name) {
    return child(name).require<T>();
  }
  /// The component on the first descendant of that name; null if either is missing.
  template <class T>
  T* find(std::string_view name) {
    Object* found = find(name);
    return found ? found->get<T>() : nullptr;
  }
  /// The components on the descendants of that name that have one, in the order of `findAll`.
  template <class T>
  std::vector<T*> findAll(std::string_view name) {
    std::vector<T*> found;
    for (Object* match : findAll(name))
      if (T* component = match->get<T>()) found.push_back(component);
    return found;
  }

  /// Calls `visit` on itself and its descendants, each before its children.
  void forEachInTree(Search search, const std::function<void(Object&)>& visit);

  // Components

  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  bool hasHook(uint16_t hooks) const { return hooks_ & hooks; }

  /// The first component that is a `T`, a class or an interface; or null.
  template <class T>
  T* get() const {
    for (const auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }
  /// As `get`, but a `ContentError` naming the template if there is none.
  template <class T>
  T& require() const {
    T* found = get<T>();
    if (!found) throwMissing(typeid(T));
    return *found;
  }
  /// On itself or the nearest ancestor that has one.
  template <class T>
  T* getInParents() const {
    for (const Object* object = this; object; object = object->parent_)
      if (T* found = object->get<T>()) return found;
    return nullptr;
  }
  /// On itself and its descendants, in hierarchy order.
  template <class T>
  std::vector<T*> getInChildren(Search search = Search::Active) {
    std::vector<T*> found;
    forEachInTree(search, [&](Object& object) {
      for (const auto& component : object.components_)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    });
    return found;
  }

  /// `setUp` runs before any hook, in the place of a template's values.
  template <class T>
  T& add(const std::function<void(T&)>& setUp = {}) {
    auto& component = static_cast<T&>(attach(std::make_unique<T>(), typeOf<T>()));
    if (setUp) setUp(component);
    component.setEnabled(component.isEnabled());
    return component;
  }

  /// Tweens that the object owns itself.
  ObjectTweens tween() { return {*this, *this, *this}; }

  // Transform. A setter given something that is not finite logs it and changes nothing; one that
  // takes a vec2 leaves z as it is.

  vec2 localPosition() const { return vec2(localPosition_); }
  vec3 localPosition3() const { return localPosition_; }
  quat localRotation() const { return localRotation_; }
  float localAngle() const { return angleOf(vec2(localRotation_ * vec3(1, 0, 0))); }
  vec3 localScale() const { return localScale_; }
  void setLocalPosition(vec2 position) { setLocalPosition(vec3(position, localPosition_.z)); }
  void setLocalPosition(vec3 position);
  void setLocalRotation(quat rotation);
  void setLocalAngle(float angle) { setLocalRotation(rotationAboutZ(angle)); }
  void setLocalScale(float scale) { setLocalScale(vec3(scale)); }
  void setLocalScale(vec3 scale);
  /// At its parent's origin, unturned and unscaled.
  void resetLocalTransform();

  vec2 position() const { return vec2(world().position); }
  vec3 position3() const { return world().position; }
  /// Under a mirrored parent, local angles count the other way; the axes are never mirrored.
  quat rotation() const { return world().rotation; }
  float angle() const { return angleOf(right()); }
  vec2 right() const { return vec2(rotation() * vec3(1, 0, 0)); }
  vec2 up() const { return vec2(rotation() * vec3(0, 1, 0)); }
  /// The product of its own and its ancestors' scales.
  vec3 scale() const { return world().scale; }
  void setPosition(vec2 position) { setPosition(vec3(position, position3().z)); }
  void setPosition(vec3 position);
  void translate(vec2 by) { setPosition(position() + by); }
  void setRotation(quat rotation);
  void setAngle(float angle) { setRotation(rotationAboutZ(angle)); }

  /// From its own plane to the world's.
  Affine transform() const;
  vec2 toWorld(vec2 local) const { return transform()(local); }
  vec2 toLocal(vec2 point) const { return transform().inverse()(point); }

  /// As it is shown, which for a moving body is between its last two physics steps.
  Affine drawnTransform() const;
  vec2 drawnPosition() const { return drawnTransform().origin; }

  /// For physics: the pose after a step that moved it by `move` and turned it by `turn`.
  void setSimulatedPose(vec2 position, float angle, vec2 move, float turn);

 private:
  friend class Component;
  friend class Scene;
  friend class Task;

  struct World {
    glm::mat3 basis{1};
    vec3 position{0}, scale{1};
    quat rotation{1, 0, 0, 0};
  };

  Object() = default;
  ~Object() override;

  const World& world() const {
    if (worldIsStale_) computeWorld();
    return world_;
  }
  void computeWorld() const;
  void moved(const Object* simulated = nullptr);
  void markListenerAbove() const;
  bool accepts(bool finite) const;
  vec3 positionInParent(vec3 position) const;
  quat rotationInParent(quat rotation) const;

  Component& attach(std::unique_ptr<Component> component, const ComponentType& type);
  std::vector<Object*>& siblings() const;
  void refreshActivity();
  void spreadActivity(bool active, std::vector<Component*>& affected);
  void stopTasks(const std::function<bool(Task&)>& which);
  [[noreturn]] void throwMissing(const std::type_info& type) const;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;  ///< Owned.
  uint16_t hooks_ = 0;
  Layer layer_{};
  bool activeSelf_ = true, active_ = false, doomed_ = false, dying_ = false,
       runsWhileSuspended_ = false;
  mutable bool worldIsStale_ = true;
  /// Something below may listen for moves. Set on the way up, never cleared.
  mutable bool listenerBelow_ = false;
  /// How many children hold a world that is not stale. A stale world is only ever computed from
  /// its parent's, so `moved` can stop going through the children once it has found these: a
  /// block's marker points are mostly stale, and only its sprite is read between two steps.
  mutable uint32_t freshChildren_ = 0;

  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Task*> tasks_;
  const Template* origin_ = nullptr;

  vec3 localPosition_{0}, localScale_{1};
  quat localRotation_{1, 0, 0, 0};
  mutable World world_;

  uint32_t lastStep_ = ~0u;  ///< The physics step that the next two describe.
  vec2 stepMove_{0};
  float stepTurn_ = 0;
};

}  // namespace engine
