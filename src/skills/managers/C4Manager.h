#pragma once

#include <vector>

#include "engine/widgets/Controls.h"
#include "skills/SkillManagerBase.h"
#include "weapons/bombs/C4.h"

namespace Vornak::Quenlor {

/// A tap plants a charge on a block. The first of a group brings up the trigger button, over the
/// skill's own, which fires them one after another.
class C4Manager : public SkillManagerBase<C4Manager> {
 public:
  /// Does nothing where there is nothing to stick to.
  void SetTimeBomb(vec2 point);
  void TriggerAll();

  void ActiveSkill() override;

  void onDisable() override;

 private:
  void InitInStart() override;
  void ReleaseSkill() override;
  Routine ActiveAll();

  static constexpr std::string_view kFirstTimeKey = "C4ActiveFirstTime";

  std::vector<Handle<C4>> bombActiving;
  Handle<Frame> C4SkillButton, TriggerC4Button;
  bool inExplodeChain = false;
  /// The next charge opens a new group.
  bool setFirstBomb = true;
};

}  // namespace Vornak::Quenlor
