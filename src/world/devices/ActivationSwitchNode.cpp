#include <unordered_set>

#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "world/devices/Device.h"

namespace Vornak::Quenlor {

/// A button that taps every device around it. Other switches pass the tap on, each of them once.
class ActivationSwitchNode : public Device {
 public:
  void ClickOn() override {
    Chain fired;
    Fire(fired);
  }

 private:
  using Chain = std::unordered_set<const ActivationSwitchNode*>;
  /// Units: a node that fires sets off every node and device whose collider comes this near it.
  static constexpr float kReach = 7.5f;

  void InitInAwake() override {
    Device::InitInAwake();
    clickEffect = object().child<Particles>("clickEffect");
  }

  void Fire(Chain& fired) {
    if (!fired.insert(this).second || !AcceptClick(2)) return;
    clickEffect->play();
    TriggerDiviceAround(fired);
  }

  void TriggerDiviceAround(Chain& fired) {
    for (Collider* near :
         physics().overlapCircle(object().position(), kReach, TagAndLayer::GetDeviceNodeLayer())) {
      if (auto* next = near->object().get<ActivationSwitchNode>())
        next->Fire(fired);
      else if (auto* device = near->object().get<IClickableToTurnOnBlock>())
        device->ClickOn();
    }
  }

  Handle<Particles> clickEffect;
};
REGISTER_COMPONENT(ActivationSwitchNode);

}  // namespace Vornak::Quenlor
