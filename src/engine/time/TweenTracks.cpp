// What each kind of tween does to its target. Tracks hold the target by reference: a tween never
// runs once its target has gone.
#include <glm/gtx/spline.hpp>

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace engine {
namespace {

using Track = Tween::Track;

// Reads and writes one vec3 of an object, so that the same track makers serve position, scale and
// rotation. The lambdas below capture nothing, which lets them become plain function pointers and
// these tables be constexpr.
struct Property {
  vec3 (*get)(const Object&);
  void (*set)(Object&, vec3);
};

constexpr Property kPosition{[](const Object& o) { return o.position3(); },
                             [](Object& o, vec3 v) { o.setPosition(v); }};
constexpr Property kLocalPosition{[](const Object& o) { return o.localPosition3(); },
                                  [](Object& o, vec3 v) { o.setLocalPosition(v); }};
constexpr Property kScale{[](const Object& o) { return o.localScale(); },
                          [](Object& o, vec3 v) { o.setLocalScale(v); }};
// The angles are worked out from the rotation at each read; the object is not asked for a stored
// triple.
constexpr Property kEuler{[](const Object& o) { return eulerOf(o.rotation()); },
                          [](Object& o, vec3 v) { o.setRotation(rotationFromEuler(v)); }};
constexpr Property kLocalEuler{[](const Object& o) { return eulerOf(o.localRotation()); },
                               [](Object& o, vec3 v) { o.setLocalRotation(rotationFromEuler(v)); }};

constexpr vec3 kX{1, 0, 0}, kY{0, 1, 0}, kXY{1, 1, 0}, kXYZ{1, 1, 1};

// Changes only the given axes, so that tweens of different axes can run together.
auto toward(Object& object, Property property, vec3 to, vec3 axes) {
  // This is a plan: `from` is read when the plan is called, not when the tween is made, so
  // whatever moved the object in between is taken into account.
  return [&object, property, to, axes] {
    vec3 from = property.get(object);
    // The masked distance counts just the chosen axes. With kX, going from (2, 7, 0) to (5, 5, 5)
    // has a length of 3.
    return Track{glm::length((to - from) * axes), [=, &object](float t) {
                   // Each axis is 0 or 1, so mix takes the blended value where it is 1 and keeps
                   // the value read at this very step where it is 0. Reusing `from` for the other
                   // axes would undo what another tween has done to them since the start.
                   property.set(object, glm::mix(property.get(object), blend(from, to, t), axes));
                 }};
  };
}

auto turning(Object& object, Property property, vec3 to, Turn turn) {
  return [&object, property, to, turn] {
    vec3 from = property.get(object), by = to - from;
    // Without this the plain difference is followed: a start of 350 and a target of 10 turn back
    // by 340.
    if (turn == Turn::Shortest) by = {wrapAngle(by.x), wrapAngle(by.y), wrapAngle(by.z)};
    // Writes all three components from the stored start, unlike `toward`. Two of these on one
    // property therefore overwrite each other, even if they turn about different axes.
    return Track{glm::length(by), [=, &object](float t) { property.set(object, from + by * t); }};
  };
}

// Swings through `offsets`, which end with zero. Later swings take longer if `slowing`.
auto swinging(Object& object, Property property, const std::vector<vec3>& offsets, bool slowing) {
  // Begins with one key at zero offset, so `n` below is 1 for the first offset and `count` for the
  // last.
  Keyframes<vec3> swings(vec3(0));
  auto count = float(offsets.size());
  for (vec3 offset : offsets) {
    auto n = float(swings.keys.size());
    // Both forms end at time 1. For four offsets the slowing times are 0.1, 0.3, 0.6 and 1, so
    // each swing lasts 0.1 longer than the one before; the even times are 0.25, 0.5, 0.75 and 1.
    swings.keys.push_back({slowing ? n * (n + 1) / (count * (count + 1)) : n / count, offset});
  }
  return [&object, property, swings] {
    // Offsets are added to the value found when the plan is called, and the closing zero brings
    // the property back to it.
    vec3 rest = property.get(object);
    return Track{1, [=, &object](float t) { property.set(object, rest + swings(t)); }};
  };
}

// Vibrato is the number of swings per second, rounded down in total: 0.5 s at 10 gives 5. At least
// two are needed, one real offset and the closing zero.
int swingCount(float duration, int vibrato) { return std::max(2, int(duration * float(vibrato))); }

auto punching(Object& object, Property property, vec3 punch, int count, float elasticity) {
  // Filled with zeros and one longer than the loop below reaches, which leaves the last offset at
  // zero as `swinging` requires.
  std::vector<vec3> offsets(count, vec3(0));
  // Odd swings go the other way, scaled by the elasticity, and all shrink as they go. A punch of 1
  // with count 4 and elasticity 0.5 gives 1, -0.375, 0.5 and 0. An elasticity of 0 never crosses
  // to the other side.
  for (int i = 0; i + 1 < count; ++i)
    offsets[i] =
        punch * (1 - float(i) / float(count)) * (i % 2 ? -std::clamp(elasticity, 0.f, 1.f) : 1.f);
  return swinging(object, property, offsets, true);
}

auto shaking(Object& object, Property property, vec3 strength, int count, float randomness,
             bool fadeOut) {
  // The random offsets are drawn here, when the tween is made, and not in the plan.
  std::vector<vec3> offsets(count, vec3(0));
  float heading = decorationRng().between(0, 360);
  for (int i = 0; i + 1 < count; ++i) {
    // Half a turn plus or minus `randomness` degrees, so each jolt lands roughly opposite the
    // last. With a randomness of 0 the shake stays on one line.
    heading += 180 + decorationRng().between(-randomness, randomness);
    vec3 jolt(directionOf(heading), i % 2 ? -1 : 1);
    // Strength scales each axis by itself, so an axis of 0 keeps still. With fading and count 5
    // the factors are 1, 0.8, 0.6, 0.4 and the closing 0.
    offsets[i] = jolt * strength * (fadeOut ? 1 - float(i) / float(count) : 1);
  }
  return swinging(object, property, offsets, fadeOut);
}

// A path as a position by distance travelled.
struct Route {
  // The key times are distances from the start, which makes equal steps of distance equal steps
  // along the path however far apart the points lie.
  Keyframes<vec2> position;
  // One entry for each leg, at its end; the starting point has none.
  std::vector<float> waypointDistances;

  // Needs at least one point. With exactly one, no leg is added and the length stays 0.
  Route(const std::vector<vec2>& points, PathShape shape) : position(points.front()) {
    // One piece is enough for a straight leg, because the spline at amount 1 is exactly the leg's
    // end point.
    int pieces = shape == PathShape::Curved ? 10 : 1;
    // Repeats the first and last points where the spline asks for neighbours beyond the ends.
    auto point = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)]; };
    for (int i = 0; i + 1 < int(points.size()); ++i) {
      for (int piece = 1; piece <= pieces; ++piece) {
        vec2 next = glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2),
                                    float(piece) / float(pieces));
        // The new key's time is the old length plus this step. Straight legs through (0, 0), (3,
        // 4) and (3, 10) get the times 0, 5 and 11.
        position.keys.push_back({length() + glm::distance(position.keys.back().value, next), next});
      }
      waypointDistances.push_back(length());
    }
  }

  float length() const { return position.keys.back().time; }
};

}  // namespace

