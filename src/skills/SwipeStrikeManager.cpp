/*
 * Turns a drag into a strike: the arrow's routine is handed both end points and keeps them while
 * the finger moves, and the release checks them and passes them to Launch in world units.
 */
#include "skills/SwipeStrikeManager.h"

#include "core/CameraShake.h"

namespace Vornak::Quenlor {

void SwipeStrikeManager::InitInStart() {
  SkillManager::InitInStart();
  directionArrow.Find();
}

void SwipeStrikeManager::StartDragSkillProcess() {
  start(directionArrow.DrawPoints(startMousePos, currenMousePos, DirectionArrow::Style::Strike));
}

void SwipeStrikeManager::ReleaseDragSkill() {
  CallAttack();
  stopAllRoutines();
  directionArrow.HideDirectionImages();
}

void SwipeStrikeManager::CallAttack() {
  if (!hasSetDragBeginPos) return;
  // Measured in screen pixels, before the change to world points, so the camera's zoom doesn't
  // matter. Exactly 50 still counts.
  if (glm::distance(startMousePos, currenMousePos) < kShortestSwipe) return;
  const CameraShake& camera = *CameraShake::instance;
  if (!camera.CheckPointIsOverCamera(startMousePos.x, startMousePos.y) ||
      !camera.CheckPointIsOverCamera(currenMousePos.x, currenMousePos.y))
    return;
  Launch(CameraShake::mainCam->screenToWorld(startMousePos),
         CameraShake::mainCam->screenToWorld(currenMousePos));
}

}  // namespace Vornak::Quenlor
