#include "core/CameraShake.h"
#include "core/NodeID.h"
#include "engine/input/Input.h"
#include "engine/render/Lines.h"
#include "engine/widgets/Graphic.h"
#include "support/GameTest.h"
#include "ui/UIMain.h"
#include "ui/editor/MapEditorSetBlock.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {
namespace {

using Placer = MapEditorSetBlock;
using testing::ElementsAre;
using testing::SizeIs;

constexpr float kSnap = 0.2f;  ///< Seconds of real time a block takes to snap onto its neighbour.

constexpr std::string_view kPalette[] = {
    "BrickBlockButton", "SteelBlockButton", "WoodenBoxButton",    "BrickWallButton",
    "StoneWallButton",  "WoodenWallButton", "EliteRedIronButton", "TemperedGlassButton"};
constexpr std::string_view kTools[] = {
    "quit",  "select", "move",        "zoomIn",  "zoomOut",    "material", "land", "building",
    "erase", "newmap", "rotateright", "loadmap", "rotateleft", "save",     "copy", "play"};

/// Degrees from `b` to `a`, within -180 and 180.
float AngleBetween(float a, float b) { return wrapAngle(a - b); }

TEST(MapEditorSnap, ABlockTurnsAndSlidesOntoTheNearestEdgeOfItsTarget) {
  struct Box {
    vec2 centre, size;
    float angle = 0;
  };
  struct Case {
    const char* what;
    Box block, target;
    vec2 position;
    float angle;  ///< Of the block once it has snapped.
  };
  constexpr vec2 kSquare{2, 2};
  // Half the length and width of a stick as long as a square's diagonal, and so how far its own
  // diagonal is turned from its long side.
  const float stickTurn = glm::degrees(std::atan2(0.05f, std::sqrt(2.f)));
  for (const Case& row : std::initializer_list<Case>{
           {"on top, square", {{0, 2}, kSquare}, {{0, 0}, kSquare}, {0, 1}, 0},
           {"on top, a little askew: it lies flat",
            {{0, 2.1f}, kSquare, 10},
            {{0, 0}, kSquare},
            {0, 1},
            0},
           {"on top, a quarter turned: its bottom edge is now its left one",
            {{0, 2}, kSquare, 90},
            {{0, 0}, kSquare},
            {0, 1},
            90},
           {"beside a wall, onto the wall's side",
            {{1.2f, 0.3f}, {1.7f, 1.7f}},
            {{0, 0}, {0.64f, 4}},
            {0.32f, 0},
            0},
           {"onto a turned target's top, which it follows",
            {{-1, 1.8f}, kSquare, 20},
            {{0, 0}, kSquare, 30},
            rotated({0, 1}, 30),
            30},
           // Every pair of its corners lies on the same pair of the target's: the first wins.
           {"laid on the very spot of its target, onto its top edge",
            {{0, 0}, kSquare},
            {{0, 0}, kSquare},
            {0, 1},
            0},
           {"a stick along a box's diagonal: diagonals count as edges",
            {{0, 0}, {2 * std::sqrt(2.f), 0.1f}, 45},
            {{0, 0}, kSquare},
            {0, 0},
            45 - stickTurn},
       }) {
    SCOPED_TRACE(row.what);
    Placer::Snap snap = Placer::SnapOnto(
        Placer::CornersOfBox(row.block.centre, row.block.size, row.block.angle),
        Placer::CornersOfBox(row.target.centre, row.target.size, row.target.angle));
    EXPECT_THAT(snap.position, IsNear(row.position, 1e-4f));
    EXPECT_NEAR(AngleBetween(row.block.angle + snap.turn, row.angle), 0, 1e-3f);
  }
}

TEST(MapEditorSnap, CornersGoTopLeftTopRightBottomLeftBottomRightAndTheOffsetIsNotTurned) {
  EXPECT_THAT(Placer::CornersOfBox({10, 0}, {4, 2}, 0),
              ElementsAre(IsNear(vec2(8, 1), 1e-5f), IsNear(vec2(12, 1), 1e-5f),
                          IsNear(vec2(8, -1), 1e-5f), IsNear(vec2(12, -1), 1e-5f)));
  EXPECT_THAT(Placer::CornersOfBox({10, 0}, {4, 2}, 90),
              ElementsAre(IsNear(vec2(9, -2), 1e-5f), IsNear(vec2(9, 2), 1e-5f),
                          IsNear(vec2(11, -2), 1e-5f), IsNear(vec2(11, 2), 1e-5f)));
}

/// The editor, opened as the menu's hidden button opens it, and touches on the map by world point.
class MapEditorTest : public GameTest {
 protected:
  void SetUp() override {
    options.veteran = true;
    player().openMapEditor();
  }

