#include "core/CameraShake.h"
#include "core/Spawn.h"
#include "engine/storage/Preferences.h"
#include "skills/DirectionArrow.h"
#include "skills/SkillManagerBase.h"
#include "weapons/aircraft/A10Plane.h"

namespace Vornak::Quenlor {

/// A swipe sends the jet along the swiped line, from the screen edge toward the finger's last
/// place, while the arrow shows the way.
class A10WarthogManager : public SkillManagerBase<A10WarthogManager> {
 public:
  void ActiveSkill() override {
    // The lesson comes with the first-use tutorials; the key marks the first use meanwhile.
    if (!hasActive && !preferences().has(kFirstTimeKey)) preferences().setInt(kFirstTimeKey, 1);
    SkillManagerBase::ActiveSkill();
  }

 private:
  /// Pixels.
  static constexpr float kShortestSwipe = 50;
  static constexpr std::string_view kFirstTimeKey = "A10WarthogActiveFirstTime";

  void InitInStart() override {
    SkillManagerBase::InitInStart();
    directionArrow.Find();
  }

  void StartDragSkillProcess() override {
    start(directionArrow.DrawPoints(startMousePos, currenMousePos, DirectionArrow::Style::Strike));
  }

  void ReleaseDragSkill() override {
    CallAttack();
    stopAllRoutines();
    directionArrow.HideDirectionImages();
  }

  void CallAttack() {
    if (!hasSetDragBeginPos) return;
    if (glm::distance(startMousePos, currenMousePos) < kShortestSwipe) return;
    const CameraShake& camera = *CameraShake::instance;
    if (!camera.CheckPointIsOverCamera(startMousePos.x, startMousePos.y) ||
        !camera.CheckPointIsOverCamera(currenMousePos.x, currenMousePos.y))
      return;
    vec2 A = CameraShake::mainCam->screenToWorld(startMousePos),
         B = CameraShake::mainCam->screenToWorld(currenMousePos);
    SpawnSkillObject(PrefabsSkillName::a10Warthog, A).require<A10Plane>().StartAttack(A, B);
  }

  DirectionArrow directionArrow;
  /// Pixels: the arrow's tail, and the finger's latest place.
  vec2 startMousePos{0}, currenMousePos{0};
};
REGISTER_COMPONENT(A10WarthogManager);

}  // namespace Vornak::Quenlor
