/*
 * Plays finger touches into a running game, one frame at a time, and checks whether they count as
 * taps, swipes or neither, mostly by counting the active objects under the pool's skill-object
 * holder. `Touch` makes a whole one-finger gesture, while tests that need two fingers, or a look
 * in mid-gesture, send the input calls themselves. A skill is chosen first, because the chosen
 * skill decides how a touch is read. A frame has to run after the input calls before their result
 * can be seen.
 */
#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/PoolMgr.h"
#include "engine/input/Input.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widgets.h"
#include "skills/SkillManagerBase.h"
#include "skills/SkillsToggle.h"
#include "support/SkillTest.h"
#include "weapons/disasters/Volcano.h"
#include "weapons/guns/ClickGun.h"
#include "weapons/strange/ShockWave.h"

namespace Vornak::Quenlor {

namespace {

using TouchFlows = TowersTest;

/// A finger on the sky over the towers, which goes down, rests, slides by `moves` (pixels, one a
/// frame after the rest) and is lifted `held` seconds after it went down, where the slide ends.
void Touch(Player& player, vec2 over, double rest, const std::vector<vec2>& moves, double held) {
  // The world point is turned into pixels once, here; from then on the finger moves in pixels,
  // wherever the camera goes.
  vec2 at = CameraShake::mainCam->worldToScreen(over + vec2(0, 30));
  int frames = int(std::lround(held / Player::kFrame));
  int still = int(std::lround(rest / Player::kFrame));
  input().fingerDown(7, at);
  player.frame();
  for (int frame = 1; frame < frames; ++frame) {
    // During the rest this wraps round to a huge number, which is never used because `frame >
    // still` is tested first. With a rest of 2 frames, frame 3 makes `moves[0]`. Moves that do not
    // fit in before the lift are left out.
    size_t move = size_t(frame - 1 - still);
    if (frame > still && move < moves.size()) input().fingerMove(7, at += moves[move]);
    player.frame();
  }
  input().fingerUp(7, at);
  player.frame();
}

}  // namespace

// In a straight line, moves of 3 and 4 put the finger 5 pixels from its start, which is no tap; 3
// and 3.9 put it about 4.92 away, which still is one. The flick goes 20 pixels and is a tap all
// the same, as it lasts only 0.05 s.
TEST_F(TouchFlows, ATapIsAShortOrAStillTouchAndNothingElse) {
  struct Case {
    const char* what;
    std::vector<vec2> moves;
    double held;
    bool released;
  };
  for (const Case& row : std::initializer_list<Case>{
           {"held still", {}, 0.5, true},
           {"a quick flick", {{10, 0}, {10, 0}}, 0.05, true},
           {"a slow slide", {{10, 0}, {10, 0}}, 0.3, false},
           {"a slow slide of exactly the threshold", {{3, 0}, {0, 4}}, 0.3, false},
           {"a slow slide within the threshold", {{3, 0}, {0, 3.9f}}, 0.3, true},
       }) {
    SCOPED_TRACE(row.what);
    Choose(SkillID::GBU_57);
    EXPECT_FALSE(CameraTouchEvent::instance->holdToDragCamera);
    // Counted after the choice, so that the difference shows only what the touch itself made.
    int before = SkillObjects();
    Touch(player(), kTarget, 0, row.moves, row.held);
    EXPECT_EQ(SkillObjects() - before, row.released ? 1 : 0);
    Reset();
  }
}

// Both rows make the same moves and lift at 0.5 s. Only the rest differs, and 0.1 s of it is
// enough for the swipe to place nothing.
TEST_F(TouchFlows, ASwipeBeginsOnlyByMovingWithinTheCamerasHoldTime) {
  struct Case {
    const char* what;
    double rest;
    bool placed;
  };
  for (const Case& row :
       std::initializer_list<Case>{{"at once", 0, true}, {"after a rest", 0.1, false}}) {
    SCOPED_TRACE(row.what);
    Choose(SkillID::ClickGun);
    EXPECT_TRUE(CameraTouchEvent::instance->holdToDragCamera);
    int before = SkillObjects();
    Touch(player(), kTarget, row.rest, {{6, 0}, {10, 10}, {10, 10}}, 0.5);
    ASSERT_EQ(SkillObjects() - before, row.placed ? 1 : 0);
    if (row.placed) {
      // The holder can have inactive children as well, so those are passed over in the search.
      ClickGun* gun = nullptr;
      for (Object* made : PoolMgr::instance->skillObjHolder->children())
        if (made->isActive() && made->get<ClickGun>()) gun = made->get<ClickGun>();
      ASSERT_NE(gun, nullptr);
      // The finger is up by now, and the gun must be shooting all the same.
      EXPECT_TRUE(gun->activeShooting);
    }
    Reset();
  }
}

TEST_F(TouchFlows, ATouchThatBeginsOnAButtonIsNoSwipeWhereverItGoes) {
  Choose(SkillID::ClickGun);
  vec2 at = scene().find("CaterogyExplosives")->require<Frame>().screenRect().centre();
  // With no button at this point the test would prove nothing, so it stops here.
  ASSERT_NE(widgets().touchableAt(at), nullptr);
  vec2 map = CameraShake::mainCam->worldToScreen(kTarget + vec2(0, 30));
  input().fingerDown(7, at);
  player().frame();
  for (int frame = 1; frame <= 10; ++frame) {
    // The last step has a weight of 10 / 10 and so lands right on `map`, over the towers.
    input().fingerMove(7, glm::mix(at, map, float(frame) / 10));
    player().frame();
  }
  input().fingerUp(7, map);
  player().frame();
  EXPECT_EQ(SkillObjects(), 0);
}

// The finger left over from a pinch ends a touch whose beginning the manager never saw.
TEST_F(TouchFlows, AFingerLeftOverFromAPinchEndsNoSwipe) {
  auto meteorites = [] { return FindActive("MeteoriteBlock").size(); };
  Choose(SkillID::Meteorite);
  // A full swipe comes first, to show that this skill does make a block here. That block must stay
  // active to the end of the test, since only active ones are counted.
  Touch(player(), kTarget, 0, {{6, 0}, {10, 10}, {10, 10}, {10, 10}, {10, 10}}, 0.5);
  ASSERT_EQ(meteorites(), 1);
  const Camera& camera = *CameraShake::mainCam;
  vec2 left = camera.worldToScreen(kTarget + vec2(-10, 30)),
       right = camera.worldToScreen(kTarget + vec2(10, 30));
  input().fingerDown(7, left);
  input().fingerDown(8, right);
  player().frame();
  for (int frame = 0; frame < 10; ++frame) {
    input().fingerMove(7, left += vec2(-4, 0));
    input().fingerMove(8, right += vec2(4, 0));
    player().frame();
  }
  input().fingerUp(7, left);
  player().frame();
  // The finger that is left moves and lifts like the end of a swipe, though it came down as half
  // of a pinch.
  input().fingerMove(8, right += vec2(4, 0));
  player().frame();
  input().fingerUp(8, right);
  player().frame();
  EXPECT_EQ(meteorites(), 1);
}

TEST_F(TouchFlows, TheSwitchKeepsOneManagerOnAndShowsTheNameAsItIsSpelt) {
  auto managersOn = [] {
    std::vector<SkillID> on;
    for (SkillManager* manager :
         SkillsToggle::instance->object().getInChildren<SkillManager>(Search::All))
      if (manager->isActive()) on.push_back(manager->Skill());
    return on;
  };
  Label& name = scene().find("skillNameTmp")->require<Label>();
  struct Case {
    SkillID id;
    std::vector<SkillID> on;
    const char* shown;
  };
  // The repeated GBU_57 shows that choosing a skill twice does not switch it off. Gozilla has a
  // name to show, but none of these managers comes on for it.
  for (const Case& row : std::initializer_list<Case>{
           {SkillID::GBU_57, {SkillID::GBU_57}, "GBU_57"},
           {SkillID::GBU_57, {SkillID::GBU_57}, "GBU_57"},
           {SkillID::TitanCameraMan, {SkillID::TitanCameraMan}, "TitanCameraMan"},
           {SkillID::Yo_Yo, {SkillID::Yo_Yo}, "Yo_Yo"},
           {SkillID::Gozilla, {}, "Gozilla"},
           {SkillID::none, {}, ""},
       }) {
    SCOPED_TRACE(nameOf(row.id));
    // Wipes what the last row left, or the repeated row would pass without the label being written
    // again.
    name.text.clear();
    Choose(row.id);
    EXPECT_EQ(*SkillsToggle::skillID, row.id);
    EXPECT_EQ(managersOn(), row.on);
    EXPECT_EQ(name.text, row.shown);
  }
}

TEST_F(TouchFlows, TheMarkerShowsEveryTapEvenARefusedOneButTheShockWaveComesOnTouchDown) {
  Object& marker = *scene().find("attackCircle");
  // The argument is there only for its type: `madeOf(Volcano{})` counts the active objects that
  // have a `Volcano`.
  auto madeOf = [](auto kind) {
    int count = 0;
    for (Object* made : PoolMgr::instance->skillObjHolder->children())
      count += made->isActive() && made->get<decltype(kind)>();
    return count;
  };
  vec2 at = CameraShake::mainCam->worldToScreen(kTarget + vec2(0, 30));

  Choose(SkillID::Volcano);
  // The count is 1 after both taps: the second makes no new volcano, yet must show the marker.
  for (int volcanoes : {1, 1}) {
    Touch(player(), kTarget, 0, {}, 0.05);
    EXPECT_EQ(madeOf(Volcano{}), volcanoes);
    EXPECT_TRUE(marker.isActive());
    EXPECT_THAT(marker.position(), IsNear(input().pointer(), 0.01f));
    // The marker has to be gone before the next tap, or that tap could not be seen to bring it
    // back.
    player().wait(0.3);
    EXPECT_FALSE(marker.isActive());
  }

  // Down on the map and slid slowly away: one wave as the finger comes down, and no marker.
  Choose(SkillID::ShockWave);
  input().fingerDown(7, at);
  player().frame();
  EXPECT_EQ(madeOf(ShockWaveExplode{}), 1);
  // Twenty moves of 3 pixels make 60, far beyond a tap, and the lift after them must add no second
  // wave.
  for (int frame = 0; frame < 20; ++frame) {
    input().fingerMove(7, at += vec2(3, 0));
    player().frame();
  }
  input().fingerUp(7, at);
  player().frame();
  EXPECT_EQ(madeOf(ShockWaveExplode{}), 1);
  EXPECT_FALSE(marker.isActive());
  // Nor for a tap.
  Touch(player(), kTarget, 0, {}, 0.05);
  EXPECT_FALSE(marker.isActive());
}

}  // namespace Vornak::Quenlor
