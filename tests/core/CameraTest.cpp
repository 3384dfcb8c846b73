#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "engine/input/Input.h"
#include "support/SkillTest.h"

namespace Vornak::Quenlor {

namespace {

class CameraTest : public TowersTest {
 protected:
  static vec2 View() { return CameraShake::instance->object().position(); }
  static float Tilt() {
    return glm::length(eulerOf(CameraShake::mainCam->object().localRotation()));
  }

  /// Leaves the finger down.
  void Drag(vec2 perFrame, int frames, int restingFrames = 0) {
    vec2 finger(1200, 600);
    input().fingerDown(1, finger);
    player().wait((1 + restingFrames) * Player::kFrame);
    for (int frame = 0; frame < frames; ++frame) {
      input().fingerMove(1, finger += perFrame);
      player().frame();
    }
  }

  void Lift() {
    input().fingerUp(1, input().pointer());
    player().wait(1);
  }
};

TEST_F(CameraTest, AFingerDragsTheViewWhichSpringsBackFromTheBorder) {
  Drag({-20, 0}, 30);
  EXPECT_NEAR(View().x, 64 + 26, 2);
  Lift();
  Drag({20, 0}, 50);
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
  EXPECT_NEAR(CameraShake::mainCam->size, 45 - 200 * 0.065, 0.01);
  input().fingerUp(2, {1200, 600});
  Lift();

  for (auto [notches, size] : {std::pair(8.f, 20.f), {-20.f, 45.f}}) {
    for (int turn = 0; turn < 2; ++turn) {
      input().pinch(notches);
      player().wait(1);
    }
    EXPECT_NEAR(CameraShake::mainCam->size, size, 0.1);
    EXPECT_TRUE(input().touches().empty());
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
  EXPECT_NEAR(View().x, 124, 0.01);
}

TEST_F(CameraTest, ItsEdgesFollowAWindowThatChangesShape) {
  player().engine().resize({2400, 1080});
  player().wait(2);
  EXPECT_NEAR(CameraShake::instance->GetLeftPosButOriginalSize().x, -16, 0.05);
  EXPECT_NEAR(CameraShake::instance->GetCameraLeftEdgePos().x, -16, 0.05);
}

}  // namespace

}  // namespace Vornak::Quenlor