Tween& ObjectTweens::add(float duration, std::function<Track()> plan) {
  return Tweens::current().add(
      std::make_unique<Tween>(owner_, starter_, target_, duration, std::move(plan)));
}

Tween& ObjectTweens::move(vec2 to, float duration) {
  return add(duration, toward(target_, kPosition, {to, 0}, kXY));
}
Tween& ObjectTweens::moveX(float to, float duration) {
  // The target fills all three components, but the mask lets just the x through.
  return add(duration, toward(target_, kPosition, vec3(to), kX));
}
Tween& ObjectTweens::moveY(float to, float duration) {
  return add(duration, toward(target_, kPosition, vec3(to), kY));
}
Tween& ObjectTweens::moveLocal(vec2 to, float duration) {
  return add(duration, toward(target_, kLocalPosition, {to, 0}, kXY));
}
Tween& ObjectTweens::moveLocalX(float to, float duration) {
  return add(duration, toward(target_, kLocalPosition, vec3(to), kX));
}
Tween& ObjectTweens::moveLocalY(float to, float duration) {
  return add(duration, toward(target_, kLocalPosition, vec3(to), kY));
}

Tween& ObjectTweens::path(std::vector<vec2> points, float duration, PathShape shape,
                          const std::function<void(int)>& onWaypoint) {
  // The tween's handle exists only after `add` returns, yet the plan must be handed to `add`.
  // Sharing the handle by pointer lets the plan see it once it is assigned below.
  auto self = std::make_shared<TaskHandle>();
  Tween& tween = add(duration, [=, &object = target_]() mutable {
    // The path starts where the object is when the plan is called. Waypoint 0 is thus the first
    // point given by the caller.
    points.insert(points.begin(), object.position());
    Route route(points, shape);
    return Track{route.length(), [=, &object, reached = size_t(0)](float t) mutable {
                   float distance = t * route.length();
                   object.setPosition(route.position(distance));
                   // One step may pass several waypoints, so this loops: with waypoints at 5 and
                   // 11, a jump from distance 4 to 11 reports 0 and then 1. `reached` only grows,
                   // so a tween that swings back reports none twice.
                   while (onWaypoint && *self && reached < route.waypointDistances.size() &&
                          route.waypointDistances[reached] <= distance)
                     onWaypoint(int(reached++));
                 }};
  });
  *self = tween;
  return tween;
}

