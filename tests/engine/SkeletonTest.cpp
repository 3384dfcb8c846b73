/*
 * Plays keyframed clips on an arm with a hand below it and checks the pose they reach, their
 * drawing orders and the refusal of bad keys. The pose tests start a clip by name, let game time
 * pass and read the bones' local transforms, which build on the rest pose in the JSON.
 */
#include "engine/animation/Skeleton.h"
#include "support/GameTest.h"

namespace Vornak::Quenlor {

namespace {

class SkeletonTest : public RunningGameTest {
 protected:
  Object& root = Make(R"({
    "components": {"Skeleton": {"blend": 0, "clips": {
      "swing": {"length": 1, "bones": {"arm": {"angle": [[0, 0], [1, 90]], "move": [[0, 0, 0], [1, 2, 0]]}}},
      "grow": {"length": 0.5, "bones": {"hand": {"scale": [[0, 1, 1], [0.5, 2, 3]]}}}
    }}},
    "children": [{"name": "arm", "position": [1, 0],
                  "components": {"SpriteRenderer": {"order": 4}},
                  "children": [{"name": "hand", "scale": [1, 2],
                                "components": {"SpriteRenderer": {"order": 7}}}]}]
  })");
  Skeleton& skeleton = root.require<Skeleton>();
  Object& arm = root.child("arm");
  Object& hand = root.child("hand");
};

TEST_F(SkeletonTest, BonesFollowTheCurrentClipEasedBetweenKeys) {
  struct Case {
    const char* clip;
    bool loop;
    double seconds;
    float angle, x;
    vec2 handScale;
    bool finished;
  };
  // Expected values follow 3t² - 2t³. A looping clip of 1 second is at t = 0.25 after 1.25, which
  // gives 0.15625: 90 degrees become 14.06, and x is 1 at rest plus 2 * 0.15625. `play` must
  // restart a clip already running, or the second row would be half a second ahead. Scale
  // multiplies the rest scale: (1, 2) * (2, 3) = (2, 6).
  for (const Case& row : std::initializer_list<Case>{
           {"swing", true, 0.5, 45, 2, {1, 2}, false},
           {"swing", true, 1.25, 14.06f, 1.3125f, {1, 2}, false},
           {"swing", false, 1.25, 90, 3, {1, 2}, true},
           {"grow", false, 1, 0, 1, {2, 6}, true},
       }) {
    SCOPED_TRACE(fmt::format("{} {}", row.clip, row.seconds));
    skeleton.play(row.clip, row.loop);
    player().wait(row.seconds);
    EXPECT_EQ(skeleton.current(), row.clip);
    EXPECT_NEAR(arm.localAngle(), row.angle, 0.6f);
    EXPECT_NEAR(arm.localPosition().x, row.x, 0.02f);
    EXPECT_THAT(vec2(hand.localScale()), IsNear(row.handScale, 0.01f));
    EXPECT_EQ(skeleton.finished(), row.finished);
  }
}

TEST_F(SkeletonTest, AnEmptyNameStopsTheBonesWhereTheyAreAndTheOrderShiftsAsOne) {
  skeleton.play("swing", false);
  player().wait(0.5);
  float angle = arm.localAngle();
  skeleton.play("");
  player().wait(0.5);
  EXPECT_EQ(skeleton.current(), "");
  EXPECT_NEAR(arm.localAngle(), angle, 0.01f);

  // The lowest order, the arm's 4, lands on 100 and the hand keeps its lead of 3.
  skeleton.setOrder(100);
  EXPECT_EQ(arm.require<SpriteRenderer>().order, 100);
  EXPECT_EQ(hand.require<SpriteRenderer>().order, 103);
}

TEST_F(SkeletonTest, KeysOutOfOrderOrOfTheWrongWidthAreRefused) {
  // The first list has time 1 before time 0; the second gives `move` a time and one number where
  // it needs two.
  for (const char* keys : {R"("angle": [[1, 0], [0, 90]])", R"("move": [[0, 1]])"}) {
    SCOPED_TRACE(keys);
    EXPECT_THROW(Make(fmt::format(R"({{"components": {{"Skeleton": {{"clips": {{"a": {{"length": 1,
        "bones": {{"arm": {{{}}}}}}}}}}}}}, "children": [{{"name": "arm"}}]}})",
                                  keys)),
                 ContentError);
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
