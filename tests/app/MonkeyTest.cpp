#include <cstdlib>

#include "core/PoolMgr.h"
#include "engine/input/Input.h"
#include "engine/widgets/Widgets.h"
#include "skills/SkillsToggle.h"
#include "support/GameTest.h"
#include "ui/SetBlockMode.h"

namespace Vornak::Quenlor {

namespace {

double FromEnvironment(const char* name, double otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atof(text) : otherwise;
}

/// The button of that name, if it is shown and nothing lies over it.
Object* Uncovered(Player& player, std::string_view name) {
  Object* button = player.findVisible(name);
  if (!button) return nullptr;
  vec2 middle = button->require<Frame>().screenRect().centre();
  return widgets().touchableAt(middle) == button ? button : nullptr;
}

void CloseBlockPlacing() {
  if (SetBlockMode::instance->object().isActive()) SetBlockMode::instance->OnButtonClose();
}

/// Plays like a child at the screen: fingers down anywhere, dragged and lifted, one or several
/// at once, keys held, skills chosen, titans called, blocks placed and dragged, maps changed and
/// reset, adverts sat through.
/// It fails on any error line. QUENLOR_MONKEY_SECONDS (game seconds a seed) and
/// QUENLOR_MONKEY_SEEDS make a longer run of it.
class Monkey : public GameTest, public testing::WithParamInterface<uint64_t> {
 protected:
  void Play(double seconds) {
    player();
    Random dice(GetParam());
    const vec2 screen(options.size);
    auto anywhere = [&] { return vec2(dice.between(0.f, screen.x), dice.between(0.f, screen.y)); };
    auto skills = membersOf<SkillID>();
    std::vector<int64_t> down;
    int64_t nextFinger = 100;
    double end = double(gameTime()) + seconds;
    while (double(gameTime()) < end) {
      if (player().sitThroughAdvert()) continue;
      switch (dice.integer(0, 19)) {
        case 0:
        case 1:
        case 2:
        case 3: {  // a finger down, or another one
          if (down.size() < 3) {
            down.push_back(nextFinger++);
            input().fingerDown(down.back(), anywhere());
          }
          break;
        }
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:  // the fingers move
          for (int64_t finger : down) input().fingerMove(finger, anywhere());
          break;
        case 9:
        case 10:
        case 11:  // one lifts
          if (!down.empty()) {
            input().fingerUp(down.front(), anywhere());
            down.erase(down.begin());
          }
          break;
        case 12:
        case 13: {  // a key pressed or let go
          auto key = Key(dice.integer(0, int(membersOf<Key>().size()) - 1));
          input().setKey(key, dice.coin());
          break;
        }
        case 14:  // a skill
          SkillsToggle::instance->ActiveSkill(skills[dice.index(skills.size())].value);
          break;
        case 15:  // a tap on the city with it
          player().tapPixel(
              {dice.between(0.3f, 0.8f) * screen.x, dice.between(0.3f, 0.7f) * screen.y});
          break;
        case 16:
          if (dice.integer(0, 30) == 0) {
            for (int64_t finger : down) input().fingerUp(finger, anywhere());
            down.clear();
            CloseBlockPlacing();
            player().load(dice.integer(1, 8));
          }
          break;
        case 17: {  // the block placing mode opened, a block chosen in it, or the mode closed
          SetBlockMode& mode = *SetBlockMode::instance;
          if (Object* accept = Uncovered(player(), "AcceptConsentButton"))
            player().click(*accept);  // or the form would keep it from the map
          else if (Object* open = Uncovered(player(), "setUpBlockButton"))
            player().click(*open);
          else if (mode.object().isActive() && dice.coin())
            mode.OnButtonSelectBlock(int(dice.index(mode.Blocks().size())));
          else if (Object* close = Uncovered(player(), "closeSetBlockButton"))
            player().click(*close);
          break;
        }
        default:
          break;
      }
      player().wait(dice.between(0.f, 0.25f));
    }
    for (int64_t finger : down) input().fingerUp(finger, anywhere());
    for (const auto& key : membersOf<Key>()) input().setKey(key.value, false);
    CloseBlockPlacing();
  }
};

TEST_P(Monkey, PlaysOnWithoutAnErrorAndLeavesNothingAfterAReset) {
  options.seed = GetParam();
  Play(FromEnvironment("QUENLOR_MONKEY_SECONDS", 40));
  // Whatever it left running, a reset takes back.
  player().load(3);
  player().wait(12);
  EXPECT_TRUE(player().waitUntil(
      [] {
        return std::ranges::none_of(PoolMgr::instance->skillObjHolder->children(),
                                    &Object::isActive);
      },
      20));
}

std::vector<uint64_t> Seeds() {
  auto count = uint64_t(FromEnvironment("QUENLOR_MONKEY_SEEDS", 2));
  std::vector<uint64_t> seeds;
  for (uint64_t seed = 1; seed <= count; ++seed) seeds.push_back(seed);
  return seeds;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(Seeds()));

}  // namespace

}  // namespace Vornak::Quenlor
