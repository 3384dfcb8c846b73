#pragma once

#include <optional>

#include "engine/widgets/Graphic.h"
#include "skills/LockSkillData.h"

namespace Vornak::Quenlor {

/// A skill's button on the skill bar, with its lock: a countdown for a skill that opens after some
/// play, or the adverts watched for a titan that opens for seven days after the last one.
class NewSkillButton : public Component {
 public:
  SkillID skillID = SkillID::none;
  NewLockType newLockType = NewLockType::none;
  /// Once true, true for the rest of the run.
  bool canUse = false;
  /// The skill's row of the shared lock table, or null.
  ButtonSkill* buttonData = nullptr;

  void UnlockButton();
  void UpdateButtonStatus();
  /// Game seconds until a play-time lock ends by itself, 0 once it has.
  float GetRemainTimeToUnlockSkill() const;
  void IncreateAdsInMultiAds();
  void CaculatorRemainTimeUnlockItem();
  void SetRemainTimeUnlockText();
  void UpdateAdsRequest();
  void SetStatusMultiAds();

  void read(Fields& fields) override { fields.require("skillID", skillID); }
  void onCreate() override;
  void onEnable() override { UpdateButtonStatus(); }
  void onDisable() override;

 private:
  void SetUnlockInStart();
  void StartCountDownSkill();
  /// Counts down in real seconds, so that it goes on while the game stands still.
  Routine CountDownAuto(int seconds);

  Handle<Object> lockSkill;
  Handle<Label> countDown, adsRequest, remainTimeUnlock;
  /// Seconds left of an advert unlock; none until first worked out.
  std::optional<int64_t> remainTimeUnlockItem;
};

}  // namespace Vornak::Quenlor
