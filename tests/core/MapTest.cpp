#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/MainGame.h"
#include "core/MainMap.h"
#include "play/Commands.h"
#include "support/Probe.h"
#include "support/SkillTest.h"
#include "support/TestCity.h"

namespace Vornak::Quenlor {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kGround = GroundLayer::GroundSurfaceYPos;

std::vector<BlockBase*> Blocks() {
  return MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>();
}

int Awake() {
  return int(
      std::ranges::count_if(Blocks(), [](BlockBase* block) { return block->rb2->isAwake(); }));
}

using Map = TowersTest;

TEST_F(Map, LoadsJointedAndAsleepBetweenItsBorders) {
  player().wait(5);
  ASSERT_EQ(Blocks().size(), 4 * 5 * 9);
  EXPECT_EQ(Awake(), 0);
  EXPECT_EQ(Harmed(), 0);
  Object& holder = *MainMap::instance->MapLoadFromFile;
  EXPECT_THAT(holder.child("column0.0.0").position(), IsNear(vec2(0, kGround + 2), 1e-3f));
  EXPECT_EQ(&holder.child<Joint>("column0.0.0").connectedBody()->object(),
            &GroundLayer::instance->object());
  EXPECT_EQ(holder.child<Joint>("column0.1.0").connectedBody()->object().name, "column0.0.0");
  EXPECT_THAT(*MainMap::leftBorderPos, IsNear(vec2(-16, 0), 1e-3f));
  EXPECT_THAT(*MainMap::rightBorderPos, IsNear(vec2(204, 0), 1e-3f));
  EXPECT_NEAR(MainMap::topBorderPos->y, 45, 1e-3);
}

TEST_F(Map, ALoadThatIsOvertakenBuildsNothing) {
  MainGame::instance->LoadMap(8);
  Reset();
  EXPECT_EQ(Blocks().size(), 4 * 5 * 9);
}

TEST_F(Map, ALoadIsAnnouncedWithItsIndexBeforeTheOldMapGoes) {
  int raised = 0, index = -1;
  size_t blocks = 0;
  Probe& listener = Make(R"({"components": {"Probe": {}}})").require<Probe>();
  MainGame::onLoadMapAction.add(listener, [&] {
    ++raised;
    index = MainGame::currenMap;
    blocks = Blocks().size();
  });
  MainGame::instance->LoadMap(3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(blocks, 4 * 5 * 9);
}

TEST_F(Map, AHoleIsSolidAtOnceWakesNothingFarOffAndGoesWithTheMap) {
  GroundLayer& ground = *GroundLayer::instance;
  // Across the seam of two chunks, and then through the bedrock.
  DigInGround::instance->DigAHole({32, kGround}, 12);
  EXPECT_NEAR(ground.GetGroundYpos(32), kGround - 6, 0.2);
  EXPECT_NEAR(ground.GetGroundYpos(39), kGround, 0.01);
  Object& brick = Spawn("Blocks/BrickWall", {32, kGround});
  DigInGround::instance->DigAHole({32, kGround - 12}, 14);
  player().wait(4);
  EXPECT_NEAR(ground.GetGroundYpos(32), -43.5, 0.01);
  EXPECT_NEAR(brick.position().y, -42.5, 1.2);
  brick.destroy();

  Reset();
  EXPECT_NEAR(ground.GetGroundYpos(32), kGround, 0.01);
  // The towers are welded to the ground; this one only rests on it, two chunks from the hole.
  Body& loose = Spawn("Blocks/BrickWall", {200, kGround + 1}).require<Body>();
  player().wait(2);
  ASSERT_FALSE(loose.isAwake());
  DigInGround::instance->DigAHole({250, kGround}, 20);
  player().frame();
  EXPECT_EQ(Awake(), 0);
  EXPECT_FALSE(loose.isAwake());
}

TEST_F(Map, AHoleFreesWhatWasWeldedToTheLostGround) {
  DigInGround::instance->DigAHole({64, kGround}, 22);
  player().wait(2);
  Object& holder = *MainMap::instance->MapLoadFromFile;
  EXPECT_LT(holder.child("column1.4.2").position().y, kGround + 20.56f - 4);
  EXPECT_TRUE(holder.child("column2.0.0").get<Joint>());
}

TEST_F(Map, NothingFallsThroughGroundThatIsFullOfHoles) {
  for (int i = 0; i < 60; ++i)
    DigInGround::instance->DigAHole({rng().between(30, 140), kGround + rng().between(-9, 3)},
                                    rng().between(2, 14));
  for (BlockBase* block : Blocks()) block->ISetVelocity(rng().direction() * 120.f);
  player().wait(6);
  for (BlockBase* block : Blocks()) EXPECT_GT(block->object().position().y, -43.6f);
}

TEST_F(Map, WaterSplashesPutsOutFireAndCarriesWhatFloats) {
  Make(
      R"({"components": {"GroundStyle": {"surface": "Texture/Ground,Surface1", "earth": "Texture/Ground,EarthLoam",
           "basins": [{"left": 24, "right": 48, "depth": 11}]}},
           "children": [{"extends": "Shared/Water", "with": {"width": 24, "depth": 10}, "position": [36, -31.88]}]})");
  auto& sinker = Spawn("Blocks/BrickWall", {30, -26}).require<BlockBase>();
  Object& floater = Spawn("Blocks/BrickWall", {42, -26});
  floater.require<Body>().buoyancy = 2;
  sinker.IStartBurn();
  EXPECT_TRUE(player().waitUntil([] { return !FindActive("WaterSparkEffect").empty(); }, 2));
  EXPECT_FALSE(player().waitUntil([&] { return sinker.rb2->velocity().y < -10; }, 15));
  EXPECT_FALSE(sinker.isBurning);
  EXPECT_LT(sinker.object().position().y, -39);
  EXPECT_NEAR(floater.position().y, -31.88, 0.3);
  EXPECT_FALSE(floater.require<Body>().isAwake());
}

