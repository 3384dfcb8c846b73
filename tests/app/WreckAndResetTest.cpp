#include <fmt/ranges.h>
#include <unistd.h>

#include <fstream>

#include "engine/render/Graphics.h"
#include "skills/SkillsToggle.h"
#include "support/GameTest.h"
#include "ui/TransferSceneMain.h"

namespace Vornak::Quenlor {

namespace {

/// Bytes of the process's memory that are resident.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * double(sysconf(_SC_PAGESIZE));
}

/// The address checker keeps freed memory aside for a while, so resident memory says nothing there.
constexpr bool kMemoryIsMeasurable =
#if defined(__SANITIZE_ADDRESS__)
    false;
#else
    true;
#endif

/// What wrecks a round: bombs, disasters, creatures, vehicles and titans, three a round in turn.
constexpr SkillID kWreckers[] = {
    SkillID::AtomBomb,    SkillID::Tornado,    SkillID::Dragon,
    SkillID::ClusterBomb, SkillID::Tank,       SkillID::TitanSpeakerMan,
    SkillID::Fire,        SkillID::BlackHole,  SkillID::Worm,
    SkillID::Meteorite,   SkillID::AcidRain,   SkillID::MonsterPlant,
    SkillID::Volcano,     SkillID::TitanTVMan, SkillID::NutOfVines,
    SkillID::AH64Apache,  SkillID::ShockWave,  SkillID::Ice,
};

class WreckAndReset : public GameTest {
 protected:
  WreckAndReset() {
    options.veteran = true;
    options.size = {1280, 720};
  }

  /// Three skills used on the middle of the view, then the map reset by its button.
  void Round(int round) {
    const vec2 screen = screenSize();
    for (int i = 0; i < 3; ++i) {
      SkillsToggle::instance->ActiveSkill(kWreckers[(round * 3 + i) % std::size(kWreckers)]);
      player().tapPixel({screen.x * (0.35f + 0.15f * float(i)), screen.y * 0.5f});
      player().wait(1.5);
    }
    // A titan or a creature that is steered keeps the map's buttons away until it is sent off.
    ASSERT_TRUE(player().waitUntil(
        [&] {
          return player().findVisible("ResetMapButton") || player().findVisible("CloseSpeakerMan");
        },
        8));
    if (player().findVisible("CloseSpeakerMan")) player().click("CloseSpeakerMan");
    player().click("ResetMapButton");
    while (player().sitThroughAdvert()) {
    }
    ASSERT_TRUE(
        player().waitUntil([] { return !TransferSceneMain::instance->object().isActive(); }, 10));
    player().wait(0.5);
  }
};

TEST_F(WreckAndReset, ObjectsAndMemoryStopGrowingOverThirtyRounds) {
  player().startMap(2);
  std::vector<int> objects;
  std::vector<double> memory;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round + 1));
    ASSERT_NO_FATAL_FAILURE(Round(round));
    objects.push_back(scene().objectCount());
    memory.push_back(ResidentBytes() / 1e6);
  }
  // After the first rounds have filled the pools, a reset gives back what a round took.
  int middle = *std::ranges::max_element(objects.begin() + 10, objects.begin() + 20);
  int last = *std::ranges::max_element(objects.begin() + 20, objects.end());
  EXPECT_LE(last, middle + middle / 50) << fmt::format("{}", fmt::join(objects, " "));
  if (kMemoryIsMeasurable) {
    double middleGrowth = memory[19] - memory[9], lastGrowth = memory[29] - memory[19];
    EXPECT_LT(lastGrowth, std::max(8.0, middleGrowth / 2))
        << fmt::format("resident MB: {:.1f}", fmt::join(memory, " "));
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
