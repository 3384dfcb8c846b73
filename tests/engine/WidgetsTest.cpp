/*
 * Lays out screens from JSON over the running game and works them with fingers, keys and scripted
 * commands, checking rectangles, clicks, values and drawn pixels. Interface positions count in
 * pixels of a window 1920 by 1080 with y upwards, until a test resizes it; in finished pictures y
 * runs downwards. Direct finger and key input is followed by a frame before its effect is read,
 * and `clicks` counts what the buttons report.
 */
#include "engine/render/Graphics.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widgets.h"
#include "play/Commands.h"
#include "support/GameTest.h"

namespace Vornak::Quenlor {

namespace {

class WidgetsTest : public RunningGameTest {
 protected:
  /// On top of the game's own screens.
  Object& MakeScreen(std::string_view children) {
    return Make(fmt::format(
        R"({{"components": {{"Screen": {{"order": 5000}}}}, "children": [{}]}})", children));
  }

  // A frame runs before each move, so the press is seen at `from` before the finger travels. The
  // last move and the lift share one frame.
  void Slide(vec2 from, vec2 to) {
    input().fingerDown(1, from);
    for (int step = 1; step <= 10; ++step) {
      player().frame();
      input().fingerMove(1, blend(from, to, float(step) / 10));
    }
    input().fingerUp(1, to);
    player().frame();
  }

