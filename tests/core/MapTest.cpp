/*
 * Tests how maps are loaded, dug into and read from files. The `Map` tests start from a city of
 * four towers that is already loaded, and `Reset` brings it back whole. The `MapFiles` tests write
 * their own records under numbers the game doesn't use and load them by number; the files have to
 * be written before the game starts, so they come ahead of the first `player()` or `Restart()`.
 * Most heights are given from `kGround`, and the bedrock under it lies at -43.5.
 */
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

constexpr float kGround = -30.88f;  // the flat ground's surface

std::vector<BlockBase*> Blocks() {
  // The holder is searched anew on each call, since a load replaces the blocks and pointers from
  // before it are no longer good.
  return MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>();
}

int Awake() {
  return int(
      std::ranges::count_if(Blocks(), [](BlockBase* block) { return block->rb2->isAwake(); }));
}

using Map = TowersTest;

TEST_F(Map, LoadsJointedAndAsleepBetweenItsBorders) {
  player().wait(5);
  // Four towers of five storeys with nine blocks each make 180. The names count from zero in the
  // same order, so `column1.4.2` is in the second tower's top storey.
  ASSERT_EQ(Blocks().size(), 4 * 5 * 9);
  EXPECT_EQ(Awake(), 0);
  EXPECT_EQ(Harmed(), 0);
  Object& holder = *MainMap::instance->MapLoadFromFile;
  EXPECT_THAT(holder.child("column0.0.0").position(), IsNear(vec2(0, kGround + 2), 1e-3f));
  // The lowest block is joined to the ground itself and the one a storey higher to the block below
  // it, so a tower stands as a chain that starts at the ground.
  EXPECT_EQ(&holder.child<Joint>("column0.0.0").connectedBody()->object(),
            &GroundLayer::instance->object());
  EXPECT_EQ(holder.child<Joint>("column0.1.0").connectedBody()->object().name, "column0.0.0");
  EXPECT_THAT(*MainMap::leftBorderPos, IsNear(vec2(-16, 0), 1e-3f));
  EXPECT_THAT(*MainMap::rightBorderPos, IsNear(vec2(204, 0), 1e-3f));
  EXPECT_NEAR(MainMap::topBorderPos->y, 45, 1e-3);
}

TEST_F(Map, ALoadThatIsOvertakenBuildsNothing) {
  MainGame::instance->LoadMap(8);
  // No frame passes between the two loads, so the first is still under way when the second
  // replaces it. Blocks of both maps, or of map 8 alone, would give another count.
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
    // The listener counts while the event is being raised. Finding all 180 blocks shows that the
    // old city still stands, though `currenMap` already has the new index.
    blocks = Blocks().size();
  });
  MainGame::instance->LoadMap(3);
  // No frame has run since the call, so the event must have been raised inside `LoadMap`.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(blocks, 4 * 5 * 9);
}

TEST_F(Map, AHoleIsSolidAtOnceWakesNothingFarOffAndGoesWithTheMap) {
  GroundLayer& ground = *GroundLayer::instance;
  // Across the seam of two chunks, and then through the bedrock.
  DigInGround::instance->DigAHole({32, kGround}, 12);
  // The second argument is the width of the hole: 12 lowers the ground by 6 at its centre, and 39,
  // being 7 away, is out of reach.
  EXPECT_NEAR(ground.GetGroundYpos(32), kGround - 6, 0.2);
  EXPECT_NEAR(ground.GetGroundYpos(39), kGround, 0.01);
  Object& brick = Spawn("Blocks/BrickWall", {32, kGround});
  // This hole would reach down to kGround - 12 - 7 = -49.88, but the ground stops at -43.5. The
  // brick then comes to rest about one unit above that.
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
  // The block has to be asleep before the hole is dug, or the last check would say nothing about
  // what woke it.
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
  // The hole takes the ground from 53 to 75, under the second tower. Its top storey must have
  // dropped by more than 4 units, while the third tower keeps its joint.
  EXPECT_LT(holder.child("column1.4.2").position().y, kGround + 20.56f - 4);
  EXPECT_TRUE(holder.child("column2.0.0").get<Joint>());
}

