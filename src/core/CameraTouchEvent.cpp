#include "core/CameraTouchEvent.h"

#include "core/CameraShake.h"
#include "core/MainMap.h"

namespace Vornak::Quenlor {

namespace {

/// Seconds, about, that the view takes to catch up with what it follows.
constexpr float smoothTime = 0.01f;
/// A drag or a pinch may take the view this many units past its borders, and its size this far past
/// its least and most, before it springs back in about `BOUNCE_BACK_TIME` seconds.
constexpr float BOUNCE_BACK_DISTANCE = 0.5f, BOUNCE_BACK_TIME = 0.15f;
/// Past that stretch, a drag moves the view by this times the pixels dragged times the frame time.
constexpr float DAMPING_FACTOR = 0.5f;
/// Inside it, by this times the same, times 0.6, and more when zoomed in: it starts at the least
/// and reaches the most after a third of a second of dragging.
constexpr Range minMaxDragSpeed{0.5f, 4.5f};
/// Units of the camera's size for each pixel by which the two fingers close; opening them zooms in.
constexpr float kSizePerPinchedPixel = 0.065f;

}  // namespace

REGISTER_COMPONENT(CameraTouchEvent);

void CameraTouchEvent::InitOnStartFuction() { cameraSize = CameraShake::mainCam->size; }

void CameraTouchEvent::ChangerToCameraFollow(Object& target) {
  cameraFollowObject = true;
  objectFollow = target;
}

void CameraTouchEvent::SetLimitCamera() {
  originalBottomYPos = CameraShake::instance->originalCameraBottomPos.y;
}

void CameraTouchEvent::SetCameraToLeftEdge() {
  object().setPosition({Limits().min.x, object().position().y});
  ClampCameraPositionBounce();
}

void CameraTouchEvent::onFrame() {
  if (cameraFollowObject) {
    Follow();
    return;
  }
  std::span<const Touch> touches = input().touches();
  // A size that the fingers left past a bound stays, and the limits become its own.
  if (touches.size() != 2 && std::exchange(isPinching, false))
    CameraShake::SetCameraOthographicSize(CameraShake::mainCam->size);
  // A finger that went down on the interface scrolls or presses it, and never moves the view.
  bool onView = std::ranges::none_of(touches, &Touch::beganOverInterface);
  if (touches.size() == 1 && blockCameraMove)
    dragSpeed = minMaxDragSpeed.min;
  else if (touches.size() == 1 && onView)
    HandleDrag(touches[0]);
  else if (touches.size() == 2 && onView)
    HandleZoom(touches[0], touches[1]);

  // Also when the finger that began the drag was lifted together with another.
  if (std::ranges::all_of(touches, &Touch::isLifted)) isDragging = false;
  if (!isDragging) ClampCameraPositionBounce();
}

void CameraTouchEvent::Follow() {
  if (!objectFollow) return;
  object().setPosition(smoothDamp(object().position(), objectFollow->drawnPosition(),
                                  followVelocity, smoothTime, deltaTime()));
  ClampCameraPosition();
}

void CameraTouchEvent::HandleDrag(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    mouseClickDownPos = touch.position;
    clickDownTime = realTime();
    canDragCamera = cantDragCameraOnThisTouch = false;
    isDragging = true;
  }
  if (touch.isLifted()) return;

  if (canDragCamera || !holdToDragCamera) {
    Drag(-touch.delta);
  } else if (!cantDragCameraOnThisTouch && realTime() >= clickDownTime + TIME_TO_DRAG_CAMERA) {
    canDragCamera =
        glm::distance(mouseClickDownPos, touch.position) <= THRESHOLD_TO_BEGIN_DRAG_CAMERA;
    cantDragCameraOnThisTouch = !canDragCamera;
  }
}

void CameraTouchEvent::Drag(vec2 pixels) {
  if (glm::dot(pixels, pixels) <= 5) return;
  float dt = realDeltaTime();
  // The camera's own size: a map's set-up puts it back to the start size without a pinch.
  cameraSize = CameraShake::mainCam->size;
  dragSpeed = std::clamp(dragSpeed + dt * (minMaxDragSpeed.max - minMaxDragSpeed.min) * 3,
                         minMaxDragSpeed.min, minMaxDragSpeed.max);
  vec2 from = object().position();
  vec2 to = from + pixels * (dt * dragSpeed * (MAX_CAMERA_SIZE / cameraSize) * 0.6f);
  Rect free = Limits().grown(BOUNCE_BACK_DISTANCE);
  for (int axis : {0, 1})
    if (to[axis] < free.min[axis] || to[axis] > free.max[axis])
      to[axis] = from[axis] + pixels[axis] * DAMPING_FACTOR * dt;
  object().setPosition(to);
}

void CameraTouchEvent::HandleZoom(const Touch& touchZero, const Touch& touchOne) {
  vec2 gap = touchOne.position - touchZero.position;
  float deltaMagnitudeDiff =
      glm::length(gap - (touchOne.delta - touchZero.delta)) - glm::length(gap);
  Camera& camera = *CameraShake::mainCam;
  cameraSize =
      std::clamp(camera.size + deltaMagnitudeDiff * kSizePerPinchedPixel,
                 MIN_CAMERA_SIZE - BOUNCE_BACK_DISTANCE, MAX_CAMERA_SIZE + BOUNCE_BACK_DISTANCE);
  // While the fingers are down, the limits are those of the size that the zoom springs back to:
  // a pinch past the largest size must not push the view off a border that it then comes back
  // to. The camera alone shows the stretch.
  float resting = std::clamp(cameraSize, MIN_CAMERA_SIZE, MAX_CAMERA_SIZE);
  CameraShake::SetCameraOthographicSize(resting);
  isPinching = true;
  camera.size = resting == cameraSize
                    ? cameraSize
                    : smoothDamp(cameraSize, resting, zoomVelocity, BOUNCE_BACK_TIME, deltaTime());
  ClampCameraPositionBounce();
}

Rect CameraTouchEvent::Limits() const {
  vec2 half(*CameraShake::cameraHalfWidth, *CameraShake::cameraHalfHeight);
  return {vec2(MainMap::leftBorderPos->x, originalBottomYPos) + half,
          vec2(MainMap::rightBorderPos->x, MainMap::topBorderPos->y) - half};
}

vec2 CameraTouchEvent::Clamped(vec2 position) const {
  Rect limits = Limits();
  return glm::max(limits.min, glm::min(position, limits.max));
}

void CameraTouchEvent::ClampCameraPosition() { object().setPosition(Clamped(object().position())); }

void CameraTouchEvent::ClampCameraPositionBounce() {
  vec2 position = object().position();
  object().setPosition(
      smoothDamp(position, Clamped(position), velocity, BOUNCE_BACK_TIME, deltaTime()));
}

}  // namespace Vornak::Quenlor