  Placer& placer() { return *Placer::instance; }
  Object& Ghost() { return placer().blockHold->object(); }
  std::vector<Object*> Placed() {
    std::vector<Object*> placed;
    for (Object* block : placer().MapEditor->children())
      if (!block->isAboutToBeDestroyed()) placed.push_back(block);
    return placed;
  }
  std::vector<Object*> MarkersOf(Object& block) {
    std::vector<Object*> markers;
    for (Object* marker : block.findAll("cornerPoint"))
      if (!marker->isAboutToBeDestroyed()) markers.push_back(marker);
    return markers;
  }
  std::vector<LineRenderer*> ShownLines() {
    std::vector<LineRenderer*> shown;
    for (Handle<LineRenderer>& line : placer().lineRenderers)
      if (line->isActive()) shown.push_back(line.get());
    return shown;
  }
  bool MarkShown(std::string_view button) {
    return player().findVisible(button)->child("blockActive").isActive();
  }

  vec2 PixelOf(vec2 point) { return CameraShake::mainCam->worldToScreen(point); }
  void Press(vec2 point) {
    input().fingerDown(kFinger, PixelOf(point));
    player().frame();
  }
  void Drag(vec2 point) {
    input().fingerMove(kFinger, PixelOf(point));
    player().frame();
  }
  void Lift(vec2 point) { LiftAtPixel(PixelOf(point)); }
  void LiftAtPixel(vec2 pixel) {
    input().fingerUp(kFinger, pixel);
    player().frame();
  }
  /// Down, two steps on, and up at `to`; then the snap's fifth of a second.
  Object& Place(vec2 from, vec2 to) {
    size_t before = Placed().size();
    Press(from);
    Drag(glm::mix(from, to, 0.5f));
    Drag(to);
    Lift(to);
    EXPECT_THAT(Placed(), SizeIs(before + 1));
    player().wait(kSnap);
    return *Placed().back();
  }

