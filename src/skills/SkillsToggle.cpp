/*
 * Passes control from one skill's manager to the next, finding each by its skill among the child
 * objects, and shows the new skill's name.
 */
#include "skills/SkillsToggle.h"

#include "skills/SkillManagerBase.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(SkillsToggle);

void SkillsToggle::ActiveSkill(SkillID id) {
  // The old manager is looked up through skillID, so it must go off before the new id overwrites
  // it.
  DisableCurrenSkill();
  if (id == SkillID::none) return;
  skillID = id;
  ActiveSkillSelecting();
  if (UIMain::instance) UIMain::ShowSkillName(std::string(nameOf(id)));
}

void SkillsToggle::ActiveSkillSelecting() {
  if (SkillManager* manager = ManagerOf(skillID)) manager->ActiveSkill();
}

void SkillsToggle::DisableCurrenSkill() {
  if (SkillManager* manager = ManagerOf(skillID)) manager->DisableSkill();
  ResetSkillID();
}

SkillManager* SkillsToggle::ManagerOf(SkillID id) const {
  for (SkillManager* manager : object().getInChildren<SkillManager>(Search::All))
    if (manager->Skill() == id) return manager;
  return nullptr;
}

}  // namespace Vornak::Quenlor
