#pragma once

#include <span>
#include <vector>

#include "core/PrefabNames.h"
#include "engine/render/Lines.h"
#include "skills/SkillManagerBase.h"

namespace Vornak::Quenlor {

/// A manager that lets the player draw a path with one finger, shown as a line on the map while it
/// is drawn, and launches a skill object along it when the finger is lifted. A quick stroke draws;
/// a finger that rests longer than the camera's hold time before it moves drags the camera.
///
/// A point is taken at most every 0.02 s, and only when the finger has moved more than 10 pixels
/// since the sample before. The line is the manager's child "Path": the lines under it, of any
/// number, all show the same points.
class PathDrawingManager : public SkillManager {
 public:
  /// Shows the line through the world points of those screen points, each at its own depth.
  void DrawPathLine(std::span<const vec3> screenPoints);
  void ClearPathLine();

 protected:
  /// `maxPoints`: the drawing stops taking points at that many. `prefab`: the object launched.
  PathDrawingManager(int maxPoints, PrefabsSkillName prefab)
      : maxPoints(maxPoints), prefab(prefab) {}

  void InitInAwake() override;
  void HandleSkillOther(const Touch& touch) override;

  /// `launched` stands on the path's first point, facing its second, and is handed the path.
  virtual void LoadPath(Object& launched, const std::vector<vec2>& path) = 0;

 private:
  Routine DrawPoints();
  /// Nothing for fewer than two points.
  void Loader();
  void Reset();
  void Redraw();

  const int maxPoints;
  const PrefabsSkillName prefab;
  std::vector<Handle<LineRenderer>> pathLine;
  /// World points, shown by the line.
  Polygon linePoints;
  int pathIndex = 0;
  std::vector<vec2> pathPoints;
  /// Pixels. The last sample carries over from one drawing to the next.
  vec2 mouseDownPos{0}, lastMousePos{0};
};

}  // namespace Vornak::Quenlor
