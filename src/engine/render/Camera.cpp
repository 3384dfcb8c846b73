/*
 * Maps the plane z = 0 to screen pixels by the object's inverse rotation and a scale, and makes
 * the first camera to enter the world the main one.
 */
#include "engine/render/Camera.h"

#include "engine/render/Graphics.h"

namespace engine {

REGISTER_COMPONENT(Camera);

float Camera::aspect() const { return screenSize().x / screenSize().y; }

Affine Camera::toScreen() const { return toScreen({vec2(0), screenSize()}); }

Affine Camera::toScreen(const Rect& viewport) const {
  quat toView = glm::conjugate(object().rotation());
  // With `size` 45, a viewport 900 pixels high gives 10 pixels to a unit.
  float scale = viewport.size().y / (2 * size);
  return {vec2(toView * vec3(scale, 0, 0)), vec2(toView * vec3(0, scale, 0)),
          viewport.centre() - vec2(toView * object().position3()) * scale};
}

void Camera::onEnterWorld() {
  if (!graphics().mainCamera) graphics().mainCamera = this;
}

}  // namespace engine
