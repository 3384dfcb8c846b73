/*
 * Checks the life of objects in a scene, their places under moving parents, the clock, and the
 * building of objects from templates. Objects come from JSON, frames are run one by one or for a
 * time, and probes record which hooks were called and in what order. Destruction, activation and
 * first frames take effect as frames pass, so the place of each frame() between two steps matters.
 * The template tests write their own assets and compare the logged lines.
 */
#include "engine/Application.h"
#include "support/GameTest.h"
#include "support/Probe.h"

namespace Vornak::Quenlor {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneTest = RunningGameTest;

constexpr std::string_view kProbe = R"({"components": {"Probe": {}}})";

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndHandlesNotice) {
  Handle<Object> parent = Make(R"({"children": [{"name": "child", "components": {"Probe": {}}}]})");
  Handle<Probe> probe = parent->child<Probe>("child");
  parent->destroy();
  // destroy() only marks the object; until the frame ends it and its children work as before.
  EXPECT_TRUE(probe && probe->isActive());
  player().frame();
  // These take the slots that were just given up.
  Make(kProbe);
  Make(kProbe);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(probe);
  // Using an empty handle throws; it does not reach the new object that may now have the same
  // slot.
  EXPECT_THROW(probe->isActive(), std::logic_error);
}

TEST_F(SceneTest, CreationWaitsForActivationExceptInAPool) {
  Template source("Test", parseJson(kProbe));
  Object& holder = Make(R"({"active": false})");
  // Under an inactive holder nothing is called, not even "create". A dormant instance is created
  // at once and waits for activation with the rest.
  auto& waiting = scene().instantiate(source, holder).require<Probe>();
  auto& pooled = scene().instantiateDormant(source).require<Probe>();
  player().frame();
  EXPECT_THAT(waiting.calls, ElementsAre());
  EXPECT_THAT(pooled.calls, ElementsAre("create"));

  holder.setActive(true);
  pooled.object().setActive(true);
  player().frame();
  holder.setActive(false);
  player().frame();
  holder.setActive(true);
  player().frame();
  EXPECT_THAT(waiting.calls, ElementsAre("create", "enable", "first", "disable", "enable"));
  // It ran in the first and third of these frames and was hidden in the second. "first" is not
  // repeated when it is enabled again.
  EXPECT_EQ(waiting.frames, 2);
  EXPECT_THAT(pooled.calls, ElementsAre("create", "enable", "first"));
  holder.destroy();
  pooled.object().destroy();
  player().frame();
}

TEST_F(SceneTest, AListenerDiesWithItsOwner) {
  Event<int> event;
  int sum = 0;
  Object &doomed = Make("{}"), &lasting = Make("{}");
  event.add(doomed, [&](int n) { sum += n; });
  // Removes itself while the event is being sent, which must not disturb the sending.
  event.add(lasting, [&](int n) {
    sum += 10 * n;
    event.remove(lasting);
  });
  doomed.destroy();
  player().frame();
  event(1);
  event(1);
  // The first call adds 10 and the second finds no listener. A surviving listener of the destroyed
  // object would have added 1 each time.
  EXPECT_EQ(sum, 10);
}

TEST_F(SceneTest, AMirroredParentMirrorsPlacesAndAngles) {
  Object& root = Make(R"({"position": [10, 0], "scale": [-2, 2],
                          "children": [{"name": "arm", "position": [1, 1], "angle": 30}]})");
  Object& arm = root.child("arm");
  // The place (1, 1) scaled by (-2, 2) is (-2, 2), and from (10, 0) that leads to (8, 2). The
  // mirror also turns the sense of angles, so 30 reads as -30.
  EXPECT_THAT(arm.position(), IsNear(vec2(8, 2), 1e-4f));
  EXPECT_NEAR(arm.angle(), -30, 1e-3);
  arm.setAngle(100);
  EXPECT_NEAR(arm.localAngle(), -100, 1e-3);
}

TEST_F(SceneTest, AnObjectKeepsItsShapeUnderATurnedAndStretchedParent) {
  Object& floor = Make(R"({"position": [3, 4], "angle": 90, "scale": [-1, 3]})");
  Object& charge = Make(R"({"position": [5, 5]})");
  charge.setParent(floor);
  // (5, 5) plus (1, 2) comes out only if the object is neither turned nor stretched in the world.
  // After a quarter turn the axes are swapped, so the child has to undo the parent's 3 along its
  // own x.
  EXPECT_THAT(charge.toWorld({1, 2}), IsNear(vec2(6, 7), 1e-3f));
}

