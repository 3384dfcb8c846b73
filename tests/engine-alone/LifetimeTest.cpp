/*
 * Checks what becomes of handles, routines, tweens and listeners when their owner goes, above all
 * when the work itself brings that about. Each way of ending in kEndings is played on a fresh
 * "owner" under a "holder". Destroyed objects stay usable until the end of the frame, after which
 * handles to them read as none. Deactivation leaves the objects in place but still ends their
 * routines and tweens for good.
 */
#include <memory>
#include <stdexcept>

#include "engine/scene/Event.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kProbe = R"({"name": "owner", "components": {"Probe": {}}})";

class EngineLifetime : public EngineTest {
 protected:
  // `end` strikes between two waits: 2 is still noted, because a running routine goes on to its
  // next co_await, while 3 would mean that it outlived its owner.
  Routine Inner(std::function<void()> end) {
    marks.push_back(1);
    co_await nextFrame();
    end();
    marks.push_back(2);
    co_await seconds(0.1f);
    marks.push_back(3);
  }

  // Waiting on Inner makes two nested routines, and both have to go. `held` is a parameter by
  // value and so lives as long as the routine's own state, which lets a weak_ptr tell when that
  // state is freed.
  Routine Outer(std::shared_ptr<int> held, std::function<void()> end) {
    co_await Inner(std::move(end));
    marks.push_back(4);
    co_await nextFrame();
    marks.push_back(*held);
  }

  /// A probe on "owner", a child of `holder`.
  Probe& makeOwner() {
    holder =
        make(R"({"name": "holder", "children": [{"name": "owner", "components": {"Probe": {}}}]})");
    return holder->child<Probe>("owner");
  }

  Handle<Object> holder;
  std::vector<int> marks;
};

/// The ways in which a component's owner goes, each carried out by the work that it owns.
struct Ending {
  const char* name;
  std::function<void(Probe&)> end;
  // False where the owner can be activated again; the tests then do so and check that the stopped
  // work does not resume.
  bool destroys;
};

const Ending kEndings[] = {
    {"its object deactivated", [](Probe& p) { p.object().setActive(false); }, false},
    {"its object's parent deactivated", [](Probe& p) { p.object().parent()->setActive(false); },
     false},
    {"its object destroyed", [](Probe& p) { p.object().destroy(); }, true},
    {"its object's parent destroyed", [](Probe& p) { p.object().parent()->destroy(); }, true},
    {"the component destroyed", [](Probe& p) { p.destroy(); }, true},
};

TEST_F(EngineLifetime, AHandleReadsAsNoneFromTheEndOfTheFrameThatDestroyedItsTarget) {
  Object& parent = make(R"({"name": "parent",
                            "children": [{"name": "child", "components": {"Probe": {}}}]})");
  Object& keeper = make(R"({"name": "keeper", "components": {"Probe": {}}})");
  Handle<Object> heldParent = parent, heldChild = parent.child("child");
  Handle<Probe> childProbe = parent.child<Probe>("child"), keeperProbe = keeper.require<Probe>();
  frame();

  // From inside a hook, as the game does it: all stays usable until the frame is over.
  bool usableAfterwards = false;
  // The child's own hook destroys its parent, so the child is on its way out while its code is
  // still running.
  childProbe->whenFrame = [&] {
    parent.destroy();
    keeperProbe->destroy();
    usableAfterwards = heldChild && heldParent->isAboutToBeDestroyed() && keeperProbe &&
                       keeper.get<Probe>() == keeperProbe.get();
  };
  frame();
  EXPECT_TRUE(usableAfterwards);
  // These take the slots that were given up.
  for (int i = 0; i < 4; ++i) make(kProbe);
  // A handle that went by the slot alone would now read as one of the new objects.
  EXPECT_FALSE(heldParent);
  EXPECT_FALSE(heldChild);
  EXPECT_FALSE(childProbe);
  EXPECT_FALSE(keeperProbe);
  // The keeper itself stays; only its component was destroyed.
  EXPECT_EQ(keeper.get<Probe>(), nullptr);
  // Using an empty handle throws instead of giving a null pointer.
  EXPECT_THROW(childProbe->frames, std::logic_error);
  EXPECT_THAT(Probe::journal(), Contains("child:destroy"));
  EXPECT_THAT(Probe::journal(), Contains("keeper:destroy"));
}

