#pragma once

#include "core/Singleton.h"
#include "engine/physics/Ground.h"

namespace Vornak::Quenlor {

/// Sits on the ground's body, which is what blocks are joined to when they hold on to nothing else.
class GroundLayer : public Singleton<GroundLayer> {
 public:
  /// Of the ground where nothing has been dug.
  static constexpr float GroundSurfaceYPos = -30.88f;

  /// The top of the ground at that x, a hole's floor included.
  float GetGroundYpos(float xPos) const;
};

/// Makes holes in the ground, and fills them for the next map.
class DigInGround : public Singleton<DigInGround> {
 public:
  /// Raised with the bounds of each new hole.
  Event<const Rect&> onHoleDug;

  /// `size` is the hole's width and height.
  void DigAHole(vec2 pos, float size);
  void RefreshGround() { destructibleScript->restore(); }

  GroundCollider& Ground() const { return *destructibleScript; }

  void read(Fields& fields) override;

 private:
  void InitOnAwakeFuction() override;

  /// The hole's outline: how far it reaches, as a share of its radius, at even steps all round.
  std::vector<float> Shape;
  Handle<GroundCollider> destructibleScript;
};

}  // namespace Vornak::Quenlor
