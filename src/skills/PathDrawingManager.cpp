#include "skills/PathDrawingManager.h"

#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"

namespace Vornak::Quenlor {

namespace {

/// Pixels the finger must move for a new point, and seconds after a point and after a still sample.
constexpr float kPointEvery = 10, kAfterPoint = 0.02f, kAfterStill = 0.05f;

vec2 WorldPoint(vec2 pixel) { return CameraShake::mainCam->screenToWorld(pixel); }

}  // namespace

void PathDrawingManager::InitInAwake() {
  for (LineRenderer* line : object().child("Path").getInChildren<LineRenderer>(Search::All))
    pathLine.emplace_back(line);
  Redraw();
}

void PathDrawingManager::HandleSkillOther(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) clickOutUI = !PellFunction::isClickInUI();
  // Only a touch that began on the map: the end of the one that chose the skill must not wipe a
  // line that is shown before any drawing, such as a lesson's.
  if (!clickOutUI) return;
  if (touch.phase == TouchPhase::Began) {
    hasSetDragBeginPos = false;
    mouseDownPos = touch.position;
    clickDownTime = gameTime();
  } else if (touch.phase == TouchPhase::Moved) {
    if (hasSetDragBeginPos) return;
    if (gameTime() < clickDownTime + CameraTouchEvent::TIME_TO_DRAG_CAMERA &&
        glm::distance(touch.position, mouseDownPos) >
            CameraTouchEvent::THRESHOLD_TO_BEGIN_DRAG_CAMERA) {
      hasSetDragBeginPos = true;
      start(DrawPoints());
    }
  } else if (touch.isLifted()) {
    Loader();
    Reset();
    ReleaseSkillOther();
  }
}

Routine PathDrawingManager::DrawPoints() {
  for (bool running = true; running;) {
    vec2 sample = input().pointer();
    if (glm::distance(sample, lastMousePos) > kPointEvery) {
      vec2 point = WorldPoint(sample);
      linePoints.push_back(point);
      if (++pathIndex >= maxPoints) running = false;
      pathPoints.push_back(point);
      co_await seconds(kAfterPoint);
      Redraw();
    } else {
      co_await seconds(kAfterStill);
    }
    lastMousePos = sample;
  }
}

void PathDrawingManager::Loader() {
  if (pathPoints.size() < 2) return;
  Object& launched =
      SpawnSkillObject(prefab, {pathPoints[0], angleOf(pathPoints[1] - pathPoints[0])});
  LoadPath(launched, pathPoints);
}

void PathDrawingManager::Reset() {
  stopAllRoutines();
  linePoints.clear();
  Redraw();
  pathIndex = 0;
  pathPoints = {};
  hasSetDragBeginPos = false;
}

void PathDrawingManager::Redraw() {
  for (const Handle<LineRenderer>& line : pathLine) line->points = linePoints;
}

void PathDrawingManager::DrawPathLine(std::span<const vec3> screenPoints) {
  linePoints.clear();
  for (vec3 point : screenPoints)
    linePoints.push_back(CameraShake::mainCam->screenToWorld(vec2(point)));
  Redraw();
}

void PathDrawingManager::ClearPathLine() {
  linePoints.clear();
  Redraw();
}

}  // namespace Vornak::Quenlor
