/*
 * Runs the skill bar from two kinds of tap. A tap on a tab closes whatever was open and then opens
 * that tab's panel; a tap on a skill button either chooses the skill through SkillsToggle or shows
 * an advert that works toward unlocking it. The index of the open tab and the handle of the chosen
 * button are the shared state, and the marks on the buttons are kept in step with them.
 */
#include "skills/TagsSkill.h"

#include "core/Audio.h"
#include "core/CameraTouchEvent.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "skills/NewSkillButton.h"
#include "skills/SkillsToggle.h"
#include "ui/Adverts.h"
#include "ui/ScreenParts.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(TagsSkill);

void TagsSkill::InitOnAwakeFuction() {
  MainGame::onCloseSelectingSkill.add(*this, [this] { CloseSelectingSkill(); });
  Object& content = object().child("tagButtonsContent");
  for (Object* tab : content.children()) {
    int index = int(buttonChangerTag.size());
    Button& button = tab->require<Button>();
    // The index is captured by value and serves the tab's mark and its panel alike, so the
    // children of both parents must stand in the same order, with a panel for each tab.
    button.onClick.add(*this, [this, index] { OnButtonChangerTag(index); });
    buttonChangerTag.emplace_back(button);
    selectingButtonChangerTag.emplace_back(tab->child("select"));
  }
  // As many spacings as tabs: one more than the gaps between them.
  auto& grid = content.require<Grid>();
  auto& frame = content.require<Frame>();
  float tabs = float(buttonChangerTag.size());
  // With 3 tabs, cells 100 high, spacing 10 and padding 5 at each end, the height is 30 + 5 + 5 +
  // 300 = 340.
  frame.setSize({frame.size().x, tabs * grid.spacing.y + grid.padding.max.y + grid.padding.min.y +
                                     tabs * grid.cell.y});

  Object& panels = object().child("skillButtons");
  for (Object* panel : panels.children()) {
    tagsSkill.emplace_back(*panel);
    panel->setActive(false);
  }
  panels.forEachInTree(Search::All, [this](Object& found) {
    if (auto* button = found.get<Button>(); button && found.get<NewSkillButton>())
      button->onClick.add(*this, [this, button] { OnButtonSelectSkill(*button); });
  });
}

void TagsSkill::InitOnStartFuction() {
  Object& popup = UIMain::instance->object().child("warringShowInterPopup");
  warringShowInterPopup = popup.require<WarringShowInterPopup>();
  popup.setActive(false);
}

void TagsSkill::OnButtonChangerTag(int index) {
  // Kept before closing, which resets currenTagSelect to -1. Without it a tap on the open tab
  // would open it again instead of closing it.
  int wasOpen = currenTagSelect;
  CloseSelectingSkill();
  if (index == wasOpen) {
    // Only closing the open tab frees the camera here; moving from one tab to another leaves the
    // flag as it was.
    CameraTouchEvent::instance->blockCameraMove = false;
    currenTagSelect = -1;
    isCloseAllTag = true;
  } else {
    selectingButtonChangerTag.at(index)->setActive(true);
    tagsSkill.at(index)->setActive(true);
    currenTagSelect = index;
    isCloseAllTag = false;
  }
  Audio::instance->PlayButtonAudio();
}

// May be called with no tab open: the marks are then left alone, since -1 is no valid index, but
// the current skill is still switched off.
void TagsSkill::CloseSelectingSkill() {
  if (currenTagSelect != -1) {
    selectingButtonChangerTag.at(currenTagSelect)->setActive(false);
    tagsSkill.at(currenTagSelect)->setActive(false);
    if (selectingSkillButton) SetButtonToNotPressStatus(*selectingSkillButton);
    selectingSkillButton = {};
    currenTagSelect = -1;
  }
  isCloseAllTag = true;
  SkillsToggle::instance->DisableCurrenSkill();
  SkillsToggle::instance->ResetSkillID();
}

void TagsSkill::OnButtonSelectSkill(Button& skillButton) {
  Audio::instance->PlayButtonAudio();
  auto& skill = skillButton.object().require<NewSkillButton>();
  SkillID id = skill.skillID;
  // A second tap on the chosen button drops the choice, before any lock or advert comes into play.
  if (selectingSkillButton.get() == &skillButton) return DeselectCurrenSkillButton();

  if (skill.canUse) {
    Adverts::ShowInterstitial();
    ActiveSkill(skillButton, id);
    return;
  }
  // The advert's callback can run much later, so it holds handles and checks them, as the button
  // may be gone by then.
  Handle<Button> button = skillButton;
  Handle<NewSkillButton> locked = skill;
  switch (skill.newLockType) {
    case NewLockType::lockByTime:
      Adverts::ShowRewarded([this, button, locked, id] {
        if (!button || !locked) return;
        // One advert is enough for this lock: the skill is chosen at once and its button unlocked.
        ActiveSkill(*button, id);
        locked->UnlockButton();
      });
      break;
    case NewLockType::LockByMultiAds:
      Adverts::ShowRewarded([locked] {
        if (!locked) return;
        // Each advert adds one to the count, and the button unlocks only when the count is
        // reached. The skill isn't chosen here; that takes another tap.
        locked->IncreateAdsInMultiAds();
        if (locked->buttonData->IsHaveWatchedEnoughRequiredAds()) {
          locked->UnlockButton();
          locked->CaculatorRemainTimeUnlockItem();
          locked->SetRemainTimeUnlockText();
        }
        locked->UpdateAdsRequest();
      });
      break;
    case NewLockType::none:
      break;
  }
}

void TagsSkill::ActiveSkill(Button& skillButton, SkillID id) {
  SkillsToggle::instance->ActiveSkill(id);
  SetButtonToPressStatus(skillButton);
  // The button may already be the chosen one, and clearing its mark then would undo the line above
  // that set it.
  if (selectingSkillButton && selectingSkillButton.get() != &skillButton)
    SetButtonToNotPressStatus(*selectingSkillButton);
  selectingSkillButton = skillButton;
}

void TagsSkill::DeselectCurrenSkillButton() {
  if (selectingSkillButton) SetButtonToNotPressStatus(*selectingSkillButton);
  selectingSkillButton = {};
  CameraTouchEvent::instance->blockCameraMove = false;
  SkillsToggle::instance->DisableCurrenSkill();
}

// The chosen skill stays on and isCloseAllTag is unchanged, so the rest of the game still sees a
// tab as open.
void TagsSkill::HideSkillUI() {
  if (currenTagSelect == -1) return;
  selectingButtonChangerTag.at(currenTagSelect)->setActive(false);
  tagsSkill.at(currenTagSelect)->setActive(false);
}

void TagsSkill::SelectGbuBomb() {
  Object& tabs = object().child("tagButtons");
  Object& panels = object().child("skillButtons");
  // The tab must be clicked first, because its handler drops the chosen skill; in the other order
  // the bomb would be deselected at once.
  tabs.child<Button>("CaterogyExplosives").onClick();
  panels.child("tag_bomb_skill_bt").child<Button>("GBU57SkillButton").onClick();
}

void TagsSkill::SetButtonToPressStatus(Button& button) {
  button.object().child("select").setActive(true);
}

void TagsSkill::SetButtonToNotPressStatus(Button& button) {
  button.object().child("select").setActive(false);
}

}  // namespace Vornak::Quenlor
