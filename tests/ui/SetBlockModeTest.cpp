/*
 * Tests the mode in which time stands still while a finger places new blocks or drags what is
 * already there. Gestures are given in world points, turned into pixels through the main camera,
 * and followed by a frame so that the game sees each stage. Slide makes a whole gesture, while
 * tests that look at the middle of one send the finger events themselves. Results are read from
 * positions and block counts, and closing the mode lets time run again to show that moved things
 * carry on.
 */
#include "core/CameraShake.h"
#include "core/MainMap.h"
#include "core/NodeID.h"
#include "core/PoolMgr.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "skills/SkillsToggle.h"
#include "support/GameTest.h"
#include "ui/SetBlockMode.h"
#include "weapons/BombBase.h"
#include "world/BlockBase.h"
#include "world/people/HumanControl.h"

namespace Vornak::Quenlor {
namespace {

// Holds for the camera as it stands now. Once the view has moved, the same world point lies under
// another pixel and has to be converted again.
vec2 PixelOf(vec2 point) { return CameraShake::mainCam->worldToScreen(point); }
vec2 WorldAt(vec2 pixel) { return CameraShake::mainCam->screenToWorld(pixel); }

std::vector<BlockBase*> BlocksOf(NodeID kind) {
  std::vector<BlockBase*> found;
  for (BlockBase* block : MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>())
    if (block->ID == kind) found.push_back(block);
  return found;
}

/// The glass, the zoom camera and the ghost, as far as they are shown.
int AidsShown() {
  // With one of each aid on show the sum is 3, and it is 0 when no finger is placing anything.
  int shown = 0;
  for (std::string_view aid : {"magnifyingGlassPrefabs", "cameraZoomPrefabs", "blockSpritePrefabs"})
    shown += int(FindActive(aid).size());
  return shown;
}

vec2 CameraPosition() { return CameraShake::mainCam->object().position(); }

/// Map 1, with the placing mode open.
class PlacingMode : public GameTest {
 protected:
  // Leaves the mode open and time stopped, so a test that needs something to fall has to close it
  // first.
  PlacingMode() {
    options.veteran = true;
    player().startMap(1);
    player().click("setUpBlockButton");
  }

  static SetBlockMode& Mode() { return *SetBlockMode::instance; }
  // The button's name is built from the kind, such as "selectBrickBlock". Choosing the same kind
  // twice in a row clears the choice.
  void Choose(NodeID kind) { player().click(fmt::format("select{}", nameOf(kind))); }

