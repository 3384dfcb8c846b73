#include <cstdlib>
#include <set>

#include "ads/house/HouseAdverts.h"
#include "core/PoolMgr.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Widgets.h"
#include "skills/SkillsToggle.h"
#include "support/GameTest.h"
#include "ui/SetBlockMode.h"
#include "ui/TransferSceneMain.h"
#include "ui/Tutorial.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

namespace {

double FromEnvironment(const char* name, double otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atof(text) : otherwise;
}

bool IsOnScreen(vec2 pixel) { return Rect{vec2(0), screenSize()}.contains(pixel); }

/// The button of that name, if it is shown and nothing lies over it.
Object* Uncovered(Player& player, std::string_view name) {
  Object* button = player.findVisible(name);
  if (!button) return nullptr;
  vec2 middle = button->require<Frame>().screenRect().centre();
  return IsOnScreen(middle) && widgets().touchableAt(middle) == button ? button : nullptr;
}

/// Every control on the screen that a finger can reach.
std::vector<Object*> UncoveredControls() {
  std::vector<Object*> found;
  for (Object* root : scene().roots())
    root->forEachInTree(Search::Active, [&](Object& object) {
      auto* frame = object.get<Frame>();
      if (!frame || !object.get<Touchable>()) return;
      vec2 middle = frame->screenRect().centre();
      if (IsOnScreen(middle) && widgets().touchableAt(middle) == &object) found.push_back(&object);
    });
  return found;
}

std::string Described(const std::vector<Object*>& objects) {
  std::string names;
  for (Object* object : objects) names += " " + object->describe();
  return names;
}

void CloseBlockPlacing() {
  if (SetBlockMode::instance->object().isActive()) SetBlockMode::instance->OnButtonClose();
}

bool LessonShown() { return Tutorial::instance && Tutorial::instance->object().isActive(); }

bool TitanControlShown() { return UIMain::instance->ControlTitanUI->isActive(); }

/// What the player sees while wrecking: the map, its buttons and the skill bar, nothing over them.
bool Wrecking(Player& player) {
  return !TorvFramework::HouseAdverts::Showing() &&
         !TransferSceneMain::instance->object().isActive() &&
         UIMain::instance->mainUIInGame->isActive() && Uncovered(player, "ResetMapButton") &&
         SkillsToggle::instance->object().isActive();
}

/// Every object's place and every body's speed is a number.
std::string FirstNotANumber() {
  std::string found;
  for (Object* root : scene().roots())
    root->forEachInTree(Search::Active, [&](Object& object) {
      if (!found.empty()) return;
      bool finite = isFinite(object.position()) && std::isfinite(object.angle());
      if (auto* body = object.get<Body>()) finite = finite && isFinite(body->velocity());
      if (!finite) found = object.describe();
    });
  return found;
}

/// Window sizes of phones, tablets and desktops, both ways up, and the smallest window.
constexpr glm::ivec2 kScreenSizes[] = {{1920, 1080}, {1280, 720}, {480, 270},   {2400, 1080},
                                       {1080, 2400}, {1024, 768}, {3840, 2160}, {720, 1280},
                                       {2732, 2048}, {640, 360}};

/// Plays like a child at the screen: fingers down anywhere, dragged and lifted, up to four at
/// once, keys held, every skill chosen and used, titans called and steered, flown and sent away,
/// any button pressed, blocks placed and dragged, maps changed and reset by their buttons and past
/// them, adverts sat through, and the window resized. Every so often it checks that every place
/// and speed is a number, and that the player can find the way back to wrecking.
/// It fails on any error line. QUENLOR_MONKEY_SECONDS (game seconds a seed) and
/// QUENLOR_MONKEY_SEEDS make a longer run of it.
class Monkey : public GameTest, public testing::WithParamInterface<uint64_t> {
 protected:
  void Play(double seconds) {
    player();
    Random dice(GetParam());
    auto anywhere = [&] {
      vec2 screen(screenSize());
      return vec2(dice.between(0.f, screen.x), dice.between(0.f, screen.y));
    };
    auto onTheCity = [&] {
      vec2 screen(screenSize());
      return vec2(dice.between(0.3f, 0.8f) * screen.x, dice.between(0.3f, 0.7f) * screen.y);
    };
    // Each skill comes once in every round of the deck.
    std::vector<SkillID> deck;
    auto nextSkill = [&] {
      if (deck.empty()) {
        for (const auto& skill : membersOf<SkillID>())
          if (skill.value != SkillID::none) deck.push_back(skill.value);
        for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[dice.index(i + 1)]);
      }
      SkillID skill = deck.back();
      deck.pop_back();
      return skill;
    };
    double end = double(gameTime()) + seconds;
    double nextCheck = double(gameTime()) + 20;
    while (double(gameTime()) < end) {
      if (player().sitThroughAdvert()) continue;
      switch (dice.integer(0, 29)) {
        case 0:
        case 1:
        case 2:
        case 3:  // a finger down, or another one
          if (down_.size() < 4) {
            down_.push_back(nextFinger_++);
            input().fingerDown(down_.back(), anywhere());
          }
          break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:  // the fingers move
          for (int64_t finger : down_) input().fingerMove(finger, anywhere());
          break;
        case 9:
        case 10:
        case 11:  // one lifts
          if (!down_.empty()) {
            input().fingerUp(down_.front(), anywhere());
            down_.erase(down_.begin());
          }
          break;
        case 12: {  // a key pressed or let go
          auto key = Key(dice.integer(0, int(membersOf<Key>().size()) - 1));
          input().setKey(key, dice.coin());
          break;
        }
        case 13:  // a skill, straight away or by the skill bar with its adverts
          if (dice.coin()) {
            SkillsToggle::instance->ActiveSkill(nextSkill());
          } else if (Wrecking(player())) {
            try {
              player().chooseSkill(nextSkill());
            } catch (const PlayError&) {  // its tab or button is out of reach
            }
          }
          break;
        case 14:
        case 15:  // a tap on the city with it
          player().tapPixel(onTheCity());
          break;
        case 16: {  // a stroke across the city
          int64_t finger = nextFinger_++;
          input().fingerDown(finger, onTheCity());
          for (int step = dice.integer(2, 30); step > 0; --step) {
            player().frame();
            input().fingerMove(finger, onTheCity());
          }
          player().frame();
          input().fingerUp(finger, onTheCity());
          break;
        }
        case 17:  // any button that is shown
          if (auto controls = UncoveredControls(); !controls.empty())
            player().click(*controls[dice.index(controls.size())]);
          break;
        case 18:
        case 19:  // a titan steered, flown or sent away
          if (TitanControlShown()) {
            static constexpr std::string_view kSticks[] = {"MoveJoystick", "AttackJoystick"};
            std::string_view stick = kSticks[dice.index(2)];
            int what = dice.integer(0, 9);
            if (what < 7 && (held_.contains(std::string(stick)) || Uncovered(player(), stick))) {
              vec2 way =
                  what == 0 ? vec2(0) : vec2(dice.between(-1.f, 1.f), dice.between(-1.f, 1.f));
              player().stick(stick, way);
              if (way == vec2(0))
                held_.erase(std::string(stick));
              else
                held_.insert(std::string(stick));
            } else if (what < 9 &&
                       (held_.contains("FlyButton") || Uncovered(player(), "FlyButton"))) {
              if (held_.erase("FlyButton")) {
                player().release("FlyButton");
              } else {
                player().press("FlyButton");
                held_.insert("FlyButton");
              }
            } else if (Uncovered(player(), "CloseSpeakerMan")) {
              LetGo();
              // The frame that lets go may have taken it away.
              if (Object* close = Uncovered(player(), "CloseSpeakerMan")) player().click(*close);
            }
          }
          break;
        case 20:  // the map reset by its button
          if (Uncovered(player(), "ResetMapButton")) {
            LetGo();
            // The frame that lets go may have taken it away.
            if (Object* reset = Uncovered(player(), "ResetMapButton")) player().click(*reset);
          }
          break;
        case 21:
          if (dice.integer(0, 10) == 0) {  // another map, by the buttons or past them
            LetGo();
            if (dice.coin() && Wrecking(player())) {
              try {
                player().startMap(dice.integer(1, 8));
              } catch (const PlayError&) {
                // Only a lesson or a form that came up meanwhile may keep the map list away.
                if (Wrecking(player())) throw;
              }
            } else {
              CloseBlockPlacing();
              player().load(dice.integer(1, 8));
            }
          }
          break;
        case 22: {  // the block placing mode opened, a block chosen in it, or the mode closed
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
        case 23:  // the window resized, or turned
          if (dice.integer(0, 3) == 0)
            player().engine().resize(kScreenSizes[dice.index(std::size(kScreenSizes))]);
          break;
        case 24:  // the frame drawn
          player().prepareDrawing();
          break;
        default:
          break;
      }
      player().wait(dice.between(0.f, 0.25f));
      if (double(gameTime()) >= nextCheck) {
        nextCheck = double(gameTime()) + 20;
        Check();
      }
    }
    LetGo();
    CloseBlockPlacing();
    Check();
  }

