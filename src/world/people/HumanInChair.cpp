#include "core/TagAndLayer.h"
#include "engine/physics/Joint.h"
#include "world/people/HumanControl.h"

namespace Vornak::Quenlor {

/// A seat with its child "Human" on it, and a child "seat" that is the chair's seat and back as the
/// person meets them: people pass in front of furniture. The seat is welded to the chair
/// underneath and goes with it; a body of its own, so that what touches it does not hurt the chair.
/// While the person is in its cage, only the caged meet the seat; once it is let out, people do.
/// It watches the chair until that stirs or goes, and then lets the person out, since a caged
/// person whose chair has gone would fall through the floor.
class HumanInChair : public Component {
 public:
  void onCreate() override { human = object().child<HumanControl>("Human"); }

  // The seats of a map come switched off, and wake up together, before anything has moved; each
  // then finds its chair once the step has put them all to sleep. A query first brings the world
  // up to date, at a cost when something has just been made, so one seat made at a time would
  // have the next seat's query pay for it.
  void onFirstFrame() override {
    object().child("seat").setActive(true);
    start(Sit());
  }

 private:
  Routine Sit() {
    co_await seconds(0);
    Handle<Object> seat = object().child("seat");
    chairRb2 = FindChair(object().child("Low_Body").position());
    if (!chairRb2) {
      seat->require<Body>().setKind(BodyKind::Static);
      co_return;
    }
    seat->setParent(chairRb2->object());
    seat->require<FixedJoint>().connect(chairRb2);
    auto letOut = [seat] {
      if (seat) seat->setLayer(TagAndLayer::limitColliderLayerMask);
    };
    human->outCageAction.add(*this, letOut);
    if (!human->IsInCage()) letOut();
    while (chairRb2 && chairRb2->isActive() && !chairRb2->isAwake()) co_await seconds(0.1f);
    if (!human) co_return;
    human->GetOutTheChair();
    human->OutCage();
  }

  // The nearest, for a table beside it or a vase on a shelf behind may be within reach too.
  static Body* FindChair(vec2 at) {
    Body* chair = nullptr;
    float nearest = kInfinity;
    for (Collider* near : physics().overlapCircle(at, 2, TagAndLayer::decorateLayerMask)) {
      const Rect bounds = near->bounds();
      const float distance = glm::distance(at, glm::clamp(at, bounds.min, bounds.max));
      if (near->body() && distance < nearest)
        std::tie(chair, nearest) = std::pair(near->body(), distance);
    }
    return chair;
  }

  Handle<Body> chairRb2;
  Handle<HumanControl> human;
};

REGISTER_COMPONENT(HumanInChair);

}  // namespace Vornak::Quenlor
