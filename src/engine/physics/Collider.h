#pragma once

#include <vector>

#include "engine/base/Polygon.h"
#include "engine/scene/Object.h"

class b2Fixture;

namespace engine {

class Body;

/// A shape that collides, on its object's layer. It follows its object's transform, scale and
/// mirroring included. Without a body on its object or above, it is given a static one.
///
/// A trigger stops nothing and reports what it overlaps, of any kind of body, and also what it
/// has passed through since the last step.
class Collider : public Component {
 public:
  /// In the body's frame: a convex polygon of at most eight corners, or a circle about its one
  /// point.
  struct Piece {
    Polygon points;
    float radius = 0;
  };

  /// Null while it is out of the world.
  Body* body() const { return body_; }
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  vec2 offset() const { return offset_; }
  void setOffset(vec2 offset);
  /// In the world; a point while it is out of the world.
  Rect bounds();

  void read(Fields& fields) override;
  void onEnterWorld() override;
  void onLeaveWorld() override;
  void onMoved(const Object* simulated) override;
  void onParentChanged() override;
  void onLayerChanged() override;

 protected:
  /// The shape, given the map from this collider's frame to its body's. The number of pieces may
  /// change only by `replacePieces`.
  virtual std::vector<Piece> pieces(const Affine& toBody) const = 0;
  /// Call when the shape's numbers have changed.
  void reshape();
  /// Swaps a run of pieces for others, leaving what rests on the remaining ones asleep.
  void replacePieces(size_t first, size_t count, const std::vector<Piece>& with);
  const Affine& toBody() const { return toBody_; }

 private:
  friend class Body;
  friend class ContactTracker;
  friend class Physics;
  friend class PhysicsWorld;

  void invalidate();
  void build();
  void attachTo(Body* body);
  void release();
  b2Fixture* createFixture(const Piece& piece);

  vec2 offset_{0};
  float friction_ = 0.4f, bounce_ = 0;
  bool trigger_ = false;

  Body* body_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  Affine toBody_;
  Layer layer_{};
  const Object* family_ = nullptr;  ///< Only ever compared.
  uint32_t life_ = 0;               ///< Counts its stays in the world, to tell stale contacts.
  uint32_t lastQuery_ = 0;
  bool present_ = false, stale_ = false, shapeChanged_ = false;
};

/// The colliders on its object and below pass through each other, like the limbs of one figure.
class ColliderFamily : public Component {};

class BoxCollider : public Collider {
 public:
  vec2 size() const { return size_; }
  void setSize(vec2 size);
  void read(Fields& fields) override;

 private:
  std::vector<Piece> pieces(const Affine& toBody) const override;
  vec2 size_{1};
};

class CircleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  void read(Fields& fields) override;

 private:
  std::vector<Piece> pieces(const Affine& toBody) const override;
  float radius_ = 0.5f;
};

/// The convex hull of three to eight points.
class PolygonCollider : public Collider {
 public:
  const Polygon& points() const { return points_; }
  void read(Fields& fields) override;

 private:
  std::vector<Piece> pieces(const Affine& toBody) const override;
  Polygon points_;
};

}  // namespace engine
