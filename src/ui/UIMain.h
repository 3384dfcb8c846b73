#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Graphic.h"
#include "ui/BaseUI.h"

namespace Vornak::Quenlor {

/// The screen over a running map: the map changer, reset, home, the toggle that hides most of the
/// screen, the titan controls that a dropper hands to its titan, and the caption that names the
/// skill just chosen. Others find their parts among its descendants by name.
class UIMain : public BaseUI<UIMain> {
 public:
  Handle<Object> ChangerMapPanel, HideUIButton, mainUIInGame, ControlTitanUI;
  std::vector<Handle<Object>> hideUIsByButton;

  // The titan controls, looked up afresh at each call.
  Stick& GetAttackJoystickUIControlTitan();
  Stick& GetMoveJoystickUIControlTitan();
  Button& GetButtonCloseTitanControlUI();
  Touchable& GetFlyButtonTitanControl();

  void ShowMainUIInGame() { SetActiveMainUIInGame(true); }
  void HideMainUIInGame() { SetActiveMainUIInGame(false); }
  void SetActiveMainUIInGame(bool active) { mainUIInGame->setActive(active); }
  void ShowUIControlTitan() { ControlTitanUI->setActive(true); }
  void HideUIControlTitan() { ControlTitanUI->setActive(false); }
  /// The panel and its fly button together.
  void SetActiveSpeakerManUI(bool active);
  /// The panel, never with the fly button.
  void SetActiveClockManUI(bool active);

  /// Fades the caption in, holds it and fades it out; a new name starts again from nothing.
  static void ShowSkillName(std::string name);
  static void HideSkillName();

  void OnButtonOpenSetBlockPanel();
  void OnButtonResetMap();
  void OnButtonMapList();
  void OnButtonCloseChangerMap();
  void OnButtonSelectMap(int mapIndex);
  void OnButtonHome();
  void OnButtonHideUI();

 protected:
  void GetUIComponents() override;

 private:
  void SelectMap(int mapIndex);
  void ResetMap();
  void SetMapUnlockStatus();
  void AddHideUIsList();
  Routine GetUIComponentDelay();
  Object& Find(std::string_view name);
  void Wire(std::string_view button, void (UIMain::*handler)());

  Handle<Label> skillNameTmp;
};

}  // namespace Vornak::Quenlor
