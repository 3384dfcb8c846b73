#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// Hides those of its object's children that a fixed joint holds to something, once, when it is
/// created. A child without a fixed joint stays as it is.
class CheckFJ : public Component {
 public:
  void onCreate() override;
};

}  // namespace Vornak::Quenlor
