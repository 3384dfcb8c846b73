/*
 * Keeps the object tree consistent while objects are switched, searched, given new parents and
 * destroyed. `refreshActivity` carries a change of activity down the tree, then brings the
 * affected components into line in ordered passes. `destroy` only queues the object; the scene
 * frees it later. A change of parent must also keep right the count of fresh children and the mark
 * for listeners below, which moves rely on.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeName.h"

namespace engine {
namespace {

// Breadth first, until `visit` returns true.
template <class Visit>
Object* searchByLevel(Object& root, Visit visit) {
  if (visit(root)) return &root;
  std::vector<Object*> parents{&root};
  for (size_t i = 0; i < parents.size(); ++i) {
    for (Object* child : parents[i]->children()) {
      if (visit(*child)) return child;
      // Childless ones have been visited already and need no place in the queue.
      if (!child->children().empty()) parents.push_back(child);
    }
  }
  return nullptr;
}

}  // namespace

// The list of siblings still holds this pointer; whoever deletes the object takes it out or drops
// the list.
Object::~Object() {
  if (!worldIsStale_ && parent_) --parent_->freshChildren_;
  while (!tasks_.empty()) tasks_.back()->stop();
  for (Object* child : children_) delete child;
  --scene().objectCount_;
}

void Object::setLayer(Layer layer) {
  if (std::exchange(layer_, layer) == layer) return;
  for (const auto& component : components_)
    if (component->inWorld_) component->onLayerChanged();
}

void Object::setActive(bool active) {
  activeSelf_ = active;
  refreshActivity();
}

void Object::destroy() {
  if (!std::exchange(doomed_, true)) scene().doomedObjects_.emplace_back(this);
}

bool Object::isAboutToBeDestroyed() const {
  return doomed_ || (parent_ && parent_->isAboutToBeDestroyed());
}

bool Object::runsWhileSuspended() const {
  return runsWhileSuspended_ || (parent_ && parent_->runsWhileSuspended());
}

void Object::refreshActivity() {
  bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
  if (active == active_) return;
  std::vector<Component*> affected;
  spreadActivity(active, affected);
  // Each pass covers the whole subtree before the next begins: no `create` runs until presence has
  // been synced for all, and running is synced only after all have been through `create`.
  if (active) {
    for (Component* component : affected) component->syncPresence();
    for (Component* component : affected) component->create();
  }
  for (Component* component : affected) component->syncRunning();
  for (Component* component : affected) component->syncPresence();
}

void Object::spreadActivity(bool active, std::vector<Component*>& affected) {
  active_ = active;
  while (!active && !tasks_.empty()) tasks_.back()->stop();
  for (const auto& component : components_) affected.push_back(component.get());
  // A child with its own switch off stays inactive, and its subtree is left alone.
  for (Object* child : children_)
    if (child->activeSelf_) child->spreadActivity(active, affected);
}

void Object::stopTasks(const std::function<bool(Task&)>& which) {
  // Over a copy, as a stopped task leaves `tasks_`.
  for (Task* task : std::vector(tasks_))
    if (which(*task)) task->stop();
}

std::vector<Object*>& Object::siblings() const {
  return parent_ ? parent_->children_ : scene().roots_;
}

void Object::setParent(Handle<Object> parent, Keep keep) {
  if (parent == parent_) return;
  if (parent && parent->isWithin(*this))
    throw std::logic_error(describe() + " cannot be put under itself");

  // Reading the pose also makes it fresh, so the old parent counts this object and the decrement
  // below is right.
  World before = world();
  if (parent_) --parent_->freshChildren_;
  // `siblings()` goes by `parent_`, so the object leaves its old list before `parent_` changes and
  // joins the new one after.
  std::erase(siblings(), this);
  parent_ = parent.get();
  if (parent_) {
    ++parent_->freshChildren_;
    if (listenerBelow_ || hasHook(kMovedHook)) markListenerAbove();
  }
  siblings().push_back(this);
  if (keep == Keep::World) {
    localPosition_ = positionInParent(before.position);
    localRotation_ = rotationInParent(before.rotation);
    // Along its own axes, which under a turned and stretched parent are not the parent's.
    glm::mat3 basis = parent_ ? glm::inverse(parent_->world().basis) * before.basis : before.basis;
    glm::mat3 axes = glm::mat3_cast(localRotation_);
    // The part of each stretched axis that lies along the object's own: a world scale of 6 under a
    // parent of 2, both unturned, gives 3.
    vec3 scale(glm::dot(axes[0], basis[0]), glm::dot(axes[1], basis[1]),
               glm::dot(axes[2], basis[2]));
    // A parent flattened to zero scale has no inverse; the old local scale is then kept.
    if (isFinite(scale)) localScale_ = scale;
  }
  moved();
  forEachInTree(Search::All, [](Object& object) {
    for (const auto& component : object.components_) component->onParentChanged();
  });
  refreshActivity();
}

int Object::siblingIndex() const {
  return int(std::ranges::find(siblings(), this) - siblings().begin());
}

void Object::moveToLastSibling() {
  std::erase(siblings(), this);
  siblings().push_back(this);
  for (const auto& component : components_) component->onParentChanged();
}

bool Object::isWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object* Object::find(std::string_view name) {
  return searchByLevel(*this, [name](const Object& object) { return object.name == name; });
}

std::vector<Object*> Object::findAll(std::string_view name) {
  std::vector<Object*> found;
  searchByLevel(*this, [&](Object& object) {
    if (object.name == name) found.push_back(&object);
    return false;
  });
  return found;
}

Object& Object::child(std::string_view name) {
  Object* found = find(name);
  if (!found) throw ContentError("{} has no child \"{}\"", describe(), name);
  return *found;
}

void Object::forEachInTree(Search search, const std::function<void(Object&)>& visit) {
  visit(*this);
  // By index, so that children which `visit` appends do not upset the walk and are visited too.
  for (size_t i = 0; i < children_.size(); ++i)
    if (search == Search::All || children_[i]->activeSelf_)
      children_[i]->forEachInTree(search, visit);
}

Component& Object::attach(std::unique_ptr<Component> component, const ComponentType& type) {
  component->object_ = this;
  component->type_ = &type;
  hooks_ |= type.hooks;
  if (type.hooks & kMovedHook) markListenerAbove();
  return *components_.emplace_back(std::move(component));
}

void Object::markListenerAbove() const {
  // Stops at the first marked ancestor, since those above it are marked already; `setParent` keeps
  // this true by marking the new ancestors.
  for (Object* above = parent_; above && !above->listenerBelow_; above = above->parent_)
    above->listenerBelow_ = true;
}

std::string Object::describe() const {
  return origin_ ? fmt::format("{}.json: \"{}\"", origin_->path(), name) : '"' + name + '"';
}

void Object::throwMissing(const std::type_info& type) const {
  throw ContentError("{} has no {}", describe(), typeName(type));
}

}  // namespace engine
