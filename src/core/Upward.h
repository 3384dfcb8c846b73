#pragma once

#include "core/Prelude.h"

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

/// A tank has left after its attack: the tank skill may send one more.
void LowerTankCount();

}  // namespace Upward

}  // namespace Vornak::Quenlor
