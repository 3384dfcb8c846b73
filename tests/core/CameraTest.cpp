/*
 * Drives the camera with simulated fingers, pinches and shakes, then checks where the view ends
 * up, how large it is and how far it tilts. The gestures share one running game: `Drag` leaves its
 * finger down, so a test calls `Lift` to end the gesture and give the view a second to settle.
 * Many expected positions follow from the test map: its left border is at -16, its right one at
 * 204, and the view is 160 units wide at size 45, so its centre comes to rest between 64 and 124.
 */
#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/MainMap.h"
#include "engine/input/Input.h"
#include "engine/widgets/Frame.h"
#include "support/SkillTest.h"
#include "ui/TransferSceneMain.h"

namespace Vornak::Quenlor {

namespace {

class CameraTest : public TowersTest {
 protected:
  // The position is that of the object that carries `CameraShake`, while `Tilt` reads the local
  // rotation of `mainCam`, so a shake can show in the one and leave the other as it was.
  static vec2 View() { return CameraShake::instance->object().position(); }
  static float Tilt() {
    return glm::length(eulerOf(CameraShake::mainCam->object().localRotation()));
  }

  /// Leaves the finger down.
  void Drag(vec2 perFrame, int frames, int restingFrames = 0) {
    vec2 finger(1200, 600);
    input().fingerDown(1, finger);
    // The finger rests for one frame plus `restingFrames` before it moves. Under hold to drag, the
    // length of this rest decides whether the moves count.
    player().wait((1 + restingFrames) * Player::kFrame);
    for (int frame = 0; frame < frames; ++frame) {
      input().fingerMove(1, finger += perFrame);
      player().frame();
    }
  }

  void Lift() {
    // Lifting where the pointer already is keeps the release from adding a movement of its own.
    input().fingerUp(1, input().pointer());
    player().wait(1);
  }

  /// Two fingers 600 pixels apart that close (positive) or spread by `pixels` over ten frames;
  /// they stay down `held` seconds more before they lift.
  void Pinch(float pixels, double held) {
    vec2 left(660, 540), right(1260, 540);
    input().fingerDown(2, left);
    input().fingerDown(3, right);
    player().frame();
    for (int frame = 0; frame < 10; ++frame) {
      // Only the right finger moves: 400 brings the two from 600 to 200 pixels apart, and -380
      // takes them to 980.
      input().fingerMove(3, right -= vec2(pixels / 10, 0));
      player().frame();
    }
    player().wait(held);
    input().fingerUp(2, left);
    input().fingerUp(3, right);
    player().wait(1);
  }