using MapFiles = GameTest;

TEST_F(MapFiles, ABadOneIsOneErrorAndLeavesTheStartView) {
  auto record = [](std::string_view keys) {
    return fmt::format(
        R"({{"jsonBlocks": [{{"iD": "BrickWall", "scale": {{"x": 1, "y": 1}}, {}}}]}})", keys);
  };
  const std::pair<std::string, const char*> cases[] = {
      {TestCity(1, 2, 2).substr(0, 300), "JSON"},
      {"", "JSON"},
      {"[]", "object"},
      {R"({"jsonBlocks": 5})", "jsonBlocks"},
      {record(R"("objName": 5)"), "objName"},
      {record(R"("pos": {"x": "far"})"), "pos"},
      {record(R"("pos": {"x": 1e30})"), "pos"},
      {record(R"("rot": {"z": 1e99})"), "rot"},
      {record(R"("scale": {"x": 0, "y": 1})"), "scale"},
      {record(R"("iD": "Moon")"), "Moon"},
      {record(R"("iD": "Magnet")"), "Magnet"},
  };
  int number = 20;
  for (const auto& row : cases)
    WriteAsset(fmt::format("Data/MapJson/map{}.json", number++), row.first);
  auto expectFailure = [&](const char* fault) {
    player().load(number);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr(fmt::format("map{}.json", number)), HasSubstr(fault))));
    player().wait(1);
    EXPECT_THAT(CameraShake::mainCam->object().position(), IsNear(vec2(0), 0.01f));
    EXPECT_NEAR(MainMap::rightBorderPos->x, 80, 0.01);
    ++number;
  };
  number = 20;
  for (const auto& row : cases) expectFailure(row.second);
  expectFailure("path to json map is wrong !!");
}

TEST_F(MapFiles, UnknownKeysEmptyMapsAndJointsToThemselvesAreFine) {
  WriteAsset("Data/MapJson/map20.json", R"({"jsonBlocks": [], "author": "me"})");
  WriteAsset("Data/MapJson/map21.json",
             R"({"jsonBlocks": [{"objName": "a", "iD": "BrickWall", "colour": 1,
      "scale": {"x": -1, "y": 1, "z": 1}, "connectedRbName": "a"}]})");
  player().load(20);
  EXPECT_NEAR(MainMap::leftBorderPos->x, -80, 0.01);
  player().load(21);
  Blocks().at(0)->rb2->wake();
  player().wait(1);
  EXPECT_LT(Blocks().at(0)->object().position().y, -7);
}

TEST_F(MapFiles, AJointThatNamesNoBlockHoldsOnToTheGroundThoughBlocksHaveNoName) {
  WriteAsset("Data/MapJson/map20.json", R"({"jsonBlocks": [
      {"iD": "BrickWall", "pos": {"x": 0, "y": 10}, "scale": {"x": 1, "y": 1, "z": 1}},
      {"iD": "BrickWall", "pos": {"x": 5, "y": 10}, "scale": {"x": 1, "y": 1, "z": 1},
       "connectedRbName": ""}]})");
  player().load(20);
  ASSERT_EQ(Blocks().size(), 2);
  for (BlockBase* block : Blocks())
    EXPECT_EQ(&block->object().require<Joint>().connectedBody()->object(),
              &GroundLayer::instance->object());
}

TEST_F(MapFiles, OneSeedAndScriptGiveOneRun) {
  WriteAsset("Data/MapJson/map9.json", TestCity(3, 6, 3));
  auto play = [&](uint64_t seed) {
    options.seed = seed;
    Restart();
    Json answers;
    for (const char* line :
         {"load 9", "spawn Object/ClusterBomb 55 30", "spawn Object/AtomBomb 30 -20",
          "ignite 110 -20 6", "wait 6", "blocks", "state"})
      answers.push_back(*RunCommand(player(), line));
    return answers.dump();
  };
  std::string first = play(5);
  EXPECT_TRUE(play(5) == first);
  EXPECT_TRUE(play(6) != first);
}

}  // namespace

}  // namespace Vornak::Quenlor
