#pragma once

#include "core/Singleton.h"
#include "skills/SkillID.h"

namespace Vornak::Quenlor {

class SkillManager;

/// Keeps at most one skill's manager switched on. The managers sit below its object, so switching
/// that off silences them all without changing the current skill.
class SkillsToggle : public Singleton<SkillsToggle> {
 public:
  static inline PerRun<SkillID> skillID;

  void ActiveSkill(SkillID id);
  void ActiveSkillSelecting();
  void DisableCurrenSkill();
  void ResetSkillID() { skillID = SkillID::none; }

 private:
  /// Null if the skill has none.
  SkillManager* ManagerOf(SkillID id) const;
};

}  // namespace Vornak::Quenlor
