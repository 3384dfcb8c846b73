#pragma once

#include <string_view>

#include "skills/SkillManagerBase.h"
#include "weapons/strange/TeleportGate.h"

namespace Vornak::Quenlor {

/// Two taps make a gate: the first places its entry, the second its exit and opens it. A gate
/// left half placed when another skill is chosen shrinks away and goes back to the pool.
class TeleportManager : public SkillManagerBase<TeleportManager> {
 public:
  static constexpr std::string_view kFirstTimeKey = "TeleportActiveFirstTime";

  /// The gate whose entry is placed and whose exit is not.
  Handle<TeleportGate> currenTeleportGate;

  void ActiveSkill() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  void ReleaseSkill() override;
};

}  // namespace Vornak::Quenlor
