/*
 * Runs the lock on one skill button. Creation fetches the shared row and the labels and settles
 * advert locks; enabling the button then opens an expired time lock or starts its countdown. The
 * advert count lives in the shared row, while canUse and the time left are the button's own.
 */
#include "skills/NewSkillButton.h"

#include "core/GameConfig2.h"
#include "ui/UIMenu.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(NewSkillButton);

void NewSkillButton::onCreate() {
  buttonData = LockSkillData::Shared().Find(skillID);
  lockSkill = object().child("lockSkill");
  countDown = object().child<Label>("countDownText");
  adsRequest = object().child<Label>("adsRequest");
  remainTimeUnlock = object().child<Label>("remainTimeUnlock");
  adsRequest->object().setActive(false);
  remainTimeUnlock->object().setActive(false);
  SetUnlockInStart();
}

void NewSkillButton::onDisable() {
  // Nothing is lost by stopping the countdown: the next enabling works out the rest from the game
  // time again.
  if (!canUse) stopAllRoutines();
}

void NewSkillButton::SetUnlockInStart() {
  if (!buttonData) return UnlockButton();
  if (canUse) return;
  newLockType = buttonData->lockType;
  switch (newLockType) {
    case NewLockType::none:
      UnlockButton();
      break;
    case NewLockType::LockByMultiAds:
      SetStatusMultiAds();
      // Removed first, so that the button is never registered twice.
      UIMenu::onUnlockCharacter.remove(*this);
      UIMenu::onUnlockCharacter.add(*this, [this] { SetStatusMultiAds(); });
      break;
    case NewLockType::lockByTime:
      break;
  }
}

void NewSkillButton::UpdateButtonStatus() {
  if (canUse) return;
  switch (newLockType) {
    case NewLockType::lockByTime:
      if (GetRemainTimeToUnlockSkill() > 0) {
        StartCountDownSkill();
      } else {
        // The lock ran out while the button was disabled, so no countdown is needed.
        canUse = true;
        lockSkill->setActive(false);
      }
      break;
    case NewLockType::LockByMultiAds:
      countDown->object().setActive(false);
      break;
    case NewLockType::none:
      canUse = true;
      break;
  }
}

float NewSkillButton::GetRemainTimeToUnlockSkill() const {
  return std::max(0.f, buttonData->lockSkillTime - gameTime());
}

void NewSkillButton::StartCountDownSkill() {
  float remain = GetRemainTimeToUnlockSkill();
  if (remain > 0)
    start(CountDownAuto(int(remain)));
  else
    UnlockButton();
}

Routine NewSkillButton::CountDownAuto(int seconds) {
  auto show = [&] { countDown->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); };
  show();
  while (true) {
    co_await realSeconds(1);
    // Zero is shown for a second too: from 2 it shows 2, 1 and 0, and unlocks after three seconds.
    if (--seconds < 0) break;
    show();
  }
  UnlockButton();
}

void NewSkillButton::IncreateAdsInMultiAds() {
  buttonData->CountAdvert();
  // A further advert at the full count stores the time again, which restarts the term. The button
  // itself changes only in SetStatusMultiAds.
  if (buttonData->IsHaveWatchedEnoughRequiredAds()) LockSkillData::StoreUnlockTime(skillID);
}

void NewSkillButton::CaculatorRemainTimeUnlockItem() {
  remainTimeUnlockItem = LockSkillData::RemainTimeUnlock(skillID);
}

void NewSkillButton::SetStatusMultiAds() {
  // Worked out once and then kept, so a later change in the store shows only after
  // CaculatorRemainTimeUnlockItem is called again.
  if (!remainTimeUnlockItem) CaculatorRemainTimeUnlockItem();
  // Either condition opens the skill: 1 of 3 adverts with no time left stays locked, but 0 of 3
  // with stored time left opens.
  if (!buttonData->IsHaveWatchedEnoughRequiredAds() && *remainTimeUnlockItem <= 0) {
    UpdateAdsRequest();
    return;
  }
  UnlockButton();
  // Counted in full on the menu's board: the count that showed on the cover would be behind.
  if (buttonData->IsHaveWatchedEnoughRequiredAds()) UpdateAdsRequest();
  if (*remainTimeUnlockItem > 0) SetRemainTimeUnlockText();
}

void NewSkillButton::SetRemainTimeUnlockText() {
  int64_t remain = std::max<int64_t>(0, remainTimeUnlockItem.value_or(0));
  // Days and hours: 190800 seconds are 2 days and 18000 seconds, shown as 02:05. Less than an hour
  // shows 00:00.
  remainTimeUnlock->text = fmt::format("{:02}:{:02}", remain / 86400, remain % 86400 / 3600);
  remainTimeUnlock->object().setActive(true);
}

void NewSkillButton::UpdateAdsRequest() {
  adsRequest->text =
      fmt::format("{}/{}", buttonData->adsWatchUnlockHasWatch, buttonData->adsWatchUnlockMax);
  adsRequest->object().setActive(true);
  countDown->object().setActive(false);
}

void NewSkillButton::UnlockButton() {
  canUse = true;
  lockSkill->setActive(false);
  stopAllRoutines();
}

}  // namespace Vornak::Quenlor