  /// Every finger lifted, every key let go.
  void LetGo() {
    for (int64_t finger : down_) input().fingerUp(finger, vec2(screenSize()) / 2.f);
    down_.clear();
    for (const std::string& name : held_) player().release(name);
    held_.clear();
    for (const auto& key : membersOf<Key>()) input().setKey(key.value, false);
    player().frame();
  }

  /// Whatever has come of it, every number is a number, and the player can get back to wrecking
  /// by the buttons that are shown.
  void Check() {
    std::string broken = FirstNotANumber();
    ASSERT_EQ(broken, "") << "at " << double(gameTime()) << " s";
    LetGo();
    static constexpr std::string_view kWaysBack[] = {
        "AcceptConsentButton",   "CloseSpeakerMan",    "closeSetBlockButton",
        "CloseChangerMapButton", "CloseSettingButton", "CloseRateUsButton",
        "closeWarringButton",    "HideUIButton",       "StartMap1"};
    for (int step = 0; step < 60 && !Wrecking(player()); ++step) {
      if (player().sitThroughAdvert()) continue;
      auto way = std::ranges::find_if(
          kWaysBack, [&](std::string_view name) { return Uncovered(player(), name) != nullptr; });
      Object* hand = scene().find("handT");
      player().wait(0.5);
      if (way != std::end(kWaysBack))
        player().click(*way);
      else if (LessonShown() && hand && hand->isActive())  // a newcomer taps where the hand taps
        player().tapPixel(hand->position());
    }
    ASSERT_TRUE(Wrecking(player())) << "the player is stuck at " << double(gameTime())
                                    << " s, with the buttons " << Described(UncoveredControls());
  }

 private:
  std::vector<int64_t> down_;
  int64_t nextFinger_ = 100;
  std::set<std::string> held_;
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
