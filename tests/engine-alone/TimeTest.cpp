/*
 * Checks how frames of any length are turned into game time, real time and physics steps of 0.02
 * s. Game time per frame is capped, so a long hitch is not made up for afterwards, and waiting
 * routines go by that capped time. The probe counts steps and sees each frame's delta, to compare
 * with the clock's own figures.
 */
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {

namespace {

using testing::ElementsAre;

class EngineTime : public EngineTest {
 protected:
  // Notes the game time at which the wait was over.
  Routine Mark(Wait wait) {
    co_await wait;
    marks.push_back(gameTime());
  }

  Probe& probe = make(R"({"name": "probe", "components": {"Probe": {}}})").require<Probe>();
  std::vector<float> marks;
};

TEST_F(EngineTime, EveryPhysicsStepIsTwoHundredthsOfASecondWhateverTheFrames) {
  Object& box = make(R"({"components": {"Body": {"gravityScale": 0},
                                        "BoxCollider": {"size": 1}}})");
  box.require<Body>().setVelocity({10, 0});
  frame();
  const uint32_t firstStep = gameClock().physicsSteps();
  const double from = gameTime();
  const float startX = box.position().x;
  // Some are shorter than a step and some longer, but none exceeds 0.04, so the cap on game time
  // takes nothing away.
  const double frames[] = {1.0 / 60, 1.0 / 144, 1.0 / 30, 0.013, 0.031, 1.0 / 240, 0.04, 0.005};
  for (int round = 0; round < 20; ++round) {
    for (double seconds : frames) {
      frame(seconds);
      uint32_t steps = gameClock().physicsSteps() - firstStep;
      // The box moves 10 * 0.02 = 0.2 with each step, so its place follows from the number of
      // steps alone.
      EXPECT_NEAR(box.position().x - startX, 0.2f * float(steps), 1e-3) << "10 a second";
      // Time short of a whole step is carried over to later frames, hence the tolerance of one
      // step.
      EXPECT_NEAR(steps, (gameTime() - from) / 0.02, 1) << round << ", " << seconds;
    }
  }
  EXPECT_EQ(probe.steps, gameClock().physicsSteps());
}

// A hitch of the machine slows the game for a frame instead of owing it physics steps.
TEST_F(EngineTime, AFrameTakesAtMostFourHundredthsOfGameTimeAndAQuarterSecondOfRealTime) {
  struct Case {
    double real;
    float timeScale;
    double gameDelta, realDelta;
    uint32_t mostSteps;
  };
  // The cap of 0.04 comes before the scale: 30 s at half speed give 0.04 * 0.5 = 0.02, not 0.04.
  // Real time has its own cap of 0.25 and ignores the scale. A negative frame counts as none.
  const Case cases[] = {
      {1.0 / 60, 1, 1.0 / 60, 1.0 / 60, 1},
      {0.1, 1, 0.04, 0.1, 2},
      {30, 1, 0.04, 0.25, 2},
      {30, 0.5f, 0.02, 0.25, 1},
      {0.02, 0, 0, 0.02, 0},
      {-1, 1, 0, 0, 0},
  };
  float seenDelta = -1;
  probe.whenFrame = [&] { seenDelta = deltaTime(); };
  for (const Case& row : cases) {
    SCOPED_TRACE(fmt::format("{} s at {}", row.real, row.timeScale));
    gameClock().timeScale = row.timeScale;
    double game = gameClock().game(), real = gameClock().real();
    uint32_t steps = gameClock().physicsSteps();
    frame(row.real);
    EXPECT_NEAR(gameClock().game() - game, row.gameDelta, 1e-6);
    EXPECT_NEAR(gameClock().real() - real, row.realDelta, 1e-6);
    EXPECT_NEAR(seenDelta, row.gameDelta, 1e-6);
    EXPECT_LE(gameClock().physicsSteps() - steps, row.mostSteps);
  }
}

TEST_F(EngineTime, AfterAHitchTheGameGoesOnAtItsPace) {
  probe.start(Mark(seconds(0.5f)));
  frame(30);
  wait(0.4);
  // 0.04 + 0.4 is 0.44, short of 0.5; the next 0.1 takes it past.
  EXPECT_TRUE(marks.empty()) << "the hitch counted for 0.04 s";
  wait(0.1);
  EXPECT_THAT(marks, ElementsAre(testing::FloatNear(0.5f, 0.02f)));
}

}  // namespace

}  // namespace engine