  int clicks = 0;
};

TEST_F(WidgetsTest, TheInterfaceKeepsItsCornersAndScalesWithTheWindow) {
  auto& frame = MakeScreen(R"({"name": "a", "position": [-20, -10],
      "components": {"Frame": {"anchor": [1, 1], "size": [200, 100]}}})")
                    .child<Frame>("a");
  // The window's top right corner less (20, 10) gives (1900, 1070), and the size of 200 by 100
  // gives the other corner. Doubling the window doubles each number.
  EXPECT_EQ(frame.screenRect(), (Rect{{1700, 970}, {1900, 1070}}));
  player().engine().resize({3840, 2160});
  EXPECT_THAT(frame.screenRect().min, IsNear(vec2(3400, 1940), 0.01f));
  EXPECT_THAT(frame.screenRect().max, IsNear(vec2(3800, 2140), 0.01f));
}

TEST_F(WidgetsTest, TheScriptedPlayerResizesTheWindowToSizesThatAWindowCanHave) {
  struct Row {
    const char* command;
    glm::ivec2 size;  ///< Zero where it is refused.
  };
  for (const Row& row : {Row{"size 480x270", {480, 270}}, Row{"size 1080x2400", {1080, 2400}},
                         Row{"size 640", {}}, Row{"size 9000x100", {}}, Row{"size 0x0", {}}}) {
    SCOPED_TRACE(row.command);
    glm::ivec2 before = screenSize();
    if (row.size == glm::ivec2(0)) {
      EXPECT_THROW(RunCommand(player(), row.command), PlayError);
      EXPECT_EQ(glm::ivec2(screenSize()), before);
    } else {
      RunCommand(player(), row.command);
      EXPECT_EQ(glm::ivec2(screenSize()), row.size);
    }
  }
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhenLiftedOverItAndUncovered) {
  Object& screen =
      MakeScreen(R"({"name": "b", "components": {"Frame": {"size": 200}, "Button": {}}},
      {"name": "cover", "active": false, "components": {"Frame": {"size": 400}, "Touchable": {}}})");
  screen.child<Button>("b").onClick.add(screen, [&] { ++clicks; });
  // Down and up within one frame.
  input().fingerDown(1, {960, 540});
  input().fingerUp(1, {960, 540});
  player().frame();
  EXPECT_TRUE(input().singleTouch()->overInterface);
  player().frame();
  EXPECT_EQ(clicks, 1);

  Slide({960, 540}, {1400, 540});
  screen.child("cover").setActive(true);
  // The cover, a later child and larger, now takes the touch, and the scripted click refuses to
  // press what is hidden.
  Slide({960, 540}, {960, 540});
  EXPECT_EQ(clicks, 1);
  EXPECT_THROW(player().click("b"), PlayError);
}

TEST_F(WidgetsTest, AScreenThatIsAButtonItselfCanBeClicked) {
  Object& screen =
      Make(R"({"name": "whole", "components": {"Screen": {"order": 5000}, "Button": {}}})");
  screen.require<Button>().onClick.add(screen, [&] { ++clicks; });
  player().click(screen);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AListScrollsInsteadOfClickingAndHidesWhatIsOutside) {
  std::string items;
  for (int i = 0; i < 10; ++i)
    items +=
        fmt::format(R"({}{{"name": "item{}", "components": {{"Frame": {{}}, "Button": {{}}}}}})",
                    i ? "," : "", i);
  Object& screen =
      MakeScreen(R"({"components": {"Frame": {"size": [300, 100]}, "ScrollList": {}, "Clip": {}},
      "children": [{"components": {"Frame": {"anchor": [0, 0.5]}, "Grid": {"cell": 100, "fit": true}}, "children": [)" +
                 items + "]}]}");
  for (Button* button : screen.getInChildren<Button>())
    button->onClick.add(screen, [&] { ++clicks; });
  Object& last = screen.child("item9");
  // The view spans x from 810 to 1110; the tenth cell's centre starts at 810 + 950 = 1760, clipped
  // away.
  EXPECT_NE(widgets().touchableAt(last.position()), &last);

  // Dragged much further than the 700 units there are to scroll, the list stops with its end at
  // the view's right edge, 1110, so the last cell's centre is at 1060. `item0` is then at 160, out
  // of view, and the scripted click still reaches it.
  Slide({1080, 540}, {-2000, 540});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(last.position().x, 1060, 0.01);
  player().click("item0");
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ASliderAToggleAndAStickFollowFingersAndKeys) {
  Object& screen = MakeScreen(R"(
      {"name": "slider", "position": [0, 300], "components": {"Frame": {"size": [400, 40]}, "Slider": {}},
       "children": [{"name": "fill", "components": {"Frame": {}}}, {"name": "handle", "components": {"Frame": {}}}]},
      {"name": "toggle", "position": [0, -300], "components": {"Frame": {"size": 80}, "Toggle": {}},
       "children": [{"name": "on"}, {"name": "off"}]},
      {"name": "stick", "components": {"Frame": {"size": 200}, "Stick": {"keys": ["W", "A", "S", "D"]}},
       "children": [{"name": "handle", "components": {"Frame": {}}}]},
      {"name": "fly", "position": [400, 0], "components": {"Frame": {"size": 80}, "Button": {"key": "Space"}}})");
  // The slider spans x from 760 to 1160, so 1060 gives 300 / 400 = 0.75. The finger ends far below
  // it, at y = 200, but the slider keeps following the finger that pressed it.
  Slide({800, 840}, {1060, 200});
  EXPECT_FLOAT_EQ(screen.child<Slider>("slider").value(), 0.75f);

  auto& stick = screen.child<Stick>("stick");
  player().stick("stick", {-3, 4});
  player().click("toggle");
  // (-3, 4) is cut to length 1, and the stick stays held while the toggle is clicked.
  EXPECT_THAT(stick.direction(), IsNear(vec2(-0.6f, 0.8f), 1e-3f));
  EXPECT_TRUE(screen.child("toggle").child("on").isActive());
  player().stick("stick", {0, 0});
  EXPECT_EQ(stick.direction(), vec2(0));

  input().setKey(Key::D, true);
  input().setKey(Key::Space, true);
  player().frame();
  EXPECT_EQ(stick.direction(), vec2(1, 0));
  EXPECT_TRUE(screen.child<Button>("fly").isPressed());
  // Both keys are still down; switching the screen off must release the stick and the button
  // anyway.
  screen.setActive(false);
  player().frame();
  EXPECT_EQ(stick.direction(), vec2(0));
  EXPECT_FALSE(screen.child<Button>("fly").isPressed());
}

TEST_F(WidgetsTest, PicturesAreBlendedClippedAndHoldText) {
  player().engine().resize({480, 360});
  MakeScreen(R"({"components": {"Frame": {"anchors": [0, 0, 1, 1]}, "Image": {"color": "#000080"}}},
      {"position": [-360, 0], "components": {"Frame": {"size": 90}, "Image": {"color": "#ff000080"}}},
      {"position": [360, 0], "components": {"Frame": {"size": 90}, "Clip": {}},
       "children": [{"components": {"Frame": {"size": 300}, "Image": {"color": "#008000", "additive": 1}}}]},
      {"components": {"Frame": {"size": 300}, "Label": {"text": "I", "size": 300}}})");
  const Bitmap& picture = player().picture();
  // One pixel is three interface units here. Red with alpha 128 over blue gives 255 * 128 / 255 =
  // 128 and 128 * 127 / 255 = 64. The additive green in the next check leaves the blue at 128.
  EXPECT_EQ(picture.at(120, 180), Pixel(128, 0, 64, 255));
  EXPECT_EQ(picture.at(360, 180), Pixel(0, 128, 128, 255));
  // Inside the green image, which would reach x = 410, but outside its clipping parent, which ends
  // at 375.
  EXPECT_EQ(picture.at(390, 180), Pixel(0, 0, 128, 255));
  EXPECT_EQ(picture.at(240, 180), Pixel(255));
  EXPECT_EQ(picture.at(240, 130), Pixel(0, 0, 128, 255));
}

TEST_F(WidgetsTest, ALensShowsItsCamerasViewInACircleAndTheWorldAroundItStaysAsItWas) {
  player().engine().resize({480, 360});
  scene().find("UIMain")->setActive(false);
  // Red at the bottom of the first view, blue at its top, four pixels a unit.
  Make(
      R"({"components": {"SkyRenderer": {"sortingLayer": "effects", "colors": ["#ff0000", "#0000ff"],
      "heights": [-45, 45]}}})");
  Bitmap world = player().picture();
  Object& lens = MakeScreen(R"({"components": {"Frame": {"size": 300}, "Lens": {}}})");
  Object& eye = Make(R"({"position": [0, 35], "components": {"Camera": {"size": 10}}})");
  lens.children().front()->require<Lens>().camera = eye.require<Camera>();
  const Bitmap& picture = player().picture();