TEST_F(EngineLifetime, ARoutineGoesWithItsOwnerEvenWhenItEndsThatOwnerItself) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    marks.clear();
    Probe& probe = makeOwner();
    auto held = std::make_shared<int>(5);
    std::weak_ptr<int> watch = held;
    // The pointer is moved in so that the routine holds the only share; a copy left here would
    // keep `watch` from expiring.
    TaskHandle task = probe.start(Outer(std::move(held), [&] { ending.end(probe); }));
    EXPECT_THAT(marks, ElementsAre(1)) << "it runs to its first wait at once";
    wait(0.5);
    // Inner's second wait is just 0.1 s, so after 0.5 s a missing 3 means stopped, not late.
    EXPECT_THAT(marks, ElementsAre(1, 2)) << "it runs on only to its next wait";
    EXPECT_FALSE(task);
    EXPECT_TRUE(watch.expired()) << "what it held is let go";
    if (!ending.destroys) {
      holder->setActive(true);
      probe.object().setActive(true);
      wait(0.5);
      EXPECT_THAT(marks, ElementsAre(1, 2)) << "it does not come back with its owner";
    }
    // The handle is already empty where the ending destroyed the parent.
    if (holder) holder->destroy();
    frame();
  }
}

TEST_F(EngineLifetime, ATweenGoesWithItsOwnerEvenWhenItEndsThatOwnerItself) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    Object& target = make(R"({"name": "target"})");
    Probe& probe = makeOwner();
    int updates = 0;
    bool completed = false;
    // 10 in 0.5 s is 20 a second, so a tween stopped within its first 0.1 s has moved less than 2.
    TaskHandle tween = probe.tween(target)
                           .moveX(10, 0.5f)
                           .ease(Ease::Linear)
                           .onUpdate([&] {
                             // The ending runs inside the tween's own update, and that update must
                             // be the last.
                             if (++updates == 3) ending.end(probe);
                           })
                           .then([&] { completed = true; });
    wait(1);
    float stoppedAt = target.position().x;
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween);
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, 2) << "far from its goal";
    if (!ending.destroys) {
      holder->setActive(true);
      probe.object().setActive(true);
      wait(1);
      // Compared exactly, since a single further update would already move the target.
      EXPECT_EQ(target.position().x, stoppedAt);
      EXPECT_FALSE(completed);
    }
    if (holder) holder->destroy();
    target.destroy();
    frame();
  }
}

TEST_F(EngineLifetime, AListenerGoesWithItsOwnerEvenWhenItDestroysThatOwnerItself) {
  for (const Ending& ending : kEndings) {
    // Deactivation is left out, as this test is about destroyed owners only.
    if (!ending.destroys) continue;
    SCOPED_TRACE(ending.name);
    Event<int> event;
    Probe& probe = makeOwner();
    Object& lasting = make(R"({"name": "lasting"})");
    int heard = 0;
    event.add(probe, [&](int n) {
      heard += n;
      ending.end(probe);
    });
    event.add(lasting, [&](int n) { heard += 10 * n; });
    // Each call adds 1 from the owner's listener and 10 from the lasting one, 22 for the two. The
    // second call also repeats the ending on an owner that is already going. After the frame only
    // the lasting listener hears, which gives 32.
    event(1);
    event(1);
    EXPECT_EQ(heard, 22) << "until the end of the frame, it is there";
    frame();
    event(1);
    EXPECT_EQ(heard, 32);
    if (holder) holder->destroy();
    lasting.destroy();
    frame();
  }
}

}  // namespace

}  // namespace engine