TEST_F(Map, NothingFallsThroughGroundThatIsFullOfHoles) {
  for (int i = 0; i < 60; ++i)
    DigInGround::instance->DigAHole({rng().between(30, 140), kGround + rng().between(-9, 3)},
                                    rng().between(2, 14));
  // The holes can reach below the bedrock, and at 120 units a second a block covers two units in a
  // sixtieth of a second, which tests both a thin floor and fast bodies.
  for (BlockBase* block : Blocks()) block->ISetVelocity(rng().direction() * 120.f);
  player().wait(6);
  // A tenth of a unit under the bedrock is allowed for overlap at rest.
  for (BlockBase* block : Blocks()) EXPECT_GT(block->object().position().y, -43.6f);
}

TEST_F(Map, WaterSplashesPutsOutFireAndCarriesWhatFloats) {
  // The basin runs from 24 to 48 and is 11 deep. The water is centred on 36 with the same width of
  // 24, and its surface at -31.88 lies one unit below the ground, so its 10 units end on the
  // basin's floor at -41.88.
  Make(
      R"({"components": {"GroundStyle": {"surface": "Texture/Ground,Surface1", "earth": "Texture/Ground,EarthLoam",
           "basins": [{"left": 24, "right": 48, "depth": 11}]}},
           "children": [{"extends": "Shared/Water", "with": {"width": 24, "depth": 10}, "position": [36, -31.88]}]})");
  auto& sinker = Spawn("Blocks/BrickWall", {30, -26}).require<BlockBase>();
  Object& floater = Spawn("Blocks/BrickWall", {42, -26});
  floater.require<Body>().buoyancy = 2;
  sinker.IStartBurn();
  EXPECT_TRUE(player().waitUntil([] { return !FindActive("WaterSparkEffect").empty(); }, 2));
  // The wait is meant to run out: it shows that the water keeps the brick from falling faster than
  // 10, and gives both bricks 15 seconds to settle before the checks below.
  EXPECT_FALSE(player().waitUntil([&] { return sinker.rb2->velocity().y < -10; }, 15));
  EXPECT_FALSE(sinker.isBurning);
  EXPECT_LT(sinker.object().position().y, -39);
  EXPECT_NEAR(floater.position().y, -31.88, 0.3);
  EXPECT_FALSE(floater.require<Body>().isAwake());
}

using MapFiles = GameTest;

TEST_F(MapFiles, ABadOneIsOneErrorAndLeavesTheStartView) {
  // A whole record with some keys changed, or taken out by a null.
  auto record = [](std::string_view keys) {
    Json block = BlockRecord("a", "BrickWall", vec2(0));
    // A merge patch works key by key, also inside nested objects: `{\"scale\": {\"z\": null}}`
    // takes out `z` and leaves `x` and `y`. This way each case differs from a good record only in
    // what it names.
    block.merge_patch(parseJson(fmt::format("{{{}}}", keys)));
    return Json{{"jsonBlocks", {block}}}.dump();
  };
  auto many = [](int count, auto place) {
    Json blocks = Json::array();
    for (int i = 0; i < count; ++i) blocks.push_back(BlockRecord("b", "BrickWall", place(i)));
    return Json{{"jsonBlocks", blocks}}.dump();
  };
  const std::pair<std::string, const char*> cases[] = {
      {TestCity(1, 2, 2).substr(0, 300), "JSON"},
      {"", "JSON"},
      {"[]", "object"},
      {"{}", R"(missing key "jsonBlocks")"},
      {R"({"jsonBlock": []})", R"(missing key "jsonBlocks")"},
      {R"({"jsonBlocks": [], "author": "me"})", R"(unknown key "author")"},
      {R"({"jsonBlocks": 5})", "jsonBlocks"},
      {record(R"("objName": 5)"), "objName"},
      {record(R"("pos": {"x": "far"})"), "pos"},
      {record(R"("pos": {"x": 1e30, "y": 0})"), "pos"},
      {record(R"("rot": {"x": 0, "y": 0, "z": 1e99, "w": 1})"), "rot"},
      {record(R"("rot": {"x": 0, "y": 0, "z": 0, "w": 0})"), "rot"},
      {record(R"("scale": {"x": 0, "y": 1, "z": 1})"), "scale"},
      {record(R"("iD": "Moon")"), "Moon"},
      {record(R"("iD": "Magnet")"), "Magnet"},
      // Each key of the format must be there, spelt as it is, and no other.
      {record(R"("pos": null, "Pos": {"x": 3, "y": 1})"), R"([0]: missing key "pos")"},
      {record(R"("connectedAnchor": null)"), R"(missing key "connectedAnchor")"},
      {record(R"("scale": {"z": null})"), R"(scale: missing key "z")"},
      {record(R"("pos": {"x": 1, "y": 1, "z": 1})"), R"(pos: unknown key "z")"},
      {record(R"("colour": 1)"), R"(unknown key "colour")"},
      // Too many to load in good time, or so many in one place that physics crawls.
      {many(5001, [](int i) { return vec2(i % 500, i / 500) * 2.f; }),
       "5001 blocks, but a map may hold at most 5000"},
      {many(9, [](int i) { return vec2(3.f + 0.01f * float(i), 1); }),
       "[8]: more blocks than 8 stand in the square unit at (3, 1)"},
  };
  // Row by row the records become map20, map21 and so on. They are all written first, because the
  // first load starts the game.
  int number = 20;
  for (const auto& row : cases)
    WriteAsset(fmt::format("Data/MapJson/map{}.json", number++), row.first);
  auto expectFailure = [&](const char* fault) {
    player().load(number);
    // Exactly one error may come out, and it must name both the file and the fault.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr(fmt::format("map{}.json", number)), HasSubstr(fault))));
    player().wait(1);
    EXPECT_THAT(CameraShake::mainCam->object().position(), IsNear(vec2(0), 0.01f));
    EXPECT_NEAR(MainMap::rightBorderPos->x, 80, 0.01);
    ++number;
  };
  number = 20;
  for (const auto& row : cases) expectFailure(row.second);
  // `number` is now one past the last file written, so this load finds no file at all.
  expectFailure("path to json map is wrong !!");
}