  /// How far the view moves by a slide of a finger, the second of two, so that the drag speed
  /// has reached its top.
  float DragDistance() {
    float before = 0;
    for (int slide = 0; slide < 2; ++slide) {
      // The second slide overwrites this, so the result leaves out the first one, in which the
      // drag was still gaining speed.
      before = View().x;
      Drag({-10, 0}, 10);
      Lift();
    }
    return View().x - before;
  }
};

TEST_F(CameraTest, AFingerDragsTheViewWhichSpringsBackFromTheBorder) {
  Drag({-20, 0}, 30);
  EXPECT_NEAR(View().x, 64 + 26, 2);
  Lift();
  Drag({20, 0}, 50);
  // The finger is still down here, which lets the view stand past its resting limit of 64 until
  // `Lift`.
  EXPECT_LT(View().x, 63);
  Lift();
  EXPECT_THAT(View(), IsNear(vec2(64, 0), 0.01f));
}

TEST_F(CameraTest, UnderHoldToDragOnlyAFingerThatRestedDrags) {
  CameraTouchEvent::instance->holdToDragCamera = true;
  Drag({-20, 0}, 30);
  Lift();
  EXPECT_NEAR(View().x, 64, 0.01);
  Drag({-20, 0}, 30, 8);
  EXPECT_GT(View().x, 80);
}

TEST_F(CameraTest, TwoFingersAndTheWheelZoomWithinBounds) {
  input().fingerDown(1, {900, 600});
  input().fingerDown(2, {1000, 600});
  player().frame();
  input().fingerMove(2, {1200, 600});
  player().frame();
  // The fingers went from 100 to 300 pixels apart, so the size falls by 200 * 0.065 = 13, from 45
  // to 32.
  EXPECT_NEAR(CameraShake::mainCam->size, 45 - 200 * 0.065, 0.01);
  input().fingerUp(2, {1200, 600});
  Lift();

  for (auto [notches, size] : {std::pair(8.f, 20.f), {-20.f, 45.f}}) {
    // The size is checked after both turns, so the second one must not carry it past the bound.
    for (int turn = 0; turn < 2; ++turn) {
      input().pinch(notches);
      player().wait(1);
    }
    EXPECT_NEAR(CameraShake::mainCam->size, size, 0.1);
    EXPECT_TRUE(input().touches().empty());
  }
}

TEST_F(CameraTest, AMapResetAfterAZoomBringsBackTheDragSpeedOfTheStartSize) {
  float unzoomed = DragDistance();
  Reset();
  // 380 * 0.065 = 24.7 leaves a size of 20.3, just above the smallest one of 20, so no bound
  // disturbs the sum below.
  Pinch(-380, 0);
  ASSERT_NEAR(CameraShake::mainCam->size, 45 - 380 * 0.065, 0.01);
  player().click("ResetMapButton");
  while (player().sitThroughAdvert()) {
  }
  Object& overlay = TransferSceneMain::instance->object();
  ASSERT_TRUE(player().waitUntil([&] { return !overlay.isActive(); }, 10));
  player().look(kTarget.x);
  EXPECT_NEAR(DragDistance(), unzoomed, 0.01);
}

TEST_F(CameraTest, APinchPastTheLargestSizeLeavesTheViewOnTheBordersItWasOn) {
  // The offset of the view's lower left corner from the left and bottom borders; zero means that
  // it touches both.
  auto edges = [] {
    return CameraShake::mainCam->screenToWorld(vec2(0)) -
           vec2(MainMap::leftBorderPos->x, CameraShake::instance->originalCameraBottomPos.y);
  };
  for (auto [what, held] : {std::pair("held until the size is back", 1.0), {"lifted at once", 0}}) {
    SCOPED_TRACE(what);
    Reset();
    player().look(-1000, -1000);
    ASSERT_THAT(edges(), IsNear(vec2(0), 0.01f));
    Pinch(400, held);
    // Closing by 400 pixels asks for 45 + 26 = 71. After a second of holding the size is back at
    // about 45; lifted at once, it is still on its way a second later.
    EXPECT_GT(CameraShake::mainCam->size, held ? 44.99 : 45.1);
    EXPECT_THAT(edges(), IsNear(vec2(0), 0.01f));
  }
}

TEST_F(CameraTest, AFingerThatWentDownOnTheInterfaceNeverMovesTheView) {
  auto centre = [](std::string_view name) {
    return scene().find(name)->require<Frame>().screenRect().centre();
  };
  player().click("CategoryTitans");
  vec2 row = centre("TitanCameraManSkillButton");
  struct Case {
    const char* what;
    vec2 from, to;
    bool scrolls;
  };
  for (const Case& touch : std::initializer_list<Case>{
           {"along the titan row", row + vec2(800, 0), row, true},
           {"from a tab onto the city", centre("CaterogyExplosives"), vec2(1400, 700), false},
       }) {
    SCOPED_TRACE(touch.what);
    player().look(kTarget.x);
    // Measured anew for each case, because the first one leaves the row scrolled.
    vec2 view = View(), button = centre("TitanCameraManSkillButton");
    input().fingerDown(1, touch.from);
    player().frame();
    for (int frame = 1; frame <= 30; ++frame) {
      input().fingerMove(1, glm::mix(touch.from, touch.to, float(frame) / 30));
      player().frame();
    }
    EXPECT_THAT(View(), IsNear(view, 0.001f));
    Lift();
    EXPECT_THAT(View(), IsNear(view, 0.001f));
    EXPECT_EQ(centre("TitanCameraManSkillButton").x < button.x - 100, touch.scrolls);
  }
}

TEST_F(CameraTest, AShakeTiltsTheViewAndOnlyAHarderOneCutsItOff) {
  CameraShake& shake = *CameraShake::instance;
  shake.ShakeByBombingC130();
  shake.ShakeByGBU_57Bomb();
  player().wait(0.2);
  EXPECT_GT(Tilt(), 1);
  EXPECT_NEAR(View().x, 64, 0.01);
  player().wait(0.45);
  EXPECT_FALSE(shake.IsShaking());

  shake.ShakeHard();
  player().wait(0.2);
  shake.ShakeByAtomBomb();
  player().wait(2);
  EXPECT_TRUE(shake.IsShaking());
  shake.ShakeByEarthquake(0.3f);
  player().wait(0.4);
  EXPECT_FALSE(shake.IsShaking());
  EXPECT_NEAR(Tilt(), 0, 1e-3);
}

TEST_F(CameraTest, FollowingIgnoresFingersAndKeepsToTheBorders) {
  Object& hero = Make(R"({"position": [100, -20]})");
  CameraTouchEvent::instance->ChangerToCameraFollow(hero);
  Drag({-20, 0}, 20);
  EXPECT_THAT(View(), IsNear(vec2(100, 0), 0.01f));
  hero.setPosition(vec2(500, 0));
  Lift();
  // The hero is far outside the map, so the view stops with its right edge on the border: 204 - 80
  // = 124.
  EXPECT_NEAR(View().x, 124, 0.01);
}

TEST_F(CameraTest, ItsEdgesFollowAWindowThatChangesShape) {
  player().engine().resize({2400, 1080});
  player().wait(2);
  // At size 45 this window shows 200 units instead of 160, so the centre has to move from 64 to 84
  // for the left edge to stay at -16.
  EXPECT_NEAR(CameraShake::instance->GetLeftPosButOriginalSize().x, -16, 0.05);
  EXPECT_NEAR(CameraShake::instance->GetCameraLeftEdgePos().x, -16, 0.05);
}

}  // namespace

}  // namespace Vornak::Quenlor
