/*
 * Plans small cities from JSON and checks the faults reported, what a room is filled with, what
 * each block is welded to and where a sitter goes; the last test has the game load a plan. The
 * tests share Build, which adds a fixed library of one style and two rooms and either returns a
 * City or throws a ContentError. Heights in a plan count from the ground, which the game puts at
 * -30.88.
 */
#include "city/Kinds.h"
#include "city/Output.h"
#include "city/Plan.h"
#include "core/MainMap.h"
#include "engine/physics/Joint.h"
#include "support/GameTest.h"

namespace Vornak::Quenlor {
namespace {

class CityPlan : public GameTest {
 protected:
  // The text is the inside of a JSON array, so several parts are passed as objects with commas
  // between them. Tests below rely on den having chairs and room having none.
  city::City Build(const std::string& parts) {
    player();
    city::Library library;
    library.Add(parseJson(R"({
      "styles": {"plain": {"wall": "BrickWall", "partition": "BrickWall", "window": "Glass",
                           "floor": "StoneWall", "rail": "WoodenPoles"}},
      "rooms": {"room": {"floor": ["WoodenBed", "WoodenTable", "Gas"], "ceiling": ["Light"]},
                "den": {"floor": ["WoodenTable", "WoodenChairs", "WoodenChairs"]}}})"));
    const Json definition = parseJson(R"({"parts": [)" + parts + "]}");
    Fields plan(definition);
    return city::BuildCity(plan, library);
  }
};

TEST_F(CityPlan, FaultsAreNamed) {
  // Each pair holds the parts and a piece of the message expected for them, not the whole message.
  // The two boxes, for example, are set 1.9 apart, less than the width of one, so they overlap.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "shed", "block": "Gas", "colour": 1})", R"(shed: unknown key "colour")"},
      {R"({"blok": "Gas"})", "unknown part"},
      {R"({"block": "Piano"})", "Piano"},
      {R"({"style": "plain", "bays": [8], "storeys": ["# attic #"]})", R"(unknown room "attic")"},
      {R"({"style": "plain", "bays": [8, 8], "storeys": ["# room #"]})", "does not fit the bays"},
      {R"({"style": "plain", "bays": [8], "storeys": ["# den*^ #"]})", "room for one person"},
      {R"({"block": "WoodenBox", "count": 2, "step": [1.9, 0]})", "overlaps WoodenBox"},
      {R"({"block": "BrickBlock"}, {"row": ["Sedan"]})", "overlaps a Sedan"},
      {R"({"block": "BrickBlock", "at": [0, -0.1]})", "is in the ground"},
      {R"({"beams": "BrickWall", "along": [[[0, 1], [0, 9]]]})", "hangs in the air"},
      {R"({"block": "BrickWall"}, {"block": "Gas", "at": [0.92, 1]})", "hangs in the air"},
      {R"({"block": "BrickWall"}, {"block": "WoodenBox", "at": [0.9, 4]})", "would topple"},
      {R"({"row": ["Person"], "at": [0, 3]})", "hangs in the air"},
      {R"({"block": "BrickWall"}, {"beams": "Glass", "along": [[[-9, 2], [9, 2]]]})",
       "runs through"},
  };
  for (const auto& [parts, message] : cases) {
    // ThrowsMessage calls what it is given, so the build is wrapped in a lambda. The init capture
    // gives it a variable of its own, since C++17 does not let a structured binding be captured
    // directly.
    auto build = [&, parts = parts] { Build(parts); };
    EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message))) << parts;
  }
}

TEST_F(CityPlan, ARoomTakesWhatFitsAndWeldsFollowTheWeight) {
  const city::City city =
      Build(R"({"style": "plain", "bays": [8], "storeys": ["# room #", "# room #"]})");
  std::map<std::string, int> counts;
  for (const city::Block& block : city.blocks) {
    ++counts[block.kind.name];
    if (!block.Welded()) continue;
    const float y = block.box.centre.y;
    // This asks whether there is a holder at all; index 0 would be a valid one. Only blocks low
    // down may do without, as the ground carries them.
    if (!block.holder) {
      EXPECT_LT(y, 2.5f);
      continue;
    }
    const city::Block& holder = city.blocks[*block.holder];
    // A light hangs from the stone floor above it, and any other welded block rests on a brick
    // wall below it. The second check compares two truths, so it fails for a light over its holder
    // as well as for a wall under its own.
    EXPECT_EQ(holder.kind.name, block.kind.name == "Light" ? "StoneWall" : "BrickWall");
    EXPECT_EQ(holder.box.centre.y > y, block.kind.name == "Light");
  }
  // Each storey has two walls, a bed, a gas and a light. The table does not fit, yet the gas after
  // it in the list is still placed. The map sorts by name, so the pairs must too.
  EXPECT_THAT(counts, testing::ElementsAre(testing::Pair("BrickWall", 4), testing::Pair("Gas", 2),
                                           testing::Pair("Light", 2), testing::Pair("StoneWall", 4),
                                           testing::Pair("WoodenBed", 2)));
}

// A room without a chair seats nobody.
TEST_F(CityPlan, ASittersChairFacesItsWayWithRoomInFrontForItsLegs) {
  const city::City city =
      Build(R"({"style": "plain", "bays": [8], "storeys": ["# room^ #", "# den^ #"]})");
  ASSERT_EQ(city.occupants.size(), 1u);
  const city::Occupant& sitter = city.occupants[0];
  EXPECT_EQ(sitter.kind.name, city::kSitter);
  EXPECT_TRUE(sitter.Caged());
  ASSERT_TRUE(sitter.chair);
  const city::Block& chair = city.blocks[*sitter.chair];
  EXPECT_EQ(chair.kind.name, city::kChair);
  // Drawn facing left, as a chair is drawn facing right.
  EXPECT_NE(sitter.mirrored, chair.mirrored);
  const float facing = chair.mirrored ? -1 : 1;
  const city::Box body = sitter.Bounds();
  // The sitter's back is 0.64 behind the chair's middle. With a chair at 10 facing right and a
  // body 2 wide, the back is at 9.36 and the body's middle at 10.36, which is also more than 0.2
  // in front.
  EXPECT_NEAR(body.centre.x - facing * body.size.x / 2, chair.box.centre.x - facing * 0.64f, 0.01f);
  EXPECT_GT(facing * (body.centre.x - chair.box.centre.x), 0.2f);
  EXPECT_GT(body.centre.y + body.size.y / 2, chair.box.centre.y + chair.box.size.y / 2 + 0.5f);
}

TEST_F(CityPlan, TheGameLoadsWhatWasPlanned) {
  const city::City city = Build(R"(
      {"block": "BrickWall", "size": [1, 6]},
      {"beams": "StoneWall", "along": [[[-0.5, 6.32], [4.5, 6.32]]]},
      {"block": "BrickBlock", "at": [10, 0], "loose": true})");
  // The file has to be in place before the restart, so that the new game finds map 9.
  WriteAsset("Data/MapJson/map9.json", city::BlockRecords(city).dump());
  Restart();
  player().load(9);

  const auto& blocks = MainMap::instance->MapLoadFromFile->children();
  ASSERT_EQ(blocks.size(), 3u);
  // The x comes from the loaded wall itself, so the checks cover heights and the offsets between
  // blocks, not where the city lies sideways.
  const vec2 foot(blocks[0]->position().x, -30.88f);  // on the flat ground
  EXPECT_THAT(blocks[0]->position(), IsNear(foot + vec2(0, 3), 0.001f));
  const auto& weld = blocks[1]->require<FixedJoint>();
  EXPECT_EQ(&weld.connectedBody()->object(), blocks[0]);
  // The anchor is in the beam's own space. The beam's middle is at 6.32, but the weld belongs at
  // the wall's top, at 6.
  EXPECT_THAT(blocks[1]->toWorld(weld.anchor()), IsNear(foot + vec2(0, 6), 0.001f));
  EXPECT_EQ(blocks[0]->require<Body>().joints().size(), 2u);
  EXPECT_THAT(blocks[2]->require<Body>().joints(), testing::IsEmpty());
}

}  // namespace
}  // namespace Vornak::Quenlor
