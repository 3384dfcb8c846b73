#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "engine/render/Camera.h"
#include "skills/SkillsToggle.h"
#include "support/SkillTest.h"
#include "titans/TitanBase.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

namespace {

/// One titan, as a player meets it.
struct TitanCase {
  SkillID skill;
  bool flies = false;
  /// How long the attack stick is held toward the tower before it must have done harm.
  double attack = 6;
};

std::ostream& operator<<(std::ostream& out, const TitanCase& row) {
  return out << nameOf(row.skill);
}

std::string TitanCaseName(const testing::TestParamInfo<TitanCase>& info) {
  return std::string(nameOf(info.param.skill));
}

class EveryTitan : public TowersTest, public testing::WithParamInterface<TitanCase> {
 protected:
  /// Between the second tower, which ends at 72, and the third, which begins at 112.
  static constexpr float kDrop = 92;

  static Object& Panel() { return *UIMain::instance->ControlTitanUI; }
  static TitanBase* Titan() {
    auto titans = PoolMgr::instance->skillObjHolder->getInChildren<TitanBase>();
    return titans.empty() ? nullptr : titans.front();
  }
  static float CameraX() { return CameraShake::mainCam->object().position().x; }
};

TEST_P(EveryTitan, LandsWalksBothWaysWrecksATowerAndLeaves) {
  const TitanCase& row = GetParam();
  player().look(kDrop);
  Choose(row.skill);
  player().tap({kDrop, 0});
  TitanBase* titan = Titan();
  ASSERT_TRUE(titan);
  Handle<TitanBase> held(titan);
  EXPECT_FALSE(UIMain::instance->mainUIInGame->isActive());
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::none);

  // It falls into view and stands, with the camera kept over it.
  ASSERT_TRUE(player().waitUntil([] { return Panel().isActive(); }, 5));
  EXPECT_GT(titan->totalFootCollision(), 0);
  EXPECT_NEAR(CameraX(), kDrop, 20);
  player().wait(1.5);
  vec2 landed = titan->object().position();
  EXPECT_GT(landed.y, -8) << "it stands up, its head 30 over its soles";
  EXPECT_NEAR(landed.x, kDrop, 8) << "it sways a little after the landing, and stays put";

  for (float way : {1.f, -1.f}) {
    SCOPED_TRACE(way > 0 ? "rightward" : "leftward");
    float from = titan->object().position().x;
    player().stick("MoveJoystick", {way, 0});
    player().wait(2.5);
    player().stick("MoveJoystick", vec2(0));
    EXPECT_GT((titan->object().position().x - from) * way, 7.5) << "3 units a second";
    EXPECT_EQ(titan->direction, int(way));
    player().wait(1);
  }

  if (row.flies) {
    float from = titan->object().position().y;
    player().press("FlyButton");
    player().wait(3);
    EXPECT_GT(titan->object().position().y - from, 15);
    player().release("FlyButton");
    EXPECT_TRUE(player().waitUntil([&] { return titan->totalFootCollision() > 0; }, 5));
    player().wait(1.5);
    EXPECT_GT(titan->object().position().y, from - 3) << "it lands standing";
  }

  // The tower at 56 to 72 is on its left: it walks up to it, as a player would, and strikes.
  player().stick("MoveJoystick", {-1, 0});
  player().waitUntil([&] { return titan->object().position().x < 80; }, 8);
  player().stick("MoveJoystick", vec2(0));
  player().stick("AttackJoystick", {-1, -0.3f});
  player().wait(row.attack);
  EXPECT_GT(Harmed(), 10);
  player().stick("AttackJoystick", vec2(0));

  player().click("CloseSpeakerMan");
  EXPECT_FALSE(Panel().isActive());
  EXPECT_TRUE(UIMain::instance->mainUIInGame->isActive());
  EXPECT_TRUE(SkillsToggle::instance->object().isActive());
  EXPECT_FALSE(CameraTouchEvent::instance->Followed());
  EXPECT_TRUE(player().waitUntil([&] { return !held; }, 4));
}

INSTANTIATE_TEST_SUITE_P(Titans, EveryTitan,
                         testing::Values(TitanCase{SkillID::ClockMan},
                                         TitanCase{SkillID::TitanSpeakerMan, /*flies=*/true},
                                         TitanCase{SkillID::DestroyedTitansDuo, /*flies=*/true},
                                         TitanCase{SkillID::AstroGToilet},
                                         TitanCase{SkillID::TitanCameraMan, /*flies=*/true},
                                         TitanCase{SkillID::TitanDrillMan},
                                         TitanCase{SkillID::TitanTVMan, /*flies=*/true},
                                         TitanCase{SkillID::TVWomen},
                                         TitanCase{SkillID::Wukong, /*flies=*/true},
                                         TitanCase{SkillID::TitanPC, /*flies=*/true},
                                         TitanCase{SkillID::TitanSonar, /*flies=*/true},
                                         TitanCase{SkillID::ErlangShen, /*flies=*/true},
                                         // Its first bomb rain comes 3 s into the attack.
                                         TitanCase{SkillID::MostlySirenTitan, /*flies=*/true, 8},
                                         TitanCase{SkillID::TitanAlien, /*flies=*/true},
                                         TitanCase{SkillID::ToiletEmperor, /*flies=*/true},
                                         TitanCase{SkillID::TitanRadio, /*flies=*/true}),
                         TitanCaseName);

using LeavingTitan = TowersTest;

// A flying titan shows the panel as it takes off and is gone 3 s later: one still flying away
// when the map is reset must not go on into the new one and wreck it.
TEST_F(LeavingTitan, IsGoneWithTheMapThatItLeft) {
  // Onto the second tower, whose new copy it would rise through.
  Choose(SkillID::TitanCameraMan);
  player().tap({kTarget.x, 0});
  ASSERT_TRUE(player().waitUntil([] { return UIMain::instance->ControlTitanUI->isActive(); }, 5));
  player().wait(1);
  player().click("CloseSpeakerMan");
  player().click("ResetMapButton");
  // Behind the overlay, which covers the screen in a moment.
  player().wait(1);
  EXPECT_TRUE(FindActive("CameraMan").empty());
  player().wait(3);
  std::vector<BlockBase*> blocks = MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>();
  ASSERT_FALSE(blocks.empty());
  EXPECT_EQ(std::ranges::count_if(blocks,
                                  [](BlockBase* block) {
                                    return block->health < block->maxHealth ||
                                           block->rb2->isAwake();
                                  }),
            0);
}

}  // namespace

}  // namespace Vornak::Quenlor
