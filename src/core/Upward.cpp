/*
 * Passes requests from the core on to the screens, the skill bar and the city, so that the core
 * includes none of their headers elsewhere for these calls. Calls on a screen's instance first
 * check that it exists: without it a command does nothing and a volume reads 0. The on/off states,
 * the audio event and the tank count are static, and are reached without an instance.
 */
#include "core/Upward.h"

#include "skills/SkillsToggle.h"
#include "skills/TagsSkill.h"
#include "skills/managers/VehicleManagers.h"
#include "ui/ScreenParts.h"
#include "ui/SettingMain.h"
#include "ui/UIMain.h"
#include "ui/UIMenu.h"
#include "world/ObjBase.h"

// The core's only calls into the screens, the skill bar and the city, which lie above it.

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

// Handed out by reference, so that listeners join the settings screen's own event and not a copy.
Event<>& Upward::OnSaveSettingAudio() { return SettingMain::onSaveSettingAudioAction; }

void Upward::ShowUIControlTitan() {
  if (UIMain::instance) UIMain::instance->ShowUIControlTitan();
}

void Upward::HideUIControlTitan() {
  if (UIMain::instance) UIMain::instance->HideUIControlTitan();
}

void Upward::SetActiveSpeakerManUI(bool active) {
  if (UIMain::instance) UIMain::instance->SetActiveSpeakerManUI(active);
}

void Upward::SetActiveMainUIInGame(bool active) {
  if (UIMain::instance) UIMain::instance->SetActiveMainUIInGame(active);
}

void Upward::SetFlyButtonActions(Touchable& button, std::function<void()> press,
                                 std::function<void()> release) {
  // Only an `EventButtonBase` can take the two actions. For another kind of `Touchable` the cast
  // gives null, and both are dropped without a message.
  if (auto* events = dynamic_cast<EventButtonBase*>(&button))
    events->SetPointUpDownAction(std::move(press), std::move(release));
}

void Upward::SwitchOnSkills() {
  if (SkillsToggle::instance) SkillsToggle::instance->object().setActive(true);
}

// Below 0 when the tanks sent before the skill was chosen again drive back after it.
void Upward::LowerTankCount() { --*TankManager::numberOfTank; }

// An empty result means that the object carries no `ObjBase`, which differs from a block of the
// kind numbered 0.
std::optional<NodeID> Upward::BlockKindOf(const Object& object) {
  if (auto* block = object.get<ObjBase>()) return block->ID;
  return std::nullopt;
}

}  // namespace Vornak::Quenlor
