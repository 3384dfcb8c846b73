#pragma once

#include "core/Singleton.h"
#include "engine/input/Input.h"

namespace Vornak::Quenlor {

/// Moves the camera's holder: one finger drags the view, two zoom it, and while a character is
/// steered it follows that. The view stays inside the map's borders, with a soft spring back.
class CameraTouchEvent : public Singleton<CameraTouchEvent> {
 public:
  /// Under `holdToDragCamera`, a press must rest this many seconds within this many pixels before
  /// it drags the view. The skill managers tell taps and swipes from drags by the same two.
  static constexpr float TIME_TO_DRAG_CAMERA = 0.085f;
  static constexpr float THRESHOLD_TO_BEGIN_DRAG_CAMERA = 5;
  /// The camera's size, half the view's height in units, zoomed in closest and out farthest.
  static constexpr float MIN_CAMERA_SIZE = 20, MAX_CAMERA_SIZE = 45;

  bool holdToDragCamera = false;
  /// Stops one finger from moving the view, but not two.
  bool blockCameraMove = true;

  void ChangerToCameraFollow(Object& target);
  void ChangerToCameraDrag() { cameraFollowObject = false; }
  /// What the camera follows, or null while the player drags it.
  Object* Followed() const { return cameraFollowObject ? objectFollow.get() : nullptr; }
  void SetLimitCamera();
  void SetCameraToLeftEdge();
  /// Puts the view inside its limits at once.
  void ClampCameraPosition();

  void onFrame() override;

 private:
  void InitOnStartFuction() override;
  void Follow();
  void HandleDrag(const Touch& touch);
  void Drag(vec2 pixels);
  void HandleZoom(const Touch& touchZero, const Touch& touchOne);
  void ClampCameraPositionBounce();
  /// Where the holder may rest. It is inside out for a map narrower than the view.
  Rect Limits() const;
  vec2 Clamped(vec2 position) const;

  float dragSpeed = 2.5f;
  vec2 mouseClickDownPos{0};
  float clickDownTime = 0;
  bool canDragCamera = false, cantDragCameraOnThisTouch = false, isDragging = false;
  bool isPinching = false;
  float originalBottomYPos = 0;
  float cameraSize = MAX_CAMERA_SIZE;

  bool cameraFollowObject = false;
  Handle<Object> objectFollow;
  vec2 followVelocity{0}, velocity{0};
  float zoomVelocity = 0;
};

}  // namespace Vornak::Quenlor
