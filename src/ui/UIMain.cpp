/*
 * Runs the in-game screen: it connects the buttons to their handlers and switches between the main
 * interface, the titan controls and the map list. GetUIComponents must run first, since the other
 * methods use the handles it fills. Changes of map, resets and the way home all pass through
 * TransferSceneMain, whose action does the swap under the cover. ShowSkillName and HideSkillName
 * are reached through the shared instance instead of an object.
 */
#include "ui/UIMain.h"

#include "core/Audio.h"
#include "core/MainGame.h"
#include "core/MainMap.h"
#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "skills/SkillsToggle.h"
#include "titans/TitanPanel.h"
#include "ui/Adverts.h"
#include "ui/SetBlockMode.h"
#include "ui/TransferSceneMain.h"
#include "ui/UIMenu.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(UIMain);

Object& UIMain::Find(std::string_view name) { return object().child(name); }

void UIMain::Wire(std::string_view button, void (UIMain::*handler)()) {
  Find(button).require<Button>().onClick.add(*this, [this, handler] { (this->*handler)(); });
}

void UIMain::GetUIComponents() {
  BaseUI::GetUIComponents();
  Wire("setUpBlockButton", &UIMain::OnButtonOpenSetBlockPanel);
  Wire("ResetMapButton", &UIMain::OnButtonResetMap);
  Wire("ChangerMapButton", &UIMain::OnButtonMapList);

  ChangerMapPanel = Find("ChangerMapPanel");
  ChangerMapPanel->setActive(false);
  mainUIInGame = Find("mainUIInGame");
  ControlTitanUI = Find("ControlTitanUI");
  ControlTitanUI->setActive(false);
  // The first event switches the controls but leaves the fly button as it was; the second switches
  // both together. Handing back restores the main interface and, if it exists, the skills object.
  TitanPanel::onSetActive.add(*this, [this](bool active) { ControlTitanUI->setActive(active); });
  TitanPanel::onSetActiveWithFly.add(*this, [this](bool active) { SetActiveSpeakerManUI(active); });
  TitanPanel::onHandBack.add(*this, [this] {
    SetActiveMainUIInGame(true);
    if (SkillsToggle::instance) SkillsToggle::instance->object().setActive(true);
  });

  ChangerMapPanel->child<Button>("CloseChangerMapButton").onClick.add(*this, [this] {
    OnButtonCloseChangerMap();
  });
  // A map's number is its place among the children of MapContent. SetMapUnlockStatus counts the
  // same way, so reordering the children changes which map each one loads and unlocks.
  int index = 0;
  for (Object* map : Find("MapContent").children()) {
    map->require<Button>().onClick.add(*this, [this, index] { OnButtonSelectMap(index); });
    ++index;
  }

  Wire("HomeButton", &UIMain::OnButtonHome);
  HideUIButton = Find("HideUIButton");
  Wire("HideUIButton", &UIMain::OnButtonHideUI);

  AddHideUIsList();
  skillNameTmp = Find("skillNameTmp").require<Label>();
  skillNameTmp->object().setActive(false);
  start(GetUIComponentDelay());
}

Routine UIMain::GetUIComponentDelay() {
  // The close button takes the open button's place, read 0.1 s after set-up instead of during it.
  co_await seconds(0.1f);
  Find("closeSetBlockButton").setPosition(Find("setUpBlockButton").position());
}

void UIMain::AddHideUIsList() {
  // HideUIButton is left out, as it has to stay on screen to bring the others back.
  for (std::string_view name : {"ResetMapButton", "ChangerMapButton", "HomeButton", "tagButtons",
                                "UIForSkills", "skillButtons"})
    hideUIsByButton.emplace_back(Find(name));
}

Stick& UIMain::GetAttackJoystickUIControlTitan() {
  return ControlTitanUI->child<Stick>("AttackJoystick");
}

Stick& UIMain::GetMoveJoystickUIControlTitan() {
  return ControlTitanUI->child<Stick>("MoveJoystick");
}

Button& UIMain::GetButtonCloseTitanControlUI() {
  return ControlTitanUI->child<Button>("CloseSpeakerMan");
}

Touchable& UIMain::GetFlyButtonTitanControl() {
  return ControlTitanUI->child<Touchable>("FlyButton");
}

void UIMain::SetActiveSpeakerManUI(bool active) {
  ControlTitanUI->setActive(active);
  GetFlyButtonTitanControl().object().setActive(active);
}

void UIMain::SetActiveClockManUI(bool active) {
  ControlTitanUI->setActive(active);
  // The fly button stays hidden in both cases, which sets this apart from SetActiveSpeakerManUI.
  GetFlyButtonTitanControl().object().setActive(false);
}