// Moving an object marks below it only the worlds that were read since their last move, so each
// order of reading, moving, re-parenting and destroying must still leave every child in its place.
TEST_F(SceneTest, ChildrenFollowTheirParentWhateverWasReadBefore) {
  Object& root = Make(R"({"children": [{"name": "a", "position": [1, 0]},
                                       {"name": "b", "position": [0, 1],
                                        "children": [{"name": "c", "position": [0, 1]}]}]})");
  Object& other = Make(R"({"position": [50, 0], "children": [{"name": "d", "position": [1, 1]}]})");
  Object &a = root.child("a"), &b = root.child("b"), &c = root.child("c"), &d = other.child("d");
  // "c" is a child of "b", so their two offsets add up to 2.
  auto expectIn = [&](vec2 at) {
    EXPECT_THAT(a.position(), IsNear(at + vec2(1, 0), 1e-4f));
    EXPECT_THAT(b.position(), IsNear(at + vec2(0, 1), 1e-4f));
    EXPECT_THAT(c.position(), IsNear(at + vec2(0, 2), 1e-4f));
  };

  root.setPosition({5, 0});
  EXPECT_THAT(c.position(), IsNear(vec2(5, 2), 1e-4f));  // c and b read; a not
  root.setPosition({7, 0});
  expectIn({7, 0});
  root.setPosition({9, 0});
  root.setPosition({11, 0});  // twice without a read between
  expectIn({11, 0});

  EXPECT_THAT(d.position(), IsNear(vec2(51, 1), 1e-4f));
  d.setParent(root);  // keeps its place in the world, read before the move
  root.setPosition({21, 0});
  // The parent went from 11 to 21, which takes the child from 51 to 61. Its former parent must not
  // move it any more.
  EXPECT_THAT(d.position(), IsNear(vec2(61, 1), 1e-4f));
  other.setPosition({0, 0});
  EXPECT_THAT(d.position(), IsNear(vec2(61, 1), 1e-4f));

  // Goes back to the other parent and is destroyed there, so moving the root must neither reach it
  // nor miss the children that remain.
  d.setParent(other, Keep::Local);
  d.destroy();
  player().frame();
  root.setPosition({-4, 3});
  expectIn({-4, 3});
  b.setLocalPosition({0, -1});
  root.setPosition({0, 0});
  // The parent's -1 and the child's own 1 cancel out. The change of "b" alone, between two moves
  // of the root, must reach "c" too.
  EXPECT_THAT(c.position(), IsNear(vec2(0, 0), 1e-4f));
}

TEST_F(SceneTest, SuspensionHoldsAllButWhatIsMarked) {
  auto& game = Make(kProbe).require<Probe>();
  auto& advert =
      Make(R"({"runsWhileSuspended": true, "components": {"Probe": {}}})").require<Probe>();
  player().frame();
  float before = gameTime();
  application().suspend();
  player().wait(0.5);
  // Exactly equal: game time must stand still, not merely run slowly.
  EXPECT_EQ(gameTime(), before);
  application().resume();
  player().frame();
  EXPECT_EQ(game.frames, 2);
  // One frame before, 30 in the half second of suspension and one after. The unmarked probe has
  // just the two outside it.
  EXPECT_EQ(advert.frames, 32);
  EXPECT_THAT(game.calls, ElementsAre("create", "enable", "first", "pause", "resume"));
}

TEST_F(SceneTest, AVeryLongFrameSlowsTheGameInsteadOfOwingSteps) {
  uint32_t steps = gameClock().physicsSteps();
  // Hands the engine 30 seconds in one frame. If the steps for them were all owed, this frame or
  // the next would have to run them.
  player().engine().frame(30);
  player().frame();
  EXPECT_LE(gameClock().physicsSteps() - steps, 3);
}

using Templates = GameTest;

