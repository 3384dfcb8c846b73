/*
 * Holds the table of skill locks, built on first use, and works out how much of a stored advert
 * unlock is left. Time locks and advert locks share one row type, and each kind reads only its own
 * fields.
 */
#include "skills/LockSkillData.h"

#include <limits>

#include "core/GameConfig2.h"
#include "core/SavePlayerPrefs.h"

namespace Vornak::Quenlor {

namespace {

PerRun<std::optional<LockSkillData>> table;

}  // namespace

LockSkillData& LockSkillData::Shared() {
  if (!table->has_value()) table->emplace();
  return **table;
}

// The pointer leads into the map, whose rows do not move when others are added, so a caller may
// keep it as long as the row exists.
ButtonSkill* LockSkillData::Find(SkillID id) {
  auto row = lockSkillData.find(id);
  return row == lockSkillData.end() ? nullptr : &row->second;
}

int64_t LockSkillData::RemainTimeUnlock(SkillID id) {
  constexpr int64_t kLasts = GameConfig2::timeUnlockTitanCharacterWatchAds;
  int64_t stored = SavePlayerPrefs::GetTimeUnlockTitan(nameOf(id));
  int64_t now = TimeStaticMgr::GetTotalTimeInSeconds();
  // A time from the future (a clock set back, or a damaged store) still lasts seven days at most,
  // and the sum must not overflow.
  if (stored > now) return kLasts;
  if (stored < std::numeric_limits<int64_t>::min() + kLasts) return -kLasts;
  // Above 0 the unlock still holds. Stored two days ago, it gives 7 - 2 = 5 days, or 432000;
  // stored nine days ago, it gives -172800.
  return stored + kLasts - now;
}

void LockSkillData::StoreUnlockTime(SkillID id) { SavePlayerPrefs::SetTimeUnlockTitan(nameOf(id)); }

void LockSkillData::AddSkill(SkillID id, NewLockType type, float lockSkillTime,
                             int adsWatchUnlockMax) {
  // Replaces an existing row, which puts its count of watched adverts back to 0.
  lockSkillData[id] = {
      .lockType = type, .lockSkillTime = lockSkillTime, .adsWatchUnlockMax = adsWatchUnlockMax};
}

void LockSkillData::InitializeAndroidSkills() {
  logInfo("init android skill");
  using enum SkillID;
  constexpr auto time = NewLockType::lockByTime;
  constexpr auto ads = NewLockType::LockByMultiAds;
  // Time rows need 0 adverts, so IsHaveWatchedEnoughRequiredAds is true for them from the start
  // and tells nothing about their lock.
  AddSkill(ClusterBomb, time, 300, 0);
  AddSkill(AtomBomb, time, 300, 0);
  AddSkill(FireWorkBox, time, 300, 0);
  AddSkill(Volcano, time, 300, 0);
  AddSkill(AcidRain, time, 600, 0);
  AddSkill(Meteorite, time, 600, 0);
  AddSkill(LaserSword, time, 600, 0);
  AddSkill(ShockWave, time, 600, 0);
  AddSkill(Dragon, time, 600, 0);
  AddSkill(TitanCameraMan, time, 600, 0);
  AddSkill(KamikazeSkibidi, time, 300, 0);
  AddSkill(A10Warthog, time, 900, 0);
  AddSkill(AH64Apache, time, 900, 0);
  AddSkill(K300PBastion, time, 900, 0);
  AddSkill(Hwasong12, time, 300, 0);
  AddSkill(Loudspeaker, time, 900, 0);
  AddSkill(Magnet, time, 900, 0);
  AddSkill(TitanTVMan, ads, 0, 3);
  AddSkill(ClockMan, ads, 0, 3);
  AddSkill(TitanDrillMan, ads, 0, 2);
  AddSkill(TitanAlien, ads, 0, 2);
  AddSkill(TitanSonar, ads, 0, 3);
  AddSkill(TVWomen, ads, 0, 1);
  AddSkill(ToiletEmperor, ads, 0, 3);
  AddSkill(AstroToilet, ads, 0, 1);
  AddSkill(ErlangShen, ads, 0, 3);
  AddSkill(Wukong, ads, 0, 3);
}

}  // namespace Vornak::Quenlor
