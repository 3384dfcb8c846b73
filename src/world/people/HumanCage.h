#pragma once

#include "world/Cage.h"
#include "world/people/HumanControl.h"

namespace Vornak::Quenlor {

/// Its wall is also what the people in it walk on and turn at.
class HumanCage : public Cage<HumanControl> {
 public:
  HumanCage() : Cage("HumanHolder") {}
};

}  // namespace Vornak::Quenlor
