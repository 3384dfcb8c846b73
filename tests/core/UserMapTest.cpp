/*
 * Places blocks under the map holder, has SaveMapManager save, count and load them, and checks
 * both the holder's active children and the files on disk. SaveMap writes the blocks to the file
 * of a numbered slot, and LoadMap rebuilds the holder from that file; what a load built is read
 * after a further frame. A missing file and an empty list both leave the holder empty. A file that
 * is damaged or cannot be reached must leave the holder as it was and log an error naming the
 * file.
 */
#include <unistd.h>

#include <filesystem>

#include "core/NodeID.h"
#include "core/SaveMapManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"
#include "support/TestCity.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UserMap : public RunningGameTest {
 protected:
  // The scene's own.
  SaveMapManager& maps() { return *SaveMapManager::instance; }
  Object& holder() { return *maps().mapHolder; }
  // Keeps the order of the holder's children, which the tests rely on when they match blocks to
  // expectations by index. Inactive children are left out.
  std::vector<Object*> Live() {
    std::vector<Object*> live;
    for (Object* child : holder().children())
      if (child->isActive()) live.push_back(child);
    return live;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (Object* child : Live()) names.push_back(child->name);
    return names;
  }
  // The template is kept in the fixture so that it outlives this call, as the object made from it
  // does.
  void Place(std::string_view json) {
    scene().instantiate(
        *templates_.emplace_back(std::make_unique<Template>("Test", parseJson(json))), holder());
  }
  std::vector<std::unique_ptr<Template>> templates_;
};

// The five blocks cover a turned and scaled one, two that share a name, a joint that gives that
// shared name, and a VirtualBlock that has to come back as a block of the kind in its ID.
TEST_F(UserMap, ASavedMapLoadsBackTheSameStillAndJoinedByName) {
  Place(R"({"name": "foot", "extends": "Blocks/BrickWall", "position": [3, 1],
            "angle": 30, "scale": [1.5, 0.5, 1]})");
  Place(R"({"name": "twin", "extends": "Blocks/BrickWall", "position": [9, 1]})");
  Place(R"({"name": "twin", "extends": "Blocks/StoneWall", "position": [20, 1]})");
  Place(R"({"name": "top", "extends": "Blocks/StoneWall", "position": [9, 5],
            "components": {"FixedJoint": {"connectedTo": "twin", "anchor": [0, -2]}}})");
  Place(R"({"name": "ghost", "position": [30, 2], "components": {"VirtualBlock":
            {"ID": "WoodenWall", "connectedRbName": "top", "connectedAnchor": [1, -2]}}})");
  maps().SaveMap(4);
  // Blocks are counted one by one, so the two called "twin" make two of the five.
  EXPECT_EQ(SaveMapManager::GetBlocksSll(4), 5);

  maps().LoadMap(4);
  player().frame();
  // Blocks come back in the order in which they were placed. This has to be an assertion: with
  // more than five blocks the loop below would read past the end of `expected`.
  ASSERT_THAT(Names(), ElementsAre("foot", "twin", "twin", "top", "ghost"));
  std::vector<Object*> blocks = Live();
  struct Expected {
    NodeID kind;
    vec2 position;
  };
  const Expected expected[] = {{NodeID::BrickWall, {3, 1}},
                               {NodeID::BrickWall, {9, 1}},
                               {NodeID::StoneWall, {20, 1}},
                               {NodeID::StoneWall, {9, 5}},
                               {NodeID::WoodenWall, {30, 2}}};
  for (size_t i = 0; i < blocks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(blocks[i]->require<ObjBase>().ID, expected[i].kind);
    EXPECT_THAT(blocks[i]->position(), IsNear(expected[i].position, 1e-4f));
    // None was placed as kinematic; loading makes them so, and they stay where the file puts them
    // instead of falling.
    EXPECT_EQ(blocks[i]->require<Body>().kind(), BodyKind::Kinematic);
  }
  EXPECT_NEAR(glm::degrees(glm::eulerAngles(blocks[0]->rotation()).z), 30, 1e-3);
  EXPECT_THAT(blocks[0]->localScale(), IsNear(vec2(1.5f, 0.5f), 1e-5f));
  // A joint names a block: the first of that name.
  auto& top = blocks[3]->require<FixedJoint>();
  // Blocks 1 and 2 are both "twin"; the joint has to take the one at x = 9, not the one at x = 20.
  EXPECT_EQ(top.connectedBody(), blocks[1]->get<Body>());
  EXPECT_THAT(top.anchor(), IsNear(vec2(0, -2), 1e-5f));
  // The VirtualBlock's connectedRbName and connectedAnchor have become an ordinary FixedJoint,
  // here to "top", block 3.
  auto& ghost = blocks[4]->require<FixedJoint>();
  EXPECT_EQ(ghost.connectedBody(), blocks[3]->get<Body>());
  EXPECT_THAT(ghost.anchor(), IsNear(vec2(1, -2), 1e-5f));
  // One that holds nothing is stored so, and left as its kind makes it.
  EXPECT_EQ(blocks[0]->require<FixedJoint>().connectedBody(), nullptr);
}

