#include "core/TagAndLayer.h"
#include "world/people/HumanControl.h"

namespace Vornak::Quenlor {

/// A seat with its child "Human" on it. It watches the chair underneath until that stirs; what
/// lets the person go is the cage around them.
class HumanInChair : public Component {
 public:
  void onCreate() override {
    human = object().child<HumanControl>("Human");
    std::vector<Collider*> near = physics().overlapCircle(object().child("Low_Body").position(), 2,
                                                          TagAndLayer::decorateLayerMask);
    if (near.empty()) return;
    chairRb2 = near.front()->body();
    start(WatchChair());
  }

 private:
  Routine WatchChair() {
    while (chairRb2 && !chairRb2->isAwake()) co_await seconds(0.1f);
    if (human) human->GetOutTheChair();
  }

  Handle<Body> chairRb2;
  Handle<HumanControl> human;
};

REGISTER_COMPONENT(HumanInChair);

}  // namespace Vornak::Quenlor
