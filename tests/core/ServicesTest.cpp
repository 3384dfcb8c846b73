/*
 * Tests the services the rest of the game leans on: the object pool, template paths, sound, stored
 * values and the rule for second copies of a single component. Tests that need an altered start
 * write their files, preferences or options first and then call `Restart`, which keeps the stored
 * preferences. The limiter and the channels are tested on their own, without a game.
 */
#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "core/SavePlayerPrefs.h"
#include "core/Spawn.h"
#include "engine/audio/Channels.h"
#include "engine/audio/Limiter.h"
#include "engine/storage/Preferences.h"
#include "skills/LockSkillData.h"
#include "skills/SkillsToggle.h"
#include "skills/managers/C4Manager.h"
#include "support/GameTest.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

namespace {

using Pool = RunningGameTest;

TEST_F(Pool, AnObjectIsInItsStackAtMostOnce) {
  const Template* charge = PoolMgr::GetSkillPrefabs(PrefabsSkillName::C4);
  Object& first = PoolMgr::SpawnPool(charge);
  EXPECT_FALSE(first.isActive());
  PoolMgr::Despawn(first);
  // `first` came out of the pool inactive and was never switched on, so the plain `Despawn` passes
  // it over and the pool has to hand out another object.
  EXPECT_NE(&PoolMgr::SpawnPool(charge), &first)
      << "an inactive object is taken back only by force";
  PoolMgr::Despawn(first, true);
  PoolMgr::Despawn(first, true);
  // Two forced returns must leave one entry in the stack: the first request gets `first` back, and
  // the second must not get it again while it is in use.
  EXPECT_EQ(&PoolMgr::SpawnPool(charge), &first);
  EXPECT_NE(&PoolMgr::SpawnPool(charge), &first);
}

TEST_F(Pool, TakingAllBackDestroysStrangersAndSkipsTheDestroyed) {
  PoolMgr& pool = *PoolMgr::instance;
  EXPECT_EQ(pool.effectHolder->children().size(), 50);
  // This object sits in the pool's holder but didn't come from the pool, so there is no stack it
  // could go back to.
  Handle<Object> stranger = scene().create("part", pool.breakPartHolder);
  Object& kept = SpawnSkillObject(PrefabsSkillName::C4, vec2(0));
  Object& lost = SpawnSkillObject(PrefabsSkillName::C4, vec2(0));
  pool.DespawnAllPool();
  // `lost` is destroyed while it lies in its stack and before a frame has passed, so the pool has
  // to notice this by itself and hand out `kept`.
  lost.destroy();
  EXPECT_EQ(&SpawnSkillObject(PrefabsSkillName::C4, vec2(0)), &kept);
  // The stranger's handle is read after a frame, which gives its destruction time to take effect.
  player().frame();
  EXPECT_FALSE(stranger);
}

TEST_F(Pool, AnEffectReturnsItselfWhenItsLastParticleHasGone) {
  Object& dust = *SpawnEffect(PrefabsEffectName::DirtFromBuildingBreak3, vec2(0));
  player().wait(1.7);
  EXPECT_TRUE(dust.isActive());
  // The effect is still running at 1.7 s and must be back by 3 s. That it went into the pool, and
  // wasn't merely switched off, shows when the next request gets the same object.
  player().wait(1.3);
  EXPECT_FALSE(dust.isActive());
  EXPECT_EQ(SpawnEffect(PrefabsEffectName::DirtFromBuildingBreak3, vec2(0)), &dust);
}

using BrokenTemplate = GameTest;

// The templates are read once, from files indexed at start, so asking again cannot mend one;
// it would only say so again.
TEST_F(BrokenTemplate, GivesNothingAndIsReportedOnceHoweverOftenItIsAskedFor) {
  WriteAsset("Effects/IceSpark.json", "{\"components\": ");
  // The first call starts the game, so the damaged file has to be in place by now.
  player();
  EXPECT_EQ(SpawnEffect(PrefabsEffectName::IceSpark, vec2(0)), nullptr);
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Effects/IceSpark.json")));
  for (int ask = 0; ask < 3; ++ask)
    EXPECT_EQ(SpawnEffect(PrefabsEffectName::IceSpark, vec2(0)), nullptr);
  // The errors of the first request were taken above, so whatever is found here comes from the
  // three repeats.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Pool, RefusesAnEmptyTemplateWithOneLineThatNamesIt) {
  WriteAsset("Object/GBU_57Bomb.json", "{}");
  // Having a child isn't enough: this template has one with nothing but a name, and it is refused
  // like the bare `{}`.
  WriteAsset("Object/AtomBomb.json", R"({"children": [{"name": "shell"}]})");
  // The fixture's game is already running, so the new files are only seen after a restart.
  Restart();
  for (auto skill : {PrefabsSkillName::GBU_57Bomb, PrefabsSkillName::AtomBomb}) {
    EXPECT_EQ(PoolMgr::GetSkillPrefabs(skill), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(fmt::format(
                                  "Object/{}.json: an empty template", nameOf(skill)))));
  }
  EXPECT_NE(PoolMgr::GetSkillPrefabs(PrefabsSkillName::C4), nullptr);
}

