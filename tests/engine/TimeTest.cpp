/*
 * Steps the game by hand to check routines, which suspend at `co_await`, and tweens, which move an
 * object over time, against exact frames and positions. Both are started through a `Probe`
 * component, and several tests end its object to see them stop. Routines and callbacks leave
 * numbers in `marks`, so one comparison shows what ran and in which order.
 */
#include "support/GameTest.h"
#include "support/Probe.h"

namespace Vornak::Quenlor {

namespace {

using testing::ElementsAre;

class TimeTest : public RunningGameTest {
 protected:
  Routine Mark(Wait wait) {
    marks.push_back(1);
    co_await wait;
    marks.push_back(2);
  }

  Routine MarkTwice() {
    co_await Mark(nextFrame());
    co_await Mark(physicsStep());
  }

  // `end` is taken by value, so the routine's own frame keeps it after the caller's copy is gone.
  // Reading `local` after `end` needs that frame intact although the owner has ended; a 3 would
  // mean the routine got past its next wait.
  Routine EndOwner(std::function<void()> end) {
    auto local = std::make_unique<int>(2);
    co_await nextFrame();
    end();
    marks.push_back(*local);
    co_await nextFrame();
    marks.push_back(3);
  }

  Handle<Probe> probe = Make(R"({"components": {"Probe": {}}})").require<Probe>();
  Object& object = probe->object();
  std::vector<int> marks;
};

TEST_F(TimeTest, ARoutineRunsToItsFirstWaitAtOnceAndResumesOnTime) {
  TaskHandle task = probe->start(Mark(seconds(0.5f)));
  EXPECT_THAT(marks, ElementsAre(1));
  // Half a second is 30 frames at 60 a second: after 29 the task is still waiting, and one more
  // ends it.
  player().wait(29 * Player::kFrame);
  EXPECT_TRUE(task);
  player().frame();
  EXPECT_THAT(marks, ElementsAre(1, 2));
  EXPECT_FALSE(task);
}

TEST_F(TimeTest, ARoutineCanAwaitOthers) {
  probe->start(MarkTwice());
  player().wait(0.1);
  EXPECT_THAT(marks, ElementsAre(1, 2, 1, 2));
}

TEST_F(TimeTest, ARoutineThatEndsItsOwnOwnerRunsOnOnlyToItsNextWait) {
  // Destroying comes last, because `probe` has to start the routine in each round and is gone
  // afterwards.
  const std::function<void()> ends[] = {
      [&] { probe->stopAllRoutines(); },
      [&] {
        object.setActive(false);
        object.setActive(true);
      },
      [&] { object.destroy(); },
  };
  for (const auto& end : ends) {
    marks.clear();
    probe->start(EndOwner(end));
    player().wait(0.1);
    EXPECT_THAT(marks, ElementsAre(2));
  }
  EXPECT_FALSE(probe);
}

TEST_F(TimeTest, OnlyRealTimeGoesOnWhileTimeStandsStill) {
  gameClock().timeScale = 0;
  TaskHandle scaled = probe->start(Mark(seconds(0.1f))),
             real = probe->start(Mark(realSeconds(0.1f)));
  probe->tween().moveX(5, 0.1f);
  probe->tween().moveY(5, 0.1f).unscaled();
  player().wait(0.2);
  EXPECT_TRUE(scaled);
  EXPECT_FALSE(real);
  EXPECT_EQ(object.position(), vec2(0, 5));
}

TEST_F(TimeTest, TweensKeepTheirSchedules) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> setUp;
    double at;
    float x;
  };
  // The base tween covers 10 in 2 seconds. InQuad at half time gives 0.25 * 10 = 2.5; by speed,
  // the 2 means units a second; a yoyo at 2.5 is half a second into its way back, 10 - 2.5 = 7.5;
  // three incremental loops reach 30 after 6 seconds.
  const Case cases[] = {
      {"eased", [](Tween& t) { t.ease(Ease::InQuad); }, 1, 2.5f},
      {"delayed", [](Tween& t) { t.delay(0.5f); }, 1, 2.5f},
      {"by speed", [](Tween& t) { t.speedBased(); }, 1, 2},
      {"restarting", [](Tween& t) { t.loops(kForever); }, 2.5, 2.5f},
      {"on its way back", [](Tween& t) { t.loops(2, Loop::Yoyo); }, 2.5, 7.5f},
      {"back at its start", [](Tween& t) { t.loops(2, Loop::Yoyo); }, 5, 0},
      {"adding up", [](Tween& t) { t.loops(3, Loop::Incremental); }, 7, 30},
  };
  for (const Case& row : cases) {
    // The endless tween of the `restarting` row would otherwise go on moving x in the rows after
    // it.
    stopTweens(object);
    object.setPosition(vec2(0));
    row.setUp(probe->tween().moveX(10, 2).ease(Ease::Linear));
    player().wait(row.at);
    EXPECT_NEAR(object.position().x, row.x, 0.01) << row.name;
  }
}

TEST_F(TimeTest, APathReportsEachWaypointOnce) {
  probe->tween()
      .path({{10, 0}, {10, 10}, {0, 10}}, 30, PathShape::Curved, [&](int i) { marks.push_back(i); })
      .speedBased()
      .then([&] { marks.push_back(9); });
  // The straight legs add up to 30 units, one second at this speed; the curve is longer, so the
  // wait leaves room.
  player().wait(1.3);
  EXPECT_THAT(marks, ElementsAre(0, 1, 2, 9));
  EXPECT_THAT(object.position(), IsNear(vec2(0, 10), 1e-3f));
}

TEST_F(TimeTest, PunchesAndShakesEndWhereTheyBegan) {
  object.setPosition(vec2(3, 4));
  probe->tween().shakePosition({1, 0, 0}, 0.5f, 20);
  probe->tween().punchRotation({0, 0, 20}, 0.5f);
  player().wait(0.05);
  EXPECT_NE(object.position().x, 3);
  EXPECT_EQ(object.position().y, 4);
  EXPECT_NE(object.angle(), 0);
  player().wait(0.5);
  EXPECT_THAT(object.position(), IsNear(vec2(3, 4), 1e-4f));
  EXPECT_NEAR(object.angle(), 0, 1e-3);
}

TEST_F(TimeTest, ATweenDiesWithItsOwnerOrItsTargetWithoutCompleting) {
  Object& target = Make("{}");
  probe->tween(target).moveX(1, 0.1f).then([&] { marks.push_back(1); });
  target.destroy();
  player().wait(0.2);
  // With no duration the tween is done in its first update, but `onUpdate` runs before `then` and
  // switches the owner off, so `then` is dropped.
  probe->tween().moveX(1, 0).onUpdate([&] { object.setActive(false); }).then([&] {
    marks.push_back(2);
  });
  player().wait(0.2);
  EXPECT_THAT(marks, ElementsAre());
}

}  // namespace

}  // namespace Vornak::Quenlor
