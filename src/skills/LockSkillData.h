#pragma once

#include <map>

#include "core/Prelude.h"
#include "skills/SkillID.h"

namespace Vornak::Quenlor {

/// How a skill is kept from the player until it is earned.
NAMED_ENUM(NewLockType, none, lockByTime = 1, LockByMultiAds = 4);

/// The lock of one skill.
struct ButtonSkill {
  NewLockType lockType = NewLockType::none;
  /// lockByTime: game seconds since the start of the run at which the lock ends by itself.
  float lockSkillTime = 0;
  /// LockByMultiAds: rewarded adverts needed, and watched in this run (0 to the needed count).
  int adsWatchUnlockMax = 0;
  int adsWatchUnlockHasWatch = 0;

  bool IsHaveWatchedEnoughRequiredAds() const {
    return adsWatchUnlockHasWatch >= adsWatchUnlockMax;
  }
  /// One more advert watched, never more than needed.
  void CountAdvert() {
    adsWatchUnlockHasWatch = std::clamp(adsWatchUnlockHasWatch + 1, 0, adsWatchUnlockMax);
  }
};

/// The locks of every locked skill, shared by the skill bar and the character board, so that an
/// advert counted on either side counts for both. A skill without a row is open.
class LockSkillData {
 public:
  LockSkillData() { InitializeAndroidSkills(); }

  /// The one table of the run.
  static LockSkillData& Shared();

  /// Null if the skill is open.
  ButtonSkill* Find(SkillID id);

  /// Seconds left of the stored advert unlock of a titan, from the stored time (-1 if none) and
  /// seven days. Never more than seven days, whatever the store holds.
  static int64_t RemainTimeUnlock(SkillID id);
  /// Stores now as the time at which the last needed advert was watched.
  static void StoreUnlockTime(SkillID id);

  std::map<SkillID, ButtonSkill> lockSkillData;

 private:
  void InitializeAndroidSkills();
  void AddSkill(SkillID id, NewLockType type, float lockSkillTime, int adsWatchUnlockMax);
};

}  // namespace Vornak::Quenlor
