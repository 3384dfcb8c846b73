#include "core/Upward.h"

#include "skills/TagsSkill.h"
#include "skills/managers/VehicleManagers.h"
#include "ui/SettingMain.h"
#include "ui/UIMenu.h"

// The core's only calls into the screens and the skill bar, which lie above it.

namespace Vornak::Quenlor {

void Upward::InitMenu() {
  if (UIMenu::instance) UIMenu::instance->InitMenu();
}

void Upward::InitSettingPanel() {
  if (SettingMain::instance) SettingMain::instance->InitSettingPanel();
}

void Upward::CloseSelectingSkill() {
  if (TagsSkill::instance) TagsSkill::instance->CloseSelectingSkill();
}

bool Upward::IsCloseAllTag() { return TagsSkill::isCloseAllTag; }

bool Upward::EffectIsOn() { return SettingMain::effectIsOn; }
bool Upward::FireIsOn() { return SettingMain::fireIsOn; }

float Upward::EffectVolume() {
  return SettingMain::instance ? SettingMain::instance->EffectVolumeValue : 0;
}

float Upward::ButtonVolume() {
  return SettingMain::instance ? SettingMain::instance->ButtonVolumeValue : 0;
}

Event<>& Upward::OnSaveSettingAudio() { return SettingMain::onSaveSettingAudioAction; }

void Upward::LowerTankCount() { --*TankManager::numberOfTank; }

}  // namespace Vornak::Quenlor