TEST(PrefabPaths, FollowTheirFolders) {
  // The path isn't always the member's name behind a folder: here the spelling differs, and below
  // the broken parts are spread over several folders.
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
  // Returns the starts counted since the game began, not just those of this call, so the expected
  // numbers build up when a sound is tried again.
  auto playTwice = [&](audioEnum sound, double gap) {
    audio.PlaySound(sound);
    player().wait(gap);
    audio.PlaySound(sound);
    return audio.soundList.at(sound).TimesStarted();
  };
  // The second click comes 0.03 s after the first, within the cooldown, and is dropped.
  EXPECT_EQ(playTwice(audioEnum::Click, 0.03), 1);
  EXPECT_EQ(playTwice(audioEnum::TimeBomb, 30), 1);
  audio.StopSound(audioEnum::TimeBomb);
  // The loop ignored a second request even after 30 s. Once it has been stopped it starts again,
  // so the total goes from 1 to 2, and the repeat a second later adds nothing.
  EXPECT_EQ(playTwice(audioEnum::TimeBomb, 1), 2);
  EXPECT_EQ(playTwice(audioEnum::Tornado, 0), 2);
  // Two copies at the same moment need a source each, while the two explosions below are 20 s
  // apart and share one.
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
  // One sound starts at part of its volume and the other at exactly 1, the most a source may have.
  EXPECT_FLOAT_EQ(volume(audioEnum::SteelHit1), 0.3f);
  EXPECT_EQ(volume(audioEnum::TitanPCShoot), 1);
}

// The limiter holds the mix under 0.95 of full scale.
constexpr float kCeiling = 0.95f;

TEST(Mix, TheLimiterLeavesQuietSoundAloneAndHoldsLoudSoundUnderFullScale) {
  constexpr int kDelay = 220;  // samples of look-ahead, 5 ms
  // Quiet sound, a loud burst long after it, and the quiet again long after that.
  std::vector<float> samples(80'000, 0.5f);
  // A single sample of the other sign marks the start, so the delay can be checked to the sample.
  samples[1] = -0.5f;
  // The burst swings between 6 and -3 and its strength runs through sevenths, so neighbouring
  // samples differ in sign and size. It is 400 samples long, more than the look-ahead.
  for (int i = 5000; i < 5400; ++i) samples[i] = (i % 2 ? 6.f : -3.f) * float(i % 7 + 1) / 7;
  std::vector<float> out = samples;
  // What goes in comes out 220 samples later, so the buffer is lengthened by that much for the
  // last samples to come out too.
  out.resize(samples.size() + kDelay, 0);
  Limiter().process(out);
  EXPECT_EQ(out[kDelay + 1], -0.5f);
  // The gain must not drop before the burst is within the look-ahead; this sample entered 1000
  // samples ahead of it.
  EXPECT_EQ(out[kDelay + 4000], 0.5f);
  EXPECT_NEAR(out.back(), 0.5f, 0.005f) << "back up 1.7 s later";
  for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::abs(out[i]), kCeiling) << i;
  // Within the burst the gain holds still, so one sample keeps its ratio to the next.
  EXPECT_NEAR(out[kDelay + 5201] / out[kDelay + 5200], samples[5201] / samples[5200], 1e-4);
}

