/*
 * Records the starting view, keeps the camera's half sizes in step with zoom and window shape, and
 * plays shakes as rotation tweens. SaveOriginalCameraPos must come first, because it sets the
 * camera handles that the other methods use. Two flags tell normal from hard shakes and decide
 * which may interrupt which.
 */
#include "core/CameraShake.h"

#include "core/PellFunction.h"
#include "engine/render/Graphics.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(CameraShake);

void CameraShake::SaveOriginalCameraPos() {
  // A later call must not replace the starting view with the current one.
  if (cameraT) return;
  cameraHolderStartPos = object().position3();
  cameraHolderStartRot = object().rotation();
  mainCam = graphics().mainCamera;
  cameraT = mainCam->object();
  originalCameraSize = mainCam->size;
  originalCameraTopPos = GetCameraTopEdgePos();
  originalCameraBottomPos = {originalCameraTopPos.x,
                             cameraT->localPosition().y - originalCameraTopPos.y};
  originalCameraLeftPos = GetCameraLeftEdgePos();
  knownAspect = mainCam->aspect();
}

// A window, unlike a phone, can change its shape.
void CameraShake::onFrame() {
  float aspect = mainCam->aspect();
  if (std::exchange(knownAspect, aspect) == aspect) return;
  // Only widths depend on the aspect: a holder at x 0 with size 10 and aspect 2 has its left edge
  // at -20.
  originalCameraLeftPos.x = cameraHolderStartPos.x - originalCameraSize * aspect;
  cameraHalfWidth = cameraHalfHeight * aspect;
}

void CameraShake::SetCameraOthographicSize(float size) {
  mainCam->size = size;
  cameraHalfHeight = size;
  cameraHalfWidth = size * mainCam->aspect();
}

void CameraShake::ResetCamera() {
  StopShaking();
  SetCameraOthographicSize(originalCameraSize);
  object().setPosition(cameraHolderStartPos);
  object().setRotation(cameraHolderStartRot);
}

vec2 CameraShake::ViewPoint(vec2 fraction) {
  return mainCam->screenToWorld(screenSize() * fraction);
}

bool CameraShake::CheckPointIsOverCamera(float screenX, float screenY) const {
  return Rect{vec2(0), screenSize()}.contains({screenX, screenY});
}

void CameraShake::ShakeByAtomBomb() {
  // Unlike an earthquake, this gives way to a hard shake already running.
  if (!isCameraShakingHard) ShakeOverAll({4, 3, 20});
}

void CameraShake::ShakeNormally(Shake shake) {
  if (!IsShaking()) Punch(shake, isCameraShaking);
}

void CameraShake::ShakeOverAll(Shake shake) {
  StopShaking();
  Punch(shake, isCameraShakingHard);
}

// The tween clears `flag` when it completes, so `flag` must be a member that outlives it, not a
// local.
void CameraShake::Punch(Shake shake, bool& flag) {
  vec3 signs{PellFunction::GetNegativeOrPositiveNumber(),
             PellFunction::GetNegativeOrPositiveNumber(), 0};
  flag = true;
  tween(cameraT)
      .punchRotation(signs * shake.degrees, shake.duration, shake.vibrato, shake.elasticity)
      .ease(Ease::InOutSine)
      .then([&flag] { flag = false; });
}

void CameraShake::StopShaking() {
  isCameraShaking = isCameraShakingHard = false;
  // Tweens stop before the reset, which removes the tilt they left behind.
  stopTweens(*cameraT);
  cameraT->resetLocalTransform();
}

}  // namespace Vornak::Quenlor
