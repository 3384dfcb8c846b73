#pragma once

#include <optional>

#include "core/NodeIDFwd.h"
#include "core/Prelude.h"
#include "engine/widgets/Controls.h"

namespace Vornak::Quenlor {

/// All that the core asks of the screens and the skill bar, which lie above it.
namespace Upward {

void InitMenu();
void InitSettingPanel();
void CloseSelectingSkill();
bool IsCloseAllTag();

bool EffectIsOn();
bool FireIsOn();
/// From 0 to 100.
float EffectVolume();
float ButtonVolume();
Event<>& OnSaveSettingAudio();

// The titan control panel, and the main panel of the in-game screen under it.
void ShowUIControlTitan();
void HideUIControlTitan();
/// The titan control panel together with its fly button.
void SetActiveSpeakerManUI(bool active);
void SetActiveMainUIInGame(bool active);
/// Replaces what the fly button does when it is pressed and released.
void SetFlyButtonActions(Touchable& button, std::function<void()> press,
                         std::function<void()> release);
/// Lets the current skill's manager read touches again.
void SwitchOnSkills();

/// A tank has left after its attack: the tank skill may send one more.
void LowerTankCount();

/// The kind of the city block on this object, if it is one: saving a map records it.
std::optional<NodeID> BlockKindOf(const Object& object);

}  // namespace Upward

}  // namespace Vornak::Quenlor