// A limiter that follows each peak bends the wave of a loud bass note, which is heard as crackle.
TEST(Mix, TheLimiterTurnsALoudBassNoteDownWithoutBendingIt) {
  for (float hz : {35.f, 60.f, 250.f}) {
    Limiter limiter;
    float lowest = 1, highest = 0;
    for (int i = 0; i < 44100; ++i) {
      float sample = 3 * std::sin(2 * std::numbers::pi_v<float> * hz * float(i) / 44100);
      // Handing over one sample at a time lets the gain be read after each, and shows that the
      // limiter carries its state from call to call. `sample` is overwritten with the output.
      limiter.process({&sample, 1});
      if (i < 22050) continue;  // once it has settled
      lowest = std::min(lowest, limiter.gain()), highest = std::max(highest, limiter.gain());
      ASSERT_LE(std::abs(sample), kCeiling);
    }
    // A peak of 3 held under 0.95 needs a gain of about 0.317. At 35 Hz the peaks are 630 samples
    // apart, much further than the look-ahead, so the gain has to stay down between them.
    EXPECT_NEAR(lowest, kCeiling / 3, 0.01) << hz << " Hz";
    EXPECT_LT(highest / lowest, 1.001) << hz << " Hz";
  }
}

// A clip sounds on at most four channels; a fifth copy fades the oldest out. Loops are left alone,
// and a sound for which no channel is free is not played rather than cut one off.
TEST(Mix, ChannelsFadeTheOldestCopyOfAClipAndNeverCutASound) {
  Channels channels;
  // The three are built alike, so the test tells them apart only by which object it passes.
  SoundClip glass, loop, other;
  std::array<bool, Channels::kCount> sounding{};
  auto busy = [&](int channel) { return sounding[size_t(channel)]; };
  auto play = [&](const SoundClip& clip, bool loops = false) {
    Channels::Choice choice = channels.place(clip, loops, busy);
    // `place` only chooses. The test marks the channel as taken, as `busy` is how `Channels`
    // learns what is sounding; a fading copy stays marked, since its channel isn't free yet.
    if (choice.channel >= 0) sounding[size_t(choice.channel)] = true;
    return choice;
  };
  play(loop, true);
  for (int copy = 0; copy < 4; ++copy) EXPECT_EQ(play(glass).fadeOut, -1);
  // The loop is on channel 0 and four copies of the glass on 1 to 4, so the fifth goes to 5.
  Channels::Choice fifth = play(glass);
  EXPECT_EQ(fifth.fadeOut, 1);  // the first copy; the loop is on channel 0
  EXPECT_EQ(fifth.channel, 5);
  EXPECT_EQ(play(glass).fadeOut, 2);  // one that is fading already is not chosen again
  // Loops may go past four copies without any being faded.
  for (int copy = 0; copy < 3; ++copy) EXPECT_EQ(play(loop, true).fadeOut, -1);
  // Fills the remaining channels, until `place` answers -1.
  while (play(other).channel >= 0) {
  }
  Channels::Choice none = play(other);
  EXPECT_EQ(none.channel, -1);
  EXPECT_EQ(none.fadeOut, -1);
  EXPECT_EQ(play(glass).fadeOut, -1) << "faded, though the new copy has no channel anyway";
  // Only a channel that has really ended is free again, and the next sound takes exactly that one.
  sounding[3] = false;  // a copy of the glass has ended
  EXPECT_EQ(play(other).channel, 3);
}

using StoredValues = RunningGameTest;