TEST_F(MapFiles, EmptyMapsCrowdsUpToTheLimitAndJointsToThemselvesAreFine) {
  WriteAsset("Data/MapJson/map20.json", R"({"jsonBlocks": []})");
  Json self = BlockRecord("a", "BrickWall", vec2(0), 0, "a");
  // A negative scale is accepted, unlike the zero among the bad records.
  self["scale"]["x"] = -1;
  WriteAsset("Data/MapJson/map21.json", Json{{"jsonBlocks", {self}}}.dump());
  Json crowd = Json::array();
  for (int i = 0; i < 8; ++i)  // as many as a square unit may hold
    crowd.push_back(BlockRecord("c", "BrickWall", vec2(3.f + 0.1f * float(i), 20)));
  WriteAsset("Data/MapJson/map22.json", Json{{"jsonBlocks", crowd}}.dump());
  player().load(20);
  EXPECT_NEAR(MainMap::leftBorderPos->x, -80, 0.01);
  player().load(21);
  // The block sleeps after loading, so it is woken to show that a joint to itself doesn't hold it
  // up.
  Blocks().at(0)->rb2->wake();
  player().wait(1);
  EXPECT_LT(Blocks().at(0)->object().position().y, -7);
  player().load(22);
  EXPECT_EQ(Blocks().size(), 8);
}

TEST_F(MapFiles, AJointThatNamesNoBlockHoldsOnToTheGroundThoughBlocksHaveNoName) {
  Json blocks = {BlockRecord("", "BrickWall", {0, 10}), BlockRecord("", "BrickWall", {5, 10})};
  WriteAsset("Data/MapJson/map20.json", Json{{"jsonBlocks", blocks}}.dump());
  player().load(20);
  ASSERT_EQ(Blocks().size(), 2);
  // The two blocks share one name, so a search by name could tie them to each other. Both must
  // hold on to the ground instead.
  for (BlockBase* block : Blocks())
    EXPECT_EQ(&block->object().require<Joint>().connectedBody()->object(),
              &GroundLayer::instance->object());
}

TEST_F(MapFiles, OneSeedAndScriptGiveOneRun) {
  WriteAsset("Data/MapJson/map9.json", TestCity(3, 6, 3));
  auto play = [&](uint64_t seed) {
    options.seed = seed;
    // The seed is read at the start, so it is set before the restart; the new game also finds map
    // 9, which was written above.
    Restart();
    Json answers;
    for (const char* line :
         {"load 9", "spawn Object/ClusterBomb 55 30", "spawn Object/AtomBomb 30 -20",
          "ignite 110 -20 6", "wait 6", "blocks", "state"})
      answers.push_back(*RunCommand(player(), line));
    return answers.dump();
  };
  std::string first = play(5);
  // Comparing inside `EXPECT_TRUE` keeps a failure from printing two whole dumps of the city. The
  // other seed shows that the answers depend on the seed at all.
  EXPECT_TRUE(play(5) == first);
  EXPECT_TRUE(play(6) != first);
}

}  // namespace

}  // namespace Vornak::Quenlor
