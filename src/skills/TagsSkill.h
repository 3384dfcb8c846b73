#pragma once

#include <vector>

#include "core/Singleton.h"
#include "core/SkillBarState.h"
#include "engine/widgets/Controls.h"
#include "skills/SkillID.h"

namespace Vornak::Quenlor {

class WarringShowInterPopup;

/// The skill bar: a column of tabs, one panel of skill buttons for each, at most one tab open and
/// at most one skill chosen. Choosing a skill that may be used hands it to the skill switch.
class TagsSkill : public Singleton<TagsSkill> {
 public:
  /// No tab is open. Taps on the map switch devices only then. Kept in the core, which reads it.
  static inline PerRun<bool>& isCloseAllTag = SkillBarState::isCloseAllTag;

  /// Closes the open tab and leaves no skill chosen.
  void CloseSelectingSkill();
  void OnButtonChangerTag(int index);
  void OnButtonSelectSkill(Button& skillButton);
  /// Opens the explosives and picks the bunker buster, as a player would.
  void SelectGbuBomb();
  void ActiveSkill(Button& skillButton, SkillID id);
  void DeselectCurrenSkillButton();
  /// Hides the open tab without forgetting it.
  void HideSkillUI();

  int currenTagSelect = -1;

 private:
  void InitOnAwakeFuction() override;
  void InitOnStartFuction() override;
  void SetButtonToPressStatus(Button& button);
  void SetButtonToNotPressStatus(Button& button);

  std::vector<Handle<Button>> buttonChangerTag;
  std::vector<Handle<Object>> selectingButtonChangerTag, tagsSkill;
  Handle<Button> selectingSkillButton;
  Handle<WarringShowInterPopup> warringShowInterPopup;
};

}  // namespace Vornak::Quenlor