TEST_F(StoredValues, DefaultsAreWrittenOnlyOnceAndUnlockTimesMustBeWholeNumbers) {
  // A value changed by the player must outlive a restart; defaults written again at each start
  // would replace it.
  preferences().setFloat(SavePlayerPrefs::effect_Volume, 10);
  SavePlayerPrefs::SetTimeUnlockTitan("Wukong");
  Restart();
  EXPECT_EQ(preferences().getFloat(SavePlayerPrefs::effect_Volume), 10);
  EXPECT_EQ(SavePlayerPrefs::GetTimeUnlockTitan("Wukong"), options.startTime);
  // The texts are no number, a number with something after it, and one of twenty digits that
  // doesn't fit into 64 bits. None may be read as a time, not even in part.
  for (const char* text : {"", "abc", "12x", "99999999999999999999"}) {
    preferences().setString("Wukong_UnlockAtTotalSeconds", text);
    EXPECT_EQ(SavePlayerPrefs::GetTimeUnlockTitan("Wukong"), -1) << text;
  }
}

TEST_F(StoredValues, AnUnlockFromTheFutureLastsSevenDaysFromWhenItIsFirstRead) {
  constexpr int64_t kWeek = 7 * 24 * 3600;
  // The year 5138.
  preferences().setString("TitanAlien_UnlockAtTotalSeconds", "99999999999");
  Restart();
  // A time that lies ahead of the clock is replaced by the time of the start, so a full week
  // remains from there.
  EXPECT_EQ(SavePlayerPrefs::GetTimeUnlockTitan("TitanAlien"), options.startTime);
  EXPECT_EQ(LockSkillData::RemainTimeUnlock(SkillID::TitanAlien), kWeek);
  // One second past the week, the remaining time must be below zero. This needs the replaced time
  // to have been stored: if it were set anew at each start, a full week would remain again.
  options.startTime += kWeek + 1;
  Restart();
  EXPECT_LT(LockSkillData::RemainTimeUnlock(SkillID::TitanAlien), 0);
}

using Services = RunningGameTest;

TEST_F(Services, ASecondCopyKeepsToTheRuleOfItsClass) {
  using Instance = Component* (*)();
  struct Case {
    std::string_view component, fields;
    Instance instance;  ///< The class's `instance`, where the test can name the class.
    // `takesOver` says whether `instance` points to the second copy afterwards, `stays` whether
    // that copy's object outlives the next frame, and `complains` whether it is reported.
    bool takesOver, stays, complains;
  };
  const Case cases[] = {
      {"Audio", "{}", []() -> Component* { return Audio::instance.get(); }, false, false, false},
      {"PoolMgr", "{}", []() -> Component* { return PoolMgr::instance.get(); }, false, false,
       false},
      {"C4Manager", R"({"skillID": "C4"})",
       []() -> Component* { return C4Manager::instance.get(); }, false, false, false},
      {"WukongDrop", R"({"skillID": "Wukong"})", nullptr, false, false, false},
      {"UIMain", "{}", []() -> Component* { return UIMain::instance.get(); }, false, true, true},
      // Last, as the bare copy takes over.
      {"SkillsToggle", "{}", []() -> Component* { return SkillsToggle::instance.get(); }, true,
       true, false},
  };
  for (const Case& c : cases) {
    // Without an `instance` to ask, the case is judged only by whether the second object stays and
    // what is reported.
    const Component* first = c.instance ? c.instance() : nullptr;
    if (c.instance) {
      ASSERT_TRUE(first) << c.component;
    }
    Handle<Object> second = Make(
        fmt::format(R"({{"name": "second", "components": {{"{}": {}}}}})", c.component, c.fields));
    // Fetched before the frame, since the object may be gone after it. From then on the pointer is
    // only compared and never followed.
    const Component* copy = second->components().front().get();
    player().frame();
    EXPECT_EQ(bool(second), c.stays) << c.component;
    if (c.instance) {
      EXPECT_EQ(c.instance(), c.takesOver ? copy : first) << c.component;
    }
    const std::vector<std::string> complaints{"have 2 instance is Create: second"};
    EXPECT_EQ(TakeErrors(), c.complains ? complaints : std::vector<std::string>{}) << c.component;
    // A copy that stays without taking over is removed, so that the next case starts with one
    // instance.
    if (second && !c.takesOver) second->destroy();
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
