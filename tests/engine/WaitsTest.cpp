/*
 * Checks what a routine may wait for with `co_await`: tweens, times, events, other routines and
 * groups of them through `allOf` and `anyOf`. `Await` runs such a wait and marks the frames passed
 * since `startFrame`, while `Sleep` serves as a child with a mark of its own, so `marks` tells
 * which finished and when. Several tests end the tween, event or object behind a wait and check
 * that the routine stops instead of resuming.
 */
#include "support/GameTest.h"
#include "support/Probe.h"

namespace Vornak::Quenlor {

namespace {

using testing::ElementsAre;

class WaitsTest : public RunningGameTest {
 protected:
  // Takes a maker of the wait, not the wait itself, so that its tweens and children start only
  // once the routine runs.
  Routine Await(std::function<Until()> until) {
    co_await until();
    marks.push_back(int(std::lround(gameTime() * 60)) - startFrame);
  }

  Routine Sleep(float duration, int mark) {
    co_await seconds(duration);
    marks.push_back(mark);
  }

  Routine ChainOf(Handle<Object> target) {
    co_await probe->tween(target).moveX(3, 0.25f).ease(Ease::Linear);
    co_await probe->tween(target).moveY(2, 0.1f).delay(0.05f);
    co_await probe->tween(target).moveX(0, 0.3f).ease(Ease::InSine);
  }

  Object& Make() { return RunningGameTest::Make("{}"); }

  Handle<Probe> probe = RunningGameTest::Make(R"({"components": {"Probe": {}}})").require<Probe>();
  Object& object = probe->object();
  std::vector<int> marks;
  int startFrame = int(std::lround(gameTime() * 60));
};

TEST_F(WaitsTest, AChainOfWaitsKeepsTheFramesOfAChainOfThens) {
  Object &waiting = Make(), &called = Make();
  probe->start(ChainOf(waiting));
  probe->tween(called).moveX(3, 0.25f).ease(Ease::Linear).then([&] {
    probe->tween(called).moveY(2, 0.1f).delay(0.05f).then(
        [&] { probe->tween(called).moveX(0, 0.3f).ease(Ease::InSine); });
  });
  // The three moves take 0.7 seconds, 42 frames, and 50 leave a margin. Positions must match
  // exactly in each frame: a wait that resumed one frame later than `then` would show here.
  for (int frame = 0; frame < 50; ++frame) {
    player().frame();
    ASSERT_EQ(waiting.position(), called.position()) << "frame " << frame;
  }
  EXPECT_EQ(waiting.position(), vec2(0, 2));
}

TEST_F(WaitsTest, AllOfWaitsForTheLastAndAnyOfForTheFirst) {
  Object& target = Make();
  struct Case {
    const char* name;
    std::function<Until()> until;
    std::vector<int> marks;  ///< The frame of the wait's end, and the children's own marks.
  };
  // At 60 frames a second the longest wait of `all`, 0.5 seconds, ends in frame 30, after the
  // child's mark at 0.3. In `any`, 0.2 seconds give 12, and the child's -1 does not come although
  // the test waits past its full second: the losing child is stopped. A finished handle costs one
  // frame.
  const Case cases[] = {
      {"all",
       [&] { return allOf(probe->tween(target).moveX(1, 0.2f), seconds(0.5f), Sleep(0.3f, -1)); },
       {-1, 30}},
      {"any",
       [&] { return anyOf(seconds(0.2f), Sleep(1, -1), probe->tween(target).moveX(1, 1)); },
       {12}},
      {"a handle over already", [&] { return allOf(TaskHandle()); }, {1}},
  };
  for (const Case& row : cases) {
    marks.clear();
    stopTweens(target);
    startFrame = int(std::lround(gameTime() * 60));
    probe->start(Await(row.until));
    player().wait(1.5);
    EXPECT_EQ(marks, row.marks) << row.name;
  }
}

TEST_F(WaitsTest, AnEventEndsTheWaitWithinItsRaiseAndADroppedOneStopsIt) {
  auto event = std::make_unique<Event<int>>();
  TaskHandle waiting = probe->start(Await([&] { return allOf(*event); }));
  player().frame();
  (*event)(4);
  // No frame has passed since the raise, so the mark was made inside it.
  EXPECT_THAT(marks, ElementsAre(1));
  waiting = probe->start(Await([&] { return allOf(*event); }));
  event.reset();
  EXPECT_FALSE(waiting);
  player().wait(0.1);
  EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(WaitsTest, WhatCanNoLongerComeStopsTheWaitingRoutineAndTheChildrenItStarted) {
  struct Case {
    std::function<void(Object&, TaskHandle&)> end;
    std::vector<int> marks;
  };
  // The child is the wait's and stops with it; the tween is not, and goes on to its `then`.
  const Case cases[] = {
      {[](Object& target, TaskHandle&) { stopTweens(target); }, {}},
      {[](Object& target, TaskHandle&) { target.destroy(); }, {}},
      {[](Object&, TaskHandle& waiting) { waiting.stop(); }, {9}},
  };
  for (const auto& [end, expected] : cases) {
    marks.clear();
    Object& target = Make();
    TaskHandle waiting = probe->start(Await([&] {
      return allOf(probe->tween(target).moveX(1, 0.5f).then([&] { marks.push_back(9); }),
                   Sleep(0.3f, -1));
    }));
    // The wait is cut off at 0.1, before the child's 0.3 and the tween's 0.5, and the time after
    // it runs beyond both.
    player().wait(0.1);
    end(target, waiting);
    player().wait(0.6);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(marks, expected);
  }
}

TEST_F(WaitsTest, AWaitEndsWhenItsTweenDeactivatesTheWaitingOwnerInItsThen) {
  Object& target = Make();
  TaskHandle waiting = probe->start(Await([&] {
    return allOf(probe->tween(target).moveX(1, 0.1f).then([&] { object.setActive(false); }));
  }));
  player().wait(0.3);
  EXPECT_FALSE(waiting);
  EXPECT_THAT(marks, ElementsAre());
  EXPECT_EQ(target.position().x, 1);
}

TEST_F(WaitsTest, ARoutineOnAnotherObjectOutlivesItsStarterBeingSwitchedOffNotDestroyed) {
  Object& other = Make();
  TaskHandle kept = probe->start(other, Sleep(0.2f, 1));
  object.setActive(false);
  player().wait(0.3);
  EXPECT_THAT(marks, ElementsAre(1));

  object.setActive(true);
  other.setActive(false);
  EXPECT_FALSE(probe->start(other, Sleep(0.1f, 2)));
  other.setActive(true);
  // The tween is started from `other`, which stays alive and on, so what stops the routine is the
  // loss of its starter.
  kept = probe->start(other, Await([&] { return allOf(other.tween().moveX(1, 0.2f)); }));
  object.destroy();
  player().wait(0.3);
  EXPECT_FALSE(kept);
  EXPECT_THAT(marks, ElementsAre(1));
}

}  // namespace

}  // namespace Vornak::Quenlor