  static constexpr int64_t kFinger = 7;
  static constexpr float kGround = -30.88f;
};

TEST_F(MapEditorTest, ABuilderPicksAKindPlacesBlocksSnapsOneOnAnotherAndGivesTheKindUp) {
  Player& game = player();
  Object& screen = UIMain::instance->object();
  EXPECT_FALSE(screen.child("InGamePanel").isActive());
  EXPECT_FALSE(screen.child("MenuPanel").isActive());
  EXPECT_FALSE(screen.child("CreateMapButton").isActive()) << "the menu keeps its entry hidden";
  ASSERT_TRUE(game.findVisible("editorPanel"));
  std::vector<std::string> palette;
  for (Object* card : scene().find("materialBoard")->children()) {
    palette.push_back(card->name);
    EXPECT_TRUE(card->child<Image>("avatar").sprite) << card->name;
  }
  EXPECT_THAT(palette, ElementsAre(kPalette[0], kPalette[1], kPalette[2], kPalette[3], kPalette[4],
                                   kPalette[5], kPalette[6], kPalette[7]));
  for (std::string_view card : kPalette) EXPECT_FALSE(MarkShown(card)) << card;

  for (std::string_view tool : kTools) game.click(tool);
  EXPECT_EQ(gameClock().timeScale, 1) << "the tools do nothing";
  EXPECT_TRUE(game.findVisible("editorPanel"));
  EXPECT_THAT(Placed(), SizeIs(0));

  game.click("BrickWallButton");
  EXPECT_EQ(placer().blockSelect(), NodeID::BrickWall);
  EXPECT_FLOAT_EQ(gameClock().timeScale, 0.001f);
  EXPECT_TRUE(MarkShown("BrickWallButton"));
  EXPECT_FALSE(Ghost().isActive()) << "until a finger is on the map";

  // The first block stands unturned, a trigger held by nothing, with a marker at each corner.
  vec2 wallAt{-20, kGround + 2};
  Press(wallAt + vec2(3, 6));
  EXPECT_TRUE(Ghost().isActive());
  Object& wall = Place(wallAt + vec2(3, 6), wallAt);
  EXPECT_FALSE(Ghost().isActive());
  EXPECT_THAT(wall.position(), IsNear(wallAt, 1e-3f));
  EXPECT_FLOAT_EQ(wall.angle(), 0);
  EXPECT_TRUE(wall.require<Collider>().isTrigger());
  EXPECT_TRUE(wall.require<BlockBase>().IsJointBreak());
  std::vector<Object*> wallMarkers = MarkersOf(wall);
  ASSERT_THAT(wallMarkers, SizeIs(4));
  Placer::Corners wallCorners = Placer::GetCornerPoints(wall);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_THAT(wallMarkers[i]->position(), IsNear(wallCorners[i], 1e-3f));

  game.click("BrickBlockButton");
  EXPECT_FALSE(MarkShown("BrickWallButton"));
  EXPECT_TRUE(MarkShown("BrickBlockButton"));
  EXPECT_FLOAT_EQ(gameClock().timeScale, 0.001f);

  // Held over the wall's top: the ghost's markers sit at its corners, and the guide lines join the
  // wall's corners to them, the shortest first.
  vec2 above = wallAt + vec2(0.3f, 3.2f);
  Press(above + vec2(2, 2));
  Drag(above + vec2(1, 1));
  Drag(above);
  EXPECT_THAT(Ghost().position(), IsNear(above, 1e-3f));
  Placer::Corners ghostCorners = Placer::CornersOfBox(above, {1.7f, 1.7f}, Ghost().angle());
  for (size_t i = 0; i < 4; ++i)
    EXPECT_THAT(placer().point[i]->position(), IsNear(ghostCorners[i], 1e-3f));
  std::vector<LineRenderer*> lines = ShownLines();
  ASSERT_THAT(lines, SizeIs(4));
  float longest = 0;
  for (LineRenderer* line : lines) {
    ASSERT_THAT(line->points, SizeIs(2));
    EXPECT_THAT(wallCorners, testing::Contains(IsNear(line->points[0], 1e-3f)));
    EXPECT_THAT(ghostCorners, testing::Contains(IsNear(line->points[1], 1e-3f)));
    float length = glm::distance(line->points[0], line->points[1]);
    EXPECT_GE(length, longest);
    longest = length;
  }
  float turnedTo = Ghost().angle();
  EXPECT_NE(turnedTo, 0) << "later blocks come at a random angle";

  // Lifted, it slides onto the wall's top in a fifth of a second of real time, hardly any of the
  // game's, and lies flat on it without markers.
  float gameTimeBefore = gameTime();
  Lift(above);
  EXPECT_THAT(ShownLines(), SizeIs(0));
  Object& brick = *Placed().back();
  game.wait(kSnap);
  EXPECT_THAT(brick.position(), IsNear(wallAt + vec2(0, 2), 1e-3f));
  EXPECT_NEAR(std::remainder(brick.angle(), 90.f), 0, 1e-2f);
  EXPECT_LT(gameTime() - gameTimeBefore, 0.001f);
  EXPECT_THAT(MarkersOf(brick), SizeIs(0));
  EXPECT_NE(Ghost().angle(), turnedTo) << "the next block comes at a new angle";

  // Near only the brick, which has no markers: no guide lines, yet it snaps to the brick.
  vec2 onBrick = brick.position() + vec2(0, 2.2f);
  Press(onBrick + vec2(0, 1));
  Drag(onBrick);
  EXPECT_EQ(placer().connectBlock.get(), &brick);
  EXPECT_THAT(ShownLines(), SizeIs(0));
  Lift(onBrick);
  game.wait(kSnap);
  EXPECT_THAT(Placed().back()->position(), IsNear(brick.position() + vec2(0, 0.85f), 1e-3f));

  // The same button gives the kind up; the blocks stay where they were put.
  game.click("BrickBlockButton");
  EXPECT_EQ(placer().blockSelect(), NodeID::None);
  EXPECT_EQ(gameClock().timeScale, 1);
  EXPECT_FALSE(Ghost().isActive());
  EXPECT_FALSE(MarkShown("BrickBlockButton"));
  std::vector<vec2> where;
  for (Object* block : Placed()) where.push_back(block->position());
  game.wait(2);
  ASSERT_THAT(Placed(), SizeIs(where.size()));
  for (size_t i = 0; i < where.size(); ++i)
    EXPECT_THAT(Placed()[i]->position(), IsNear(where[i], 1e-3f));
  Press({0, 0});
  Lift({0, 0});
  EXPECT_THAT(Placed(), SizeIs(where.size())) << "no kind, no block";
}

TEST_F(MapEditorTest, ABlockAloneOrBesideAnotherShapeStaysAsPutAndALiftOverTheScreenPlacesNothing) {
  player().click("SteelBlockButton");
  Object& first = Place({10, 0}, {12, 0});
  ASSERT_THAT(MarkersOf(first), SizeIs(4));

  // With nothing within ten units, no lines, and the block keeps its random angle and markers.
  // Ten units from the finger to the nearest side of the first block's box.
  vec2 far{first.position() + vec2(11, 0)};
  Press(far);
  float angle = Ghost().angle();
  Drag(far);
  EXPECT_THAT(ShownLines(), SizeIs(0));
  EXPECT_EQ(placer().connectBlock.get(), nullptr);
  Lift(far);
  player().wait(kSnap);
  Object& alone = *Placed().back();
  EXPECT_THAT(alone.position(), IsNear(far, 1e-3f));
  EXPECT_FLOAT_EQ(alone.angle(), angle);
  EXPECT_THAT(MarkersOf(alone), SizeIs(4));

  // A block of another shape is found, but has no box to snap to.
  Object& round = Make(R"({"layer": "building", "position": [40, 20],
                           "components": {"CircleCollider": {"radius": 1}}})");
  player().frame();
  vec2 beside = round.position() + vec2(2.5f, 0);
  Press(beside + vec2(1, 0));
  Drag(beside);
  EXPECT_EQ(placer().connectBlock.get(), &round);
  Lift(beside);
  player().wait(kSnap);
  EXPECT_THAT(Placed().back()->position(), IsNear(beside, 1e-3f));
  EXPECT_THAT(MarkersOf(*Placed().back()), SizeIs(4));

