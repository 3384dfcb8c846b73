/*
 * Runs over direct children only; a fixed joint with no connected body leaves its child active.
 */
#include "ui/editor/CheckFJ.h"

#include "engine/physics/Joint.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(CheckFJ);

void CheckFJ::onCreate() {
  for (Object* child : object().children())
    if (auto* joint = child->get<FixedJoint>(); joint && joint->connectedBody())
      child->setActive(false);
}

}  // namespace Vornak::Quenlor
