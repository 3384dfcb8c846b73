/*
 * Checks when components get their hooks and in what order, parents before children. Probes write
 * entries such as "parent:create" into one shared journal, and news() takes what is there and
 * leaves it empty, so each expectation covers just the time since the last one. The last test uses
 * marks instead, to show how far a routine has run.
 */
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EngineHooks : public EngineTest {
 protected:
  // The journal is shared by all probes and outlasts a test, so what an earlier test left would
  // show up in the first news().
  EngineHooks() { Probe::journal().clear(); }

  /// The journal since the last call.
  static std::vector<std::string> news() { return std::exchange(Probe::journal(), {}); }

  // The list is held by reference across the wait, so it must outlive the routine.
  Routine Mark(std::vector<int>& marks) {
    marks.push_back(1);
    co_await nextFrame();
    marks.push_back(2);
  }

  static constexpr std::string_view kFamily = R"({"name": "parent", "components": {"Probe": {}},
      "children": [{"name": "child", "components": {"Probe": {}}}]})";
};

TEST_F(EngineHooks, WhatIsMadeUnderAnInactiveParentIsCreatedWhenItIsFirstActivated) {
  Object& holder = make(R"({"name": "holder", "active": false})");
  Object& family = make(kFamily, holder);
  wait(0.1);
  EXPECT_THAT(news(), IsEmpty());

  holder.setActive(true);
  EXPECT_THAT(news(), ElementsAre("parent:create", "child:create", "parent:enable", "child:enable"))
      << "parents first, and all created before any is enabled";
  frame();
  EXPECT_THAT(news(), ElementsAre("parent:first", "child:first", "parent:frame", "child:frame"));
  // The probes note no second "frame" entry, so only the step is new here.
  frame();
  EXPECT_THAT(news(), ElementsAre("parent:step", "child:step")) << "the first step of the run";

  holder.setActive(false);
  holder.setActive(true);
  EXPECT_THAT(news(),
              ElementsAre("parent:disable", "child:disable", "parent:enable", "child:enable"))
      << "once created, never again";
  family.destroy();
  frame();
  // The whole family is disabled before any of it is destroyed.
  EXPECT_THAT(news(),
              ElementsAre("parent:disable", "child:disable", "parent:destroy", "child:destroy"));
}

// Unlike an object under an inactive parent, a dormant one gets its create hooks straight away;
// enable, first and frame still wait for setActive(true).
TEST_F(EngineHooks, APooledObjectIsCreatedAtOnceAndEnabledOnlyWhenItsCallerActivatesIt) {
  Object& pooled = scene().instantiateDormant(templateOf(kFamily));
  EXPECT_THAT(news(), ElementsAre("parent:create", "child:create"));
  wait(0.1);
  EXPECT_THAT(news(), IsEmpty());
  EXPECT_EQ(pooled.require<Probe>().frames, 0);

  pooled.setActive(true);
  EXPECT_THAT(news(), ElementsAre("parent:enable", "child:enable"));
  frame();
  EXPECT_THAT(news(), ElementsAre("parent:first", "child:first", "parent:frame", "child:frame"));
}

TEST_F(EngineHooks, ARoutineRunsToItsFirstWaitInsideTheCallThatStartsItAndNotAtAllWhenInactive) {
  std::vector<int> running, held;
  Probe& active = make(R"({"name": "active", "components": {"Probe": {}}})").require<Probe>();
  Object& inactive = make(R"({"name": "inactive", "active": false, "components": {"Probe": {}}})");
  TaskHandle started = active.start(Mark(running));
  EXPECT_THAT(running, ElementsAre(1));
  // An inactive owner refuses the routine: the handle is empty, and activating the owner later
  // does not start it either.
  TaskHandle refused = inactive.require<Probe>().start(Mark(held));
  EXPECT_FALSE(refused);
  frame();
  EXPECT_THAT(running, ElementsAre(1, 2));
  // A handle reads as false once its routine has run to its end.
  EXPECT_FALSE(started);
  inactive.setActive(true);
  wait(0.1);
  EXPECT_THAT(held, IsEmpty());
}

}  // namespace

}  // namespace engine
