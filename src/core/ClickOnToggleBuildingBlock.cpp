/*
 * Each frame it looks for a single touch that has just gone down off the interface, and hands it
 * to the first device whose collider lies within half a unit of that point.
 */
#include "core/Capabilities.h"
#include "core/PellFunction.h"
#include "core/SkillBarState.h"
#include "core/TagAndLayer.h"
#include "engine/input/Input.h"

namespace Vornak::Quenlor {

/// While no skill tab is open, a touch on a device switches it.
class ClickOnToggleBuildingBlock : public Component {
 public:
  void read(Fields& fields) override { fields.read("mechanicLayer", mechanicLayer); }

  void onFrame() override {
    const Touch* touch = input().singleTouch();
    if (!touch || touch->phase != TouchPhase::Began) return;
    if (!*SkillBarState::isCloseAllTag || PellFunction::isClickInUI()) return;
    for (Collider* found :
         physics().overlapCircle(PellFunction::GetMousePosInWorld(), 0.5f, mechanicLayer)) {
      // Colliders on the layer without this interface are passed over. Returning after the first
      // device keeps one touch from switching two neighbours.
      if (auto* device = found->object().get<IClickableToTurnOnBlock>()) {
        device->ClickOn();
        return;
      }
    }
  }

 private:
  LayerMask mechanicLayer = TagAndLayer::buildingIronLayerMask;
};
REGISTER_COMPONENT(ClickOnToggleBuildingBlock);

}  // namespace Vornak::Quenlor
