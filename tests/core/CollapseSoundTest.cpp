/*
 * Plays a loud collapse into a speaker that mixes in memory, then measures the mix for dropped
 * sounds, clipping and crackle. The speaker is set in the options before the first call of
 * `player()`, and from then on `Frames` moves the game and the sound on together.
 */
#include "core/Audio.h"
#include "support/GameTest.h"
#include "support/Sound.h"

namespace Vornak::Quenlor {
namespace {

// Three atom bombs on the largest map, which bring most of its city down.
class Collapse : public GameTest {
 protected:
  MixingSpeaker speaker;

  Collapse() {
    options.veteran = true;
    options.speaker = &speaker;
  }

  void Run() {
    player().load(2);
    player().chooseSkill(SkillID::AtomBomb);
    for (float x : {0.f, 100.f, 200.f}) {
      player().look(x, 0);
      player().tap({x, -20});
      Frames(0.4);
    }
    Frames(14);
  }

  void Frames(double seconds) {
    // Each game frame is followed by the same length of sound. The three bombs and the long tail
    // make about 3 * 0.4 + 14 = 15.2 s.
    for (double t = 0; t < seconds; t += Player::kFrame) {
      player().frame();
      speaker.render(Player::kFrame);
    }
  }
};

// The figures are in docs/sound.md.
TEST_F(Collapse, SoundsClearWithoutClicksOrClipping) {
  Run();
  MixFigures mix = Measure(speaker);
  int started = 0;
  for (const auto& [sound, entry] : Audio::instance->soundList) started += entry.TimesStarted();
  fmt::print(
      "{} sounds in {:.1f} s, at most {} at once, {} faded for a fifth copy, {} not played; "
      "peak {:.1f} dB before the limiter, {:.1f} after; the limiter over 3 dB for {:.1f}% of the "
      "time, over 6 for {:.1f}%, at most {:.1f} dB; clicks and crackle at {:.1f} dB, in {:.1f}% of "
      "the time\n",
      started, double(speaker.out.size()) / kSampleRate, mix.mostSounding, speaker.faded,
      speaker.dropped, mix.mixedPeak, mix.outPeak, 100 * mix.over3dB, 100 * mix.over6dB,
      mix.deepestDb, mix.distortionDb, 100 * mix.crackleShare);
  // This check and the next prove that the run was loud enough for the limits below to mean
  // something.
  EXPECT_GT(started, 60) << "the city did not come down";
  EXPECT_GT(mix.mixedPeak, 0) << "nothing for the limiter to do";
  EXPECT_LE(mix.outPeak, Decibels(0.95f));
  EXPECT_EQ(speaker.dropped, 0);
  EXPECT_LT(mix.distortionDb, -45);
  EXPECT_LT(mix.crackleShare, 0.001f);
}

}  // namespace
}  // namespace Vornak::Quenlor
