/*
 * Measures a kind by walking its template's tree and growing one rectangle around the colliders
 * that are not triggers, all in the frame of the template's root. The size and centre of that
 * rectangle become the kind's, and the components on the root decide its nature. A walking person
 * has fixed measurements instead, and a sitter is measured together with the chair.
 */
#include "city/Kinds.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace city {
namespace {

using namespace engine;

void Include(Rect& bounds, const Collider& collider, const Affine& toRoot) {
  auto include = [&](vec2 point) { bounds.include(toRoot(collider.offset() + point)); };
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
    std::ranges::for_each(cornersOf(Rect::around(vec2(0), box->size())), include);
  // A circle goes in as the corners of its enclosing square, so a turned node can get bounds wider
  // than the circle: at 45 degrees, radius 1 reaches 1.41.
  if (auto* circle = dynamic_cast<const CircleCollider*>(&collider))
    std::ranges::for_each(cornersOf(Rect().grown(circle->radius())), include);
  if (auto* polygon = dynamic_cast<const PolygonCollider*>(&collider))
    std::ranges::for_each(polygon->points(), include);
}

void IncludeSolids(Rect& bounds, const Template& node, const Affine& toRoot) {
  for (const auto& component : node.components) {
    auto* collider = dynamic_cast<const Collider*>(component.get());
    if (collider && !collider->isTrigger()) Include(bounds, *collider, toRoot);
  }
  for (const Template& child : node.children) {
    const Affine scaled{{child.scale.x, 0}, {0, child.scale.y}};
    // The child's scale applies first, then its rotation, then its position. An inactive child is
    // left out with its whole subtree.
    const Affine toParent = Affine::rigid(child.position, eulerOf(child.rotation).z) * scaled;
    if (child.active) IncludeSolids(bounds, child, toRoot * toParent);
  }
}

// The controls are looked for before the joint, so a vehicle that also has a fixed joint is still
// a Vehicle.
Kind::Nature NatureOf(const Template& source) {
  for (const auto& component : source.components) {
    if (component->type().name == "HumanControl") return Kind::Nature::Person;
    if (component->type().name == "VehicleControl") return Kind::Nature::Vehicle;
  }
  return source.get<FixedJoint>() ? Kind::Nature::Jointed : Kind::Nature::Loose;
}

// Of a chair facing left, from its foot up to the sitter's head, and from its back to their toes.
Kind FindSitter() {
  const Kind chair = FindKind(kChair);
  Rect bounds = Rect::around(chair.centre, chair.size);
  IncludeSolids(bounds, resources().requireTemplate("Human/HumanInChair"), {});
  return {kSitter, Kind::Nature::Person, bounds.size(), bounds.centre()};
}

}  // namespace

Kind FindKind(const std::string& name) {
  // The centre is 1.3 below the pivot and half the height is 1.7, so the feet are 3 below the
  // pivot.
  if (name == kPerson) return {name, Kind::Nature::Person, {1.2f, 3.4f}, {0, -1.3f}};
  if (name == kSitter) return FindSitter();
  const Template& source =
      resources().requireTemplate(name == kPerson ? "Human/Human" : "Blocks/" + name);
  Rect bounds = Rect::empty();
  IncludeSolids(bounds, source, {});
  if (!isFinite(bounds.size())) throw ContentError("\"{}\" has nothing solid", name);
  return {name == kPerson ? name : source.name, NatureOf(source), bounds.size(), bounds.centre()};
}

}  // namespace city