Tween& ObjectTweens::rotate(float to, float duration, Turn turn) {
  return add(duration, turning(target_, kEuler, {0, 0, to}, turn));
}
Tween& ObjectTweens::rotateLocal(float to, float duration, Turn turn) {
  return rotateLocal({0, 0, to}, duration, turn);
}
Tween& ObjectTweens::rotateLocal(vec3 euler, float duration, Turn turn) {
  return add(duration, turning(target_, kLocalEuler, euler, turn));
}

Tween& ObjectTweens::scale(vec3 to, float duration) {
  return add(duration, toward(target_, kScale, to, kXYZ));
}
Tween& ObjectTweens::scaleX(float to, float duration) {
  return add(duration, toward(target_, kScale, vec3(to), kX));
}
Tween& ObjectTweens::scaleY(float to, float duration) {
  return add(duration, toward(target_, kScale, vec3(to), kY));
}

Tween& ObjectTweens::punchRotation(vec3 punch, float duration, int vibrato, float elasticity) {
  return add(duration,
             punching(target_, kLocalEuler, punch, swingCount(duration, vibrato), elasticity));
}
Tween& ObjectTweens::punchScale(vec3 punch, float duration, int vibrato, float elasticity) {
  return add(duration, punching(target_, kScale, punch, swingCount(duration, vibrato), elasticity));
}
Tween& ObjectTweens::punchPosition(vec3 punch, float duration, int vibrato, float elasticity) {
  return add(duration,
             punching(target_, kLocalPosition, punch, swingCount(duration, vibrato), elasticity));
}

Tween& ObjectTweens::shakePosition(vec3 strength, float duration, int vibrato, float randomness,
                                   bool fadeOut) {
  return add(duration, shaking(target_, kLocalPosition, strength, swingCount(duration, vibrato),
                               randomness, fadeOut));
}
Tween& ObjectTweens::shakeRotation(vec3 strength, float duration, int vibrato, float randomness,
                                   bool fadeOut) {
  return add(duration, shaking(target_, kLocalEuler, strength, swingCount(duration, vibrato),
                               randomness, fadeOut));
}

Tween& ObjectTweens::shakeScale(vec3 strength, float duration, int vibrato, float randomness,
                                bool fadeOut) {
  return add(duration, shaking(target_, kScale, strength, swingCount(duration, vibrato), randomness,
                               fadeOut));
}

Tween& ObjectTweens::value(float from, float to, float duration, std::function<void(float)> set) {
  return add(duration, [from, to, set = std::move(set)] {
    return Track{std::abs(to - from), [=](float t) { set(blend(from, to, t)); }};
  });
}

Tween& ObjectTweens::wait(float duration) {
  // A tween whose setter does nothing, leaving just its duration.
  return value(0, 1, duration, [](float) {});
}

Tween& RendererTweens::color(Color to, float duration) {
  return Tweens::current().add(
      std::make_unique<Tween>(owner_, starter_, target_, duration, [&color = target_.color, to] {
        // `from` is a copy taken when the plan is called, while `color` still refers to the
        // renderer's own. The whole colour is written, alpha included, so a fade running alongside
        // competes for the alpha.
        return Track{1, [&color, from = color, to](float t) { color = blend(from, to, t); }};
      }));
}

Tween& RendererTweens::fade(float alpha, float duration) {
  return Tweens::current().add(
      std::make_unique<Tween>(owner_, starter_, target_, duration, [&a = target_.color.a, alpha] {
        // Writes the alpha alone and leaves other changes to the red, green and blue in place.
        return Track{1, [&a, from = a, alpha](float t) { a = blend(from, alpha, t); }};
      }));
}

}  // namespace engine
