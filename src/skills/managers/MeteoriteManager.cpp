#include "core/CameraShake.h"
#include "core/Spawn.h"
#include "skills/DirectionArrow.h"
#include "skills/SkillManagerBase.h"
#include "ui/Tutorial.h"
#include "weapons/disasters/Meteorite.h"

namespace Vornak::Quenlor {

/// A swipe sends a meteorite in from the edge of the view, along the arrow that follows the
/// finger and toward the arrow's head.
class MeteoriteManager : public SkillManagerBase<MeteoriteManager> {
 public:
  void ActiveSkill() override {
    StartTutorialOnFirstUse(kFirstTimeKey, &Tutorial::MeteorTutorial);
    SkillManagerBase::ActiveSkill();
  }

 private:
  /// Pixels.
  static constexpr float kShortestSwipe = 50;
  static constexpr std::string_view kFirstTimeKey = "MeteoriteActiveFirstTime";

  void InitInStart() override {
    SkillManagerBase::InitInStart();
    directionArrow.Find();
  }

  void StartDragSkillProcess() override {
    start(directionArrow.DrawPoints(clickDownPos, currenMousePos, DirectionArrow::Style::Strike));
  }

  void ReleaseDragSkill() override {
    CallMeteorite();
    stopAllRoutines();
    directionArrow.HideDirectionImages();
  }

  void CallMeteorite() {
    if (!hasSetDragBeginPos) return;
    if (glm::distance(clickDownPos, currenMousePos) < kShortestSwipe) return;
    // From the arrow's tail to its head, so never further than the arrow is long.
    const Camera& camera = *CameraShake::mainCam;
    vec2 A = camera.screenToWorld(directionArrow.Images().front()->position()),
         B = camera.screenToWorld(directionArrow.Images().back()->position());
    SpawnSkillObject(PrefabsSkillName::MeteoriteBlock, A)
        .require<MeteoriteBlock>()
        .SpawnMeteorite(A, B);
  }

  DirectionArrow directionArrow;
  /// Pixels: the finger's latest place. The arrow's tail is the drag's `clickDownPos`.
  vec2 currenMousePos{0};
};
REGISTER_COMPONENT(MeteoriteManager);

}  // namespace Vornak::Quenlor
