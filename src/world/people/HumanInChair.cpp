#include "core/TagAndLayer.h"
#include "world/people/HumanControl.h"

namespace Vornak::Quenlor {

/// A seat with its child "Human" on it. It watches the chair underneath until that stirs; what
/// lets the person go is the cage around them.
class HumanInChair : public Component {
 public:
  void onCreate() override {
    human = object().child<HumanControl>("Human");
    const vec2 seat = object().child("Low_Body").position();
    // The nearest, for a table beside it or a vase on a shelf behind may be within reach too.
    Body* chair = nullptr;
    float nearest = kInfinity;
    for (Collider* near : physics().overlapCircle(seat, 2, TagAndLayer::decorateLayerMask)) {
      const Rect bounds = near->bounds();
      const float distance = glm::distance(seat, glm::clamp(seat, bounds.min, bounds.max));
      if (near->body() && distance < nearest)
        std::tie(chair, nearest) = std::pair(near->body(), distance);
    }
    if (!chair) return;
    chairRb2 = *chair;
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