// Slot 7 has no file at first: it counts as 0 blocks, and loading it removes "lone" without
// creating a file.
TEST_F(UserMap, AMissingFileClearsTheHolderAndAnEmptyOneBuildsNothing) {
  Place(R"({"name": "lone", "extends": "Blocks/BrickWall"})");
  EXPECT_EQ(SaveMapManager::GetBlocksSll(7), 0);
  maps().LoadMap(7);
  player().frame();
  EXPECT_THAT(Names(), ElementsAre());
  EXPECT_FALSE(std::filesystem::exists(SaveMapManager::FileOf(7)));

  // The holder is empty by now, so this stores an empty list. Loading that list is a success and
  // must clear the holder, unlike loading a damaged file.
  maps().SaveMap(7);
  // The optional is empty when the file cannot be read, so the matcher checks that the file exists
  // as well as what it says.
  EXPECT_THAT(readFile(SaveMapManager::FileOf(7)),
              testing::Optional(HasSubstr("\"jsonBlocks\":[]")));
  Place(R"({"name": "lone", "extends": "Blocks/BrickWall"})");
  maps().LoadMap(7);
  player().frame();
  EXPECT_THAT(Names(), ElementsAre());
}

TEST_F(UserMap, ADamagedFileLosesNeitherTheHolderNorTheFile) {
  Place(R"({"name": "keep", "extends": "Blocks/BrickWall"})");
  maps().SaveMap(1);
  // Half of a file that SaveMap itself wrote serves as the truncated case.
  std::string good = *readFile(SaveMapManager::FileOf(1));
  struct Case {
    std::string_view name;
    std::string text;
    // What the count gives for the damaged text: 0 when the records cannot be read, but 2 when
    // both are well formed and one merely names a kind that cannot be built.
    int count;
  };
  // The first record is a good one and the second is at fault, which shows that a load is all or
  // nothing: "b" must not turn up beside or instead of "keep".
  auto blocks = [](const Json& first, const Json& second) {
    return Json{{"jsonBlocks", {first, second}}}.dump();
  };
  Json brick = BlockRecord("b", "BrickWall", vec2(0));
  Json misspelt = brick;
  // Keys are matched by case, so a record with "Pos" has no position.
  misspelt["Pos"] = misspelt["pos"];
  misspelt.erase("pos");
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), 0},
      {"not JSON", "a map of stones", 0},
      {"no blocks", "{}", 0},
      {"blocks not a list", R"({"jsonBlocks": 5})", 0},
      {"position not a point", R"({"jsonBlocks": [{"iD": "BrickWall", "pos": "left"}]})", 0},
      {"a key misspelt", blocks(brick, misspelt), 0},
      {"unknown kind", blocks(brick, BlockRecord("c", "Castle", vec2(4, 0))), 2},
      {"kind without a template", blocks(brick, BlockRecord("n", "None", vec2(4, 0))), 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_FALSE(writeFileAtomically(SaveMapManager::FileOf(1), test.text));
    EXPECT_EQ(SaveMapManager::GetBlocksSll(1), test.count);
    maps().LoadMap(1);
    player().frame();
    EXPECT_THAT(Names(), ElementsAre("keep"));
    // One error for the count and the load together, not one from each.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("map1.json")));
    EXPECT_EQ(readFile(SaveMapManager::FileOf(1)), test.text);
  }
}

// Here the count reports an error as well, so the errors are taken after each of the two calls.
TEST_F(UserMap, AFileThatCannotBeReachedIsOneErrorAndLeavesTheHolder) {
  Place(R"({"name": "keep", "extends": "Blocks/BrickWall"})");
  std::filesystem::path file = SaveMapManager::FileOf(3);
  // A link to itself: asking whether it is there is itself an error.
  std::filesystem::create_directories(file.parent_path());
  // The target is the bare file name, which a link resolves from its own folder, so it leads back
  // to itself.
  std::filesystem::create_symlink(file.filename(), file);
  EXPECT_EQ(SaveMapManager::GetBlocksSll(3), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("map3.json")));
  maps().LoadMap(3);
  player().frame();
  EXPECT_THAT(Names(), ElementsAre("keep"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("map3.json")));
  // Takes away the link itself, as remove does not follow links.
  std::filesystem::remove(file);
}

// A save writes a draft beside the map's file first, so a failure at the draft leaves the file
// untouched.
TEST_F(UserMap, AMapThatCannotBeWrittenLeavesTheEarlierOne) {
  Place(R"({"name": "first", "extends": "Blocks/BrickWall"})");
  maps().SaveMap(2);
  std::string earlier = *readFile(SaveMapManager::FileOf(2));
  // The draft's place is taken by a folder.
  std::filesystem::path draft =
      SaveMapManager::FileOf(2).string() + "." + std::to_string(getpid()) + ".new";
  // A folder cannot be opened as a file for writing. Its name must match the draft's exactly,
  // which is the map's path, the process id and ".new", or the save would succeed.
  std::filesystem::create_directory(draft);
  Place(R"({"name": "second", "extends": "Blocks/BrickWall"})");
  maps().SaveMap(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("map2.json")));
  EXPECT_EQ(readFile(SaveMapManager::FileOf(2)), earlier);
  std::filesystem::remove(draft);
}

}  // namespace
}  // namespace Vornak::Quenlor
