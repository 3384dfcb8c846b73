#pragma once

#include "skills/DirectionArrow.h"
#include "skills/SkillManagerBase.h"

namespace Vornak::Quenlor {

/// A manager whose swipe sends a strike along the swiped line, while the arrow shows the way. A
/// swipe shorter than 50 pixels, or with an end off the camera's view, sends nothing.
class SwipeStrikeManager : public SkillManager {
 protected:
  /// Pixels.
  static constexpr float kShortestSwipe = 50;

  void InitInStart() override;
  void StartDragSkillProcess() override;
  void ReleaseDragSkill() override;

  /// From the world point of the swipe's start toward that of the finger's last place, which
  /// may lie beyond the drawn arrow.
  virtual void Launch(vec2 pointA, vec2 pointB) = 0;

 private:
  void CallAttack();

  DirectionArrow directionArrow;
  /// Pixels: the arrow's tail, and the finger's latest place.
  vec2 startMousePos{0}, currenMousePos{0};
};

}  // namespace Vornak::Quenlor