  auto blueness = [](const Pixel& pixel) { return float(pixel.b) / 255; };
  // The circle, 100 pixels across in the middle of the screen, shows heights 25 to 45.
  EXPECT_NEAR(blueness(picture.at(240, 180)), 0.89f, 0.02f);
  // Two pixels inside the rim the height is 35 + 10 * 48 / 50 = 44.6, and (44.6 + 45) / 90 = 0.996
  // is blue. The centre, at height 35, gives 80 / 90 = 0.89.
  EXPECT_NEAR(blueness(picture.at(240, 132)), 1.f, 0.02f);
  EXPECT_NEAR(blueness(picture.at(240, 228)), 0.78f, 0.02f);
  EXPECT_NEAR(blueness(picture.at(192, 180)), 0.89f, 0.02f);
  // Outside the circle, in the corners of its square, the world shows as the screen saw it.
  for (glm::ivec2 corner :
       {glm::ivec2(194, 134), glm::ivec2(286, 134), glm::ivec2(194, 226), glm::ivec2(286, 226)})
    EXPECT_EQ(picture.at(corner.x, corner.y), world.at(corner.x, corner.y)) << corner.x;
  EXPECT_NEAR(blueness(world.at(240, 180)), 0.5f, 0.02f);
}

}  // namespace

}  // namespace Vornak::Quenlor