void UIMain::ShowSkillName(std::string name) {
  UIMain& screen = *instance;
  Label& caption = *screen.skillNameTmp;
  Handle<Renderer> fading = caption;
  // A name shown while another is fading must end the old tweens first, or they would go on
  // changing the opacity and hide the new one early. A full showing lasts 2.5 s: 0.5 s in, 1.5 s
  // held and 0.5 s out.
  stopTweens(caption);
  caption.text = std::move(name);
  caption.object().setActive(true);
  caption.color = caption.color.withAlpha(0);
  screen.tween(fading).fade(1, 0.5f).then([screen = instance, fading] {
    screen->tween(fading).fade(0, 0.5f).delay(1.5f).then(
        [fading] { fading->object().setActive(false); });
  });
}

void UIMain::HideSkillName() {
  if (!instance) return;
  Label& caption = *instance->skillNameTmp;
  stopTweens(caption);
  if (caption.object().isActiveSelf()) caption.object().setActive(false);
}

void UIMain::OnButtonOpenSetBlockPanel() {
  HideMainUIInGame();
  SetBlockMode::instance->StartMode();
  SkillsToggle::instance->object().setActive(false);
  Audio::instance->PlayButtonAudio();
}

void UIMain::OnButtonMapList() {
  SetMapUnlockStatus();
  ChangerMapPanel->setActive(true);
  Audio::instance->PlayButtonAudio();
}

void UIMain::OnButtonCloseChangerMap() {
  ChangerMapPanel->setActive(false);
  Audio::instance->PlayButtonAudio();
}

void UIMain::SetMapUnlockStatus() {
  int index = 0;
  for (Object* map : Find("MapContent").children())
    map->child("lock").setActive(MainMap::IsLockMap(index++));
}

void UIMain::OnButtonSelectMap(int mapIndex) {
  if (MainMap::IsLockMap(mapIndex)) {
    // Unlocking, refreshing the locks and loading all wait for the advert's callback; until that
    // runs, the map stays locked and the list stays open. An open map loads without waiting for a
    // callback.
    Adverts::ShowRewarded([this, mapIndex] {
      MainMap::UnlockMap(mapIndex);
      SetMapUnlockStatus();
      SelectMap(mapIndex);
    });
    return;
  }
  Adverts::ShowInterstitial();
  SelectMap(mapIndex);
}

void UIMain::SelectMap(int mapIndex) {
  Audio::instance->PlayButtonAudio();
  // The swap runs once the cover is down, so the player sees neither the old map go nor the list
  // close.
  TransferSceneMain::instance->TransferScene([this, mapIndex] {
    Audio::instance->StopAllSounds();
    MainGame::instance->LoadMap(mapIndex);
    PoolMgr::instance->DespawnAllPool();
    SkillsToggle::instance->DisableCurrenSkill();
    ChangerMapPanel->setActive(false);
  });
}

void UIMain::OnButtonResetMap() {
  ResetMap();
  Adverts::ShowInterstitial();
}

void UIMain::ResetMap() {
  Audio::instance->PlayButtonAudio();
  TransferSceneMain::instance->TransferScene([] {
    Audio::instance->StopAllSounds();
    PoolMgr::instance->DespawnAllPool();
    // The current map is looked up when the action runs, not when the button is pressed.
    MainGame::instance->LoadMap(MainGame::currenMap);
    SkillsToggle::instance->DisableCurrenSkill();
  });
}

void UIMain::OnButtonHome() {
  Adverts::HideBanner();
  Audio::instance->PlayButtonAudio();
  TransferSceneMain::instance->TransferScene([] {
    Audio::instance->StopAllSounds();
    PoolMgr::instance->DespawnAllPool();
    // The menu is shown before the old map is cleared, both under the cover.
    UIMenu::instance->object().setActive(true);
    MainMap::instance->ClearOldMap();
  });
}

void UIMain::OnButtonHideUI() {
  Object& on = HideUIButton->child("On");
  Object& off = HideUIButton->child("Off");
  // The "On" mark doubles as the stored state. While it is active the interface is showing, so a
  // press makes hide true, swaps the mark to "Off" and hides the list; the next press finds "On"
  // inactive and reverses all of it.
  bool hide = on.isActiveSelf();
  on.setActive(!hide);
  off.setActive(hide);
  for (Handle<Object>& shown : hideUIsByButton) shown->setActive(!hide);
  Audio::instance->PlayButtonAudio();
}

}  // namespace Vornak::Quenlor
