#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// An orthographic view along its object's z axis. Screen points are pixels from the bottom left.
/// The first camera in the world fills the screen; another one is shown where something draws
/// its view, such as a `Lens`.
class Camera : public Component {
 public:
  /// Half the height of the view, in units.
  float size = 45;

  /// Width over height.
  float aspect() const;
  /// From the plane z = 0, which a tilted camera sees shifted and a little sheared.
  Affine toScreen() const;
  /// The same, with the view fitted into `viewport` of the screen rather than the whole of it.
  Affine toScreen(const Rect& viewport) const;
  vec2 worldToScreen(vec2 point) const { return toScreen()(point); }
  vec2 screenToWorld(vec2 point) const { return toScreen().inverse()(point); }

  void read(Fields& fields) override { fields.read("size", size); }
  void onEnterWorld() override;
};

}  // namespace engine
