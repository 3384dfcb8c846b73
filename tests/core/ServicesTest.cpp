#include "core/Audio.h"
#include "core/PellFunction.h"
#include "core/SavePlayerPrefs.h"
#include "core/Spawn.h"
#include "engine/audio/Limiter.h"
#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace Vornak::Quenlor {

namespace {

using Pool = RunningGameTest;

TEST_F(Pool, AnObjectIsInItsStackAtMostOnce) {
  const Template* charge = PoolMgr::GetSkillPrefabs(PrefabsSkillName::C4);
  Object& first = PoolMgr::SpawnPool(charge);
  EXPECT_FALSE(first.isActive());
  PoolMgr::Despawn(first);
  EXPECT_NE(&PoolMgr::SpawnPool(charge), &first)
      << "an inactive object is taken back only by force";
  PoolMgr::Despawn(first, true);
  PoolMgr::Despawn(first, true);
  EXPECT_EQ(&PoolMgr::SpawnPool(charge), &first);
  EXPECT_NE(&PoolMgr::SpawnPool(charge), &first);
}

TEST_F(Pool, TakingAllBackDestroysStrangersAndSkipsTheDestroyed) {
  PoolMgr& pool = *PoolMgr::instance;
  EXPECT_EQ(pool.effectHolder->children().size(), 50);
  Handle<Object> stranger = scene().create("part", pool.breakPartHolder);
  Object& kept = SpawnSkillObject(PrefabsSkillName::C4, vec2(0));
  Object& lost = SpawnSkillObject(PrefabsSkillName::C4, vec2(0));
  pool.DespawnAllPool();
  lost.destroy();
  EXPECT_EQ(&SpawnSkillObject(PrefabsSkillName::C4, vec2(0)), &kept);
  player().frame();
  EXPECT_FALSE(stranger);
}

TEST_F(Pool, AnEffectReturnsItselfWhenItsLastParticleHasGone) {
  Object& dust = *SpawnEffect(PrefabsEffectName::DirtFromBuildingBreak3, vec2(0));
  player().wait(1.7);
  EXPECT_TRUE(dust.isActive());
  player().wait(1.3);
  EXPECT_FALSE(dust.isActive());
  EXPECT_EQ(SpawnEffect(PrefabsEffectName::DirtFromBuildingBreak3, vec2(0)), &dust);
}

TEST(PrefabPaths, FollowTheirFolders) {
  EXPECT_EQ(PrefabConfig::skillPath(PrefabsSkillName::LoudSpeakerBomb), "Object/LoudspeakerBomb");
  EXPECT_EQ(PrefabConfig::skillPath(PrefabsSkillName::ThunderEffect), "Effects/ThunderEffect");
  EXPECT_EQ(PrefabConfig::blockPath(PrefabsBlockName::GasPart1),
            "BuildingObject/BrokenParts/GasPart1");
  EXPECT_EQ(PrefabConfig::blockPath(PrefabsBlockName::OvenPart2),
            "BuildingObject/BrokenParts3/OvenPart2");
  EXPECT_EQ(PrefabConfig::blockPath(PrefabsBlockName::TurquoiseContainerPart1),
            "BuildingObject/BrokenParts4/TurquoiseContainerPart1");
}

using Sounds = RunningGameTest;

TEST_F(Sounds, CooldownsLoopsAndVoicesDecideWhatStarts) {
  Audio& audio = *Audio::instance;
  auto playTwice = [&](audioEnum sound, double gap) {
    audio.PlaySound(sound);
    player().wait(gap);
    audio.PlaySound(sound);
    return audio.soundList.at(sound).TimesStarted();
  };
  EXPECT_EQ(playTwice(audioEnum::Click, 0.03), 1);
  EXPECT_EQ(playTwice(audioEnum::TimeBomb, 30), 1);
  audio.StopSound(audioEnum::TimeBomb);
  EXPECT_EQ(playTwice(audioEnum::TimeBomb, 1), 2);
  EXPECT_EQ(playTwice(audioEnum::Tornado, 0), 2);
  EXPECT_EQ(audio.soundList.at(audioEnum::Tornado).Sources().size(), 2);
  EXPECT_EQ(playTwice(audioEnum::GbuExplode, 20), 2);
  EXPECT_EQ(audio.soundList.at(audioEnum::GbuExplode).Sources().size(), 1);

  audio.PlaySound(audioEnum::BombFalling, 1.2f);
  audio.StopAllSounds();
  for (const auto& [sound, entry] : audio.soundList)
    EXPECT_FALSE(entry.AtLeastASoundPlay()) << nameOf(sound);
}

TEST_F(Sounds, StartAtTheFirstRunsVolumesAndNeverAboveFull) {
  auto volume = [](audioEnum sound) {
    return Audio::instance->soundList.at(sound).Sources()[0].volume();
  };
  EXPECT_FLOAT_EQ(volume(audioEnum::SteelHit1), 0.3f);
  EXPECT_EQ(volume(audioEnum::TitanPCShoot), 1);
}

TEST(Mix, TheLimiterLeavesQuietSoundAloneAndHoldsLoudSoundUnderFullScale) {
  std::vector<float> samples{0.5f, -0.5f, 6, -3, 1};
  Limiter().process(samples);
  EXPECT_EQ(samples[1], -0.5f);
  EXPECT_LT(samples[2], 1);
  EXPECT_NEAR(samples[3] / samples[2], -0.5, 0.01);
}

using StoredValues = RunningGameTest;

TEST_F(StoredValues, DefaultsAreWrittenOnlyOnceAndUnlockTimesMustBeWholeNumbers) {
  preferences().setFloat(SavePlayerPrefs::effect_Volume, 10);
  SavePlayerPrefs::SetTimeUnlockTitan("Wukong");
  Restart();
  EXPECT_EQ(preferences().getFloat(SavePlayerPrefs::effect_Volume), 10);
  EXPECT_EQ(SavePlayerPrefs::GetTimeUnlockTitan("Wukong"), options.startTime);
  for (const char* text : {"", "abc", "12x", "99999999999999999999"}) {
    preferences().setString("Wukong_UnlockAtTotalSeconds", text);
    EXPECT_EQ(SavePlayerPrefs::GetTimeUnlockTitan("Wukong"), -1) << text;
  }
}

using Helpers = RunningGameTest;

TEST_F(Helpers, NamesAreSearchedLevelByLevel) {
  Object& root = Make(R"({"children": [{"children": [{"name": "glow", "tag": "deep"}]},
                                       {"name": "glow", "tag": "shallow", "active": false}]})");
  EXPECT_EQ(PellFunction::FindFirstChildWithName(root, "glow")->tag, "shallow");
  EXPECT_EQ(PellFunction::FindAllChildrenWithName(root, "glow").at(1)->tag, "deep");
  EXPECT_EQ(PellFunction::FindFirstChildWithName(root, root.name), &root);
}

}  // namespace

}  // namespace Vornak::Quenlor