  // A finger that ends on the palette places nothing, and the ghost goes with it.
  size_t count = Placed().size();
  Press({-30, 10});
  Drag({-31, 11});
  Object& card = *player().findVisible("WoodenBoxButton");
  LiftAtPixel(card.require<Frame>().screenRect().centre());
  EXPECT_THAT(Placed(), SizeIs(count));
  EXPECT_FALSE(Ghost().isActive());
  EXPECT_EQ(placer().blockSelect(), NodeID::SteelBlock) << "nor does it click the button";
}

using CheckFJTest = RunningGameTest;

TEST_F(CheckFJTest, ItHidesTheChildrenThatAreJoinedToSomething) {
  Object& holder = Make(R"({"components": {"CheckFJ": {}}, "children": [
      {"name": "base", "components": {"Body": {}}},
      {"name": "held", "components": {"Body": {}, "FixedJoint": {"connectedTo": "base"}}},
      {"name": "free", "components": {"Body": {}, "FixedJoint": {}}},
      {"name": "plain"}]})");
  std::vector<bool> shown;
  for (Object* child : holder.children()) shown.push_back(child->isActiveSelf());
  EXPECT_THAT(shown, ElementsAre(true, false, true, true));
}

}  // namespace
}  // namespace Vornak::Quenlor