  /// A finger down at one world point, moved to another and lifted there.
  void Slide(vec2 from, vec2 to, int finger = 1) {
    // A frame follows the press so that it is seen at its starting point before any movement.
    input().fingerDown(finger, PixelOf(from));
    player().frame();
    // Six even steps, the last exactly on the target: from x 40 to 10 the finger passes 35, 30,
    // 25, 20 and 15. The lift then adds no movement of its own.
    for (int step = 1; step <= 6; ++step) {
      input().fingerMove(finger, PixelOf(blend(from, to, float(step) / 6)));
      player().frame();
    }
    input().fingerUp(finger, PixelOf(to));
    player().frame();
  }
};

TEST_F(PlacingMode, APlacedAndADraggedBlockStayWhereTheFingerLeftThemAndFallWhenTimeGoesOn) {
  EXPECT_EQ(gameClock().timeScale, 0);
  EXPECT_FALSE(scene().find("mainUIInGame")->isActive());
  EXPECT_FALSE(SkillsToggle::instance->object().isActive());
  // The palette offers one button for each block template in the resources.
  EXPECT_EQ(FindActive("avatar").size(), resources().list("Blocks", ".json").size());
  // Its own art, as the city draws it.
  auto* brick = resources().requireTemplate("Blocks/BrickBlock").get<ObjBase>();
  EXPECT_EQ(player().findVisible("selectBrickBlock")->child<Image>("avatar").sprite,
            brick->GetAvatarSprite());

  Choose(NodeID::BrickBlock);
  size_t before = BlocksOf(NodeID::BrickBlock).size();
  // Ends about 0.71 from the origin. Nothing has been placed yet, but the rule that keeps new
  // blocks a unit apart already applies there.
  Slide({3, 4}, {0.5f, 0.5f});
  EXPECT_EQ(BlocksOf(NodeID::BrickBlock).size(), before) << "as close to the origin as to no block";

  // Done by hand instead of with Slide, because the aids are up only while the finger is down.
  vec2 sky(40, 25), there(44, 28);
  input().fingerDown(1, PixelOf(sky));
  player().frame();
  input().fingerMove(1, PixelOf(there));
  player().frame();
  EXPECT_EQ(AidsShown(), 3);
  EXPECT_THAT(FindActive("cameraZoomPrefabs").front()->position(), IsNear(there, 0.01f));
  EXPECT_THAT(FindActive("blockSpritePrefabs").front()->position(), IsNear(there, 0.01f));
  input().fingerUp(1, PixelOf(there));
  player().frame();
  EXPECT_EQ(AidsShown(), 0);
  ASSERT_EQ(BlocksOf(NodeID::BrickBlock).size(), before + 1);
  // Relies on a new block coming last among the map's blocks.
  BlockBase& placed = *BlocksOf(NodeID::BrickBlock).back();
  EXPECT_THAT(placed.object().position(), IsNear(there, 0.05f));

  // The end lies about 0.85 from the block just placed, under the one unit needed.
  Slide(there + vec2(0, 2), there + vec2(0.6f, 0.6f));
  EXPECT_EQ(BlocksOf(NodeID::BrickBlock).size(), before + 1) << "within a unit of the last one";
  vec2 palette = player().findVisible("blockPalette")->require<Frame>().screenRect().centre();
  // Where the finger went down decides: begun on the palette, the gesture shows no aids and places
  // nothing, even when it ends over open sky.
  input().fingerDown(1, palette);
  player().frame();
  input().fingerMove(1, PixelOf(sky));
  player().frame();
  EXPECT_EQ(AidsShown(), 0);
  input().fingerUp(1, PixelOf(sky));
  player().frame();
  EXPECT_EQ(BlocksOf(NodeID::BrickBlock).size(), before + 1) << "begun on the palette";

  // The second press of the same button clears the choice, so the next slide drags a block instead
  // of placing one.
  Choose(NodeID::BrickBlock);
  BlockBase& box = *BlocksOf(NodeID::WoodenBox).front();
  vec2 from = box.object().position(), to(-20, 30);
  vec2 camera = CameraPosition();
  Slide(from, to);
  EXPECT_THAT(box.object().position(), IsNear(to, 0.05f));
  EXPECT_THAT(CameraPosition(), IsNear(camera, 0.001f)) << "the view stays under a dragged block";
  EXPECT_EQ(BlocksOf(NodeID::BrickBlock).size(), before + 1);

  player().click("closeSetBlockButton");
  EXPECT_EQ(gameClock().timeScale, 1);
  EXPECT_TRUE(scene().find("mainUIInGame")->isActive());
  EXPECT_TRUE(SkillsToggle::instance->object().isActive());
  player().wait(1);
  // Neither block has anything under it, so both must have dropped more than two units after a
  // second of running time.
  EXPECT_LT(placed.object().position().y, there.y - 2);
  EXPECT_LT(box.object().position().y, to.y - 2);
}

TEST_F(PlacingMode, TheSameBlockAgainGoesBackToDraggingAndAReopenedPaletteHasNothingChosen) {
  size_t buttons = FindActive("avatar").size();
  Choose(NodeID::SteelBlock);
  Choose(NodeID::WoodenBox);
  EXPECT_EQ(Mode().currenBlockSelect, Mode().lastBlockSelect);
  EXPECT_TRUE(player().findVisible("selectWoodenBox")->child("blockActive").isActive());
  EXPECT_FALSE(player().findVisible("selectSteelBlock")->child("blockActive").isActive());
  Choose(NodeID::WoodenBox);
  // -1 stands for nothing chosen, the state in which a finger drags.
  EXPECT_EQ(Mode().currenBlockSelect, -1);
  EXPECT_TRUE(FindActive("blockActive").empty());

  // Closed with a block still chosen, to show that the choice does not outlast the mode.
  Choose(NodeID::SteelBlock);
  player().click("closeSetBlockButton");
  EXPECT_EQ(AidsShown(), 0);
  EXPECT_TRUE(FindActive("avatar").empty());
  player().click("setUpBlockButton");
  EXPECT_EQ(FindActive("avatar").size(), buttons);
  EXPECT_EQ(Mode().currenBlockSelect, -1);
  EXPECT_TRUE(FindActive("blockActive").empty());
  size_t steel = BlocksOf(NodeID::SteelBlock).size();
  BlockBase& box = *BlocksOf(NodeID::WoodenBox).front();
  Slide(box.object().position(), {10, 30});
  EXPECT_THAT(box.object().position(), IsNear(vec2(10, 30), 0.05f)) << "dragged, not placed";
  EXPECT_EQ(BlocksOf(NodeID::SteelBlock).size(), steel);
}

TEST_F(PlacingMode, TwoFingersNeitherPlaceNorDragAndTheHeldBlockWaitsForTheNextSingleFinger) {
  BlockBase& box = *BlocksOf(NodeID::WoodenBox).front();
  vec2 start = box.object().position();
  input().fingerDown(1, PixelOf(start));
  player().frame();
  // Held gives the interface pointer, so the box is cast to the same type before the two are
  // compared.
  ASSERT_EQ(Mode().Held(), static_cast<IClickableToMoveBlock*>(&box));
  input().fingerDown(2, PixelOf({30, 30}));
  player().frame();
  // Both fingers move while both are down, and the held box must not follow either of them.
  input().fingerMove(1, PixelOf(start + vec2(5, 5)));
  input().fingerMove(2, PixelOf({35, 30}));
  player().frame();
  EXPECT_THAT(box.object().position(), IsNear(start, 0.01f));
  input().fingerUp(2, PixelOf({35, 30}));
  player().frame();
  // Losing the second finger does not drop the box; it is let go when the finger that picked it up
  // lifts.
  EXPECT_EQ(Mode().Held(), static_cast<IClickableToMoveBlock*>(&box));
  input().fingerUp(1, PixelOf(start + vec2(5, 5)));
  player().frame();
  EXPECT_EQ(Mode().Held(), nullptr);

  Choose(NodeID::BrickBlock);
  size_t bricks = BlocksOf(NodeID::BrickBlock).size();
  // Down in the same frame and up in the same frame, so no moment with one finger can place a
  // brick.
  input().fingerDown(1, PixelOf({20, 20}));
  input().fingerDown(2, PixelOf({30, 30}));
  player().frame();
  input().fingerUp(1, PixelOf({20, 20}));
  input().fingerUp(2, PixelOf({30, 30}));
  player().frame();
  EXPECT_EQ(BlocksOf(NodeID::BrickBlock).size(), bricks);
}

TEST_F(PlacingMode, AFingerOnThePaletteCarriesOffNothingBelowItAndOneOnTheSkyMovesTheView) {
  vec2 palette = player().findVisible("blockPalette")->require<Frame>().screenRect().centre();
  BlockBase& box = *BlocksOf(NodeID::WoodenBox).front();
  // Puts a box right under the palette, so that the press that follows has something it could
  // wrongly pick up. A drag begun elsewhere may end there.
  Slide(box.object().position(), WorldAt(palette));
  vec2 under = box.object().position();
  input().fingerDown(1, palette);
  player().frame();
  input().fingerMove(1, palette + vec2(300, 0));
  player().frame();
  input().fingerUp(1, palette + vec2(300, 0));
  player().frame();
  EXPECT_THAT(box.object().position(), IsNear(under, 0.01f));

  vec2 camera = CameraPosition();
  Slide({40, 30}, {10, 30});
  // Pulling the sky to the left carries the camera to the right.
  EXPECT_GT(CameraPosition().x, camera.x + 1);
}

TEST_F(PlacingMode, ABombInFlightAndAPersonAreDraggedAndCarryOnWhenTimeGoesOn) {
  // Time has to run for the bomb to drop; 0.3 seconds later the mode is opened again and holds it
  // in mid-air.
  player().click("closeSetBlockButton");
  player().chooseSkill(SkillID::GBU_57);
  player().tap({-30, 20});
  player().wait(0.3);
  player().click("setUpBlockButton");
  std::vector<Object*> bombs = FindActive("GBU_57Bomb");
  ASSERT_EQ(bombs.size(), 1);
  Body& bomb = bombs.front()->require<Body>();
  // Kept from before the drag and compared at the end: moving the bomb must neither stop it nor
  // add the finger's speed.
  vec2 falling = bomb.velocity();
  ASSERT_LT(falling.y, -1);
  Slide(bomb.object().position(), {40, 30});
  EXPECT_THAT(bomb.object().position(), IsNear(vec2(40, 30), 0.05f));

  std::vector<Object*> people = FindActive("HumanHead");
  auto caged = std::ranges::find_if(
      people, [](Object* head) { return head->require<HumanControl>().IsInCage(); });
  // Has to hold before the iterator is dereferenced below.
  ASSERT_NE(caged, people.end());
  Object& person = **caged;
  vec2 moved = person.position() + vec2(0, 6);
  Slide(person.position(), moved);
  EXPECT_THAT(person.position(), IsNear(moved, 0.05f));
  // Lifting the person six units takes them out of the cage.
  EXPECT_FALSE(person.require<HumanControl>().IsInCage());
  // The head is what was dragged, and the rest of the body must have come along instead of being
  // left behind.
  for (Body* part : person.getInChildren<Body>())
    EXPECT_LT(glm::distance(part->object().position(), moved), 3.5f) << part->object().name;

  player().click("closeSetBlockButton");
  // A single frame, so gravity has changed the speed by less than the tolerance of one.
  player().frame();
  EXPECT_THAT(bomb.velocity(), IsNear(falling, 1.f)) << "on its way from where it was put";
  EXPECT_LT(bomb.object().position().y, 30);
  EXPECT_NEAR(bomb.object().position().x, 40, 1);
}

}  // namespace
}  // namespace Vornak::Quenlor