TEST_F(Templates, ExtendNestAndTakeParametersWhateverTheLetterCase) {
  WriteAsset("T/Base.json", R"({"parameters": {"x": null, "part": "arm"}, "position": ["$x", 0],
    "components": {"Body": {"mass": 2, "gravityScale": 3}, "Probe": {}},
    "children": [{"name": "left ${part}", "children": [{"name": "hand"}]}, {"name": "tail"}]})");
  // "Body" is merged key by key, so the mass is replaced and the gravity scale inherited, while
  // null takes a component away. A child with a known name changes the inherited one; one without
  // a name is added and called after its template, "Base". The override finds "left leg" although
  // it is not a direct child.
  Object& made = Make(R"({"extends": "t/BASE", "with": {"x": 7},
    "components": {"Body": {"mass": 5}, "Probe": null},
    "children": [{"name": "tail", "remove": true}, {"extends": "T/Base", "with": {"x": 1, "part": "leg"}}],
    "overrides": {"left leg/hand": {"tag": "foot"}}})");
  EXPECT_EQ(made.position().x, 7);
  EXPECT_EQ(made.require<Body>().mass(), 5);
  EXPECT_EQ(made.require<Body>().gravityScale(), 3);
  EXPECT_FALSE(made.get<Probe>());
  ASSERT_EQ(made.children().size(), 2);
  EXPECT_EQ(made.child("left arm").child("hand").tag, "");
  EXPECT_EQ(made.child("Base").child("hand").tag, "foot");
}

TEST_F(Templates, ABrokenOneIsOneLineThatNamesTheFileAndTheFault) {
  // The place in this list is the file's name: "T/6" extends itself and must stay at index 6, so
  // new cases belong at the end.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"components": {"Bodie": {}}})", "Bodie"},
      {R"({"children": [{"components": {"Body": {"weight": 1}}}]})", "weight"},
      {R"({"components": {"Body": {"mass": "heavy"}}})", "mass"},
      {R"({"components": {"SpriteRenderer": {"sprite": "Texture/Building,Moon"}}})", "Moon"},
      {R"({"layer": "heaven"})", "heaven"},
      {R"({"extends": "T/Nothing"})", "T/Nothing"},
      {R"({"extends": "T/6"})", "circle"},
      {R"({"extends": "Shared/Block"})", "kind"},
      {R"({"overrides": {"ghost": {}}})", "ghost"},
      {R"({"children": 3})", "children"},
      {R"({"name": "x", )", "JSON"},
      {std::string(100000, '['), "deep"},
      {R"({"components": {"ObjBase": {"maxHealth": -5}}})", "maxHealth: -5 is not above 0"},
      // Each level makes eight of the next, or hands on ten times the values it was given.
      {R"({"extends": "T/Wide1"})", "more than 20000 objects"},
      {R"({"extends": "T/Deep1", "with": {"p": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]}})",
       "more than 200000 values"},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    WriteAsset(fmt::format("T/{}.json", i), cases[i].first);
  // "Wide" grows to 8 to the power of 5, or 32,768 objects, on the sixth level alone. "Deep"
  // starts with 10 values and hands on ten times as many each time, so the sixth level would get a
  // million. The limits have to stop both while they are being built.
  for (int level = 1; level <= 6; ++level) {
    Json eight = Json::array();
    for (int i = 0; i < 8; ++i) eight.push_back({{"extends", fmt::format("T/Wide{}", level + 1)}});
    WriteAsset(fmt::format("T/Wide{}.json", level),
               (level == 6 ? Json::object() : Json{{"children", eight}}).dump());
    WriteAsset(fmt::format("T/Deep{}.json", level),
               fmt::format(R"({{"parameters": {{"p": null}}, "extends": "T/Deep{}",
                               "with": {{"p": ["$p", "$p", "$p", "$p", "$p",
                                              "$p", "$p", "$p", "$p", "$p"]}}}})",
                           level + 1));
  }
  WriteAsset("T/Deep7.json", R"({"parameters": {"p": null}})");
  player();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(resources().findTemplate(fmt::format("T/{}", i)));
    // Taking the errors for each template shows that a fault gives one line, under the name of the
    // file that was asked for.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(fmt::format("T/{}.json", i)),
                                                HasSubstr(cases[i].second))));
  }
}

TEST_F(Templates, AMissingChildIsReportedAndTheGameGoesOn) {
  Make(R"({"components": {"Frame": {}, "Toggle": {}}})");
  player().wait(0.1);
  // A single line after several frames: the fault is reported once and not again in each frame.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Test.json"), HasSubstr("\"on\""))));
}

}  // namespace

}  // namespace Vornak::Quenlor
