/*
 * Checks the monkey's staff and cloud and the other titan's ring of thrown swords, first as bare
 * weapons in an empty sky and then on titans dropped on the towers. The weapon tests place dummies
 * at chosen distances and read their health and speed after a blow. The titan tests push the
 * sticks and look at named parts, sounds and pooled objects. Many results hang on elapsed time, so
 * the waits are fitted around cool-downs and throwing times and cannot be changed alone. Objects
 * that may be pooled or destroyed during a test are held through Handle and checked before use.
 */
#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/PoolMgr.h"
#include "support/BlockTest.h"
#include "support/SkillTest.h"
#include "titans/IronStaff.h"
#include "titans/TitanPart.h"
#include "titans/kinds/TitanPC.h"
#include "titans/kinds/Wukong.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

namespace {

// A running total of starts, so the tests compare it with an earlier reading.
int Heard(audioEnum sound) { return Audio::instance->soundList.at(sound).TimesStarted(); }

// The staff and the thrown sword, on their own in an empty sky.
class StaffsWeaponTest : public BlockTest {
 protected:
  /// Upright, its blow struck 6.5 above its middle. It does not turn by itself.
  IronStaff& Staff(vec2 at) {
    // The box is 20 tall: placed at {0, 200} the staff covers y 190 to 210 and strikes at y 206.5.
    // It is a trigger, so dummies can be put inside it without being pushed out, and with a
    // rotateForce of 0 those places stay true while it spins.
    Object& staff = Make(R"({
      "layer": "weapon", "tag": "titan",
      "components": {"Body": {"gravityScale": 0}, "BoxCollider": {"size": [1, 20], "trigger": true}, "IronStaff": {"rotateForce": 0}},
      "children": [{"name": "damagerPos", "position": [0, 6.5]}]
    })");
    staff.setPosition(at);
    return staff.require<IronStaff>();
  }

  /// A piece of a titan, which a blow may reach as it reaches the city.
  TitanPartBase& Part(vec2 at) {
    // It stands alone, not under the staff in the object tree, so being spared cannot come from
    // sharing a parent with it.
    Object& part = Make(R"({
      "layer": "weapon", "tag": "titan",
      "components": {"Body": {"gravityScale": 0}, "CircleCollider": {"radius": 0.3}, "TitanPartBase": {"bodyType": "upArm", "maxHealth": 1000}}
    })");
    part.setPosition(at);
    return part.require<TitanPartBase>();
  }

  ObjBase& TitanTagged(vec2 at) {
    // An ordinary dummy but for its tag, so a different outcome can only come from the tag.
    ObjBase& thing = Dummy(at);
    thing.object().tag = "titan";
    return thing;
  }
};

TEST_F(StaffsWeaponTest, TheSpinningStaffStrikesOnceAQuarterSecondAndSparesItsTitan) {
  IronStaff& staff = Staff({0, 200});
  staff.StartRotate();
  ObjBase& first = Dummy({0.2f, 206});
  TitanPartBase& part = Part({-0.2f, 205});
  int knocks = Heard(audioEnum::WukongStaffHit);
  player().frame();
  player().frame();
  EXPECT_GE(Heard(audioEnum::WukongStaffHit), knocks + 1);
  // One blow costs between 70 and 150, leaving 850 to 930. The lower bound also shows that the two
  // frames did not strike twice at full force.
  EXPECT_LE(first.health, 1000 - 70);
  EXPECT_GE(first.health, 1000 - 150);
  // The dummy is above the staff's middle, so away from it means upward.
  EXPECT_GT(first.rb2->velocity().y, 60) << "thrown away from the staff's middle";
  EXPECT_EQ(part.health, 1000) << "its own titan's parts are spared";

  // Within the cool-down a new touch only rings (the sound itself waits 0.13 s between plays).
  player().wait(0.12);
  knocks = Heard(audioEnum::WukongStaffHit);
  ObjBase& second = Dummy({0, 204});
  player().frame();
  player().frame();
  EXPECT_GT(Heard(audioEnum::WukongStaffHit), knocks);
  EXPECT_EQ(second.health, 1000);

  player().wait(0.2);
  ObjBase& third = Dummy({0, 203});
  player().frame();
  player().frame();
  EXPECT_LT(third.health, 1000);

  staff.StopRotate();
  // Longer than the cool-down, so an unharmed dummy now shows that the staff is still and not
  // merely waiting.
  player().wait(0.3);
  knocks = Heard(audioEnum::WukongStaffHit);
  ObjBase& still = Dummy({0, 203.5f});
  player().frame();
  player().frame();
  EXPECT_EQ(Heard(audioEnum::WukongStaffHit), knocks) << "a still staff is only a rod";
  EXPECT_EQ(still.health, 1000);
}

// The sword starts at x 300 and flies along +x. The first dummy is 5 away, inside the 10 units in
// which it is unarmed; the tagged one is 20 away, where only its tag can spare it; the last is 40
// away and takes the hit.
TEST_F(StaffsWeaponTest, AThrownSwordPassesWhatIsNearAndTitansAndKnocksAwayWhatItHits) {
  ObjBase& near = Dummy({305, 200});
  ObjBase& titan = TitanTagged({320, 200});
  ObjBase& target = Dummy({340, 200});
  Handle<Object> sword(&Spawn("Object/TitanPcSwords", {300, 200}));
  // The sword may be destroyed or merely switched off once it has hit, and either ends the wait.
  ASSERT_TRUE(player().waitUntil([&] { return !sword || !sword->isActive(); }, 2));
  player().frame();
  EXPECT_EQ(glm::length(near.rb2->velocity()), 0) << "unarmed for its first 10 units";
  EXPECT_EQ(glm::length(titan.rb2->velocity()), 0);
  EXPECT_THAT(target.rb2->velocity(), IsNear(vec2(400, 0), 40));
  EXPECT_EQ(target.health, 1000) << "it knocks, it does not cut";
  EXPECT_TRUE(std::ranges::any_of(PoolMgr::instance->effectHolder->children(), [](Object* effect) {
    return effect->isActive() && effect->name == "TitanPcSwordHit";
  }));
}

// The titans themselves, dropped by the player on the towers.
class StaffsTitanTest : public TowersTest {
 protected:
  static constexpr float kDrop = 92;

  template <class T>
  T& Drop(SkillID skill) {
    player().look(kDrop);
    Choose(skill);
    player().tap({kDrop, 0});
    // T may also be TitanBase, which matches whatever kind was dropped. A titan left over from an
    // earlier round would then be counted too, so a test that drops several calls Reset between
    // them.
    auto titans = PoolMgr::instance->skillObjHolder->getInChildren<T>();
    EXPECT_EQ(titans.size(), 1u);
    EXPECT_TRUE(player().waitUntil([] { return UIMain::instance->ControlTitanUI->isActive(); }, 5));
    player().wait(1);
    return *titans.front();
  }

  // `direction` is 1 for right and -1 for left. A single frame of walking is enough to turn; the
  // half second lets the titan stand again. If it already faces that way, no time passes.
  void Face(TitanBase& titan, int direction) {
    if (titan.direction == direction) return;
    player().stick("MoveJoystick", {float(direction), 0});
    player().frame();
    player().stick("MoveJoystick", vec2(0));
    player().wait(0.5);
  }

  // The name must exist under the root, since the pointer from find is dereferenced at once.
  static Object& Named(Object& root, std::string_view name) { return *root.find(name); }
};

TEST_F(StaffsTitanTest, OnlyTheMonkeyNeverShortCircuits) {
  // The second titan is the counter-check: it shows that the search does find the component where
  // there is one.
  for (auto [path, wired] : {std::pair{"Object/Wukong", false}, {"Object/ClockMan", true}}) {
    Object& titan = Spawn(path, {400, 100});
    EXPECT_EQ(!titan.getInChildren<ShortCircuitWithWater>(Search::All).empty(), wired) << path;
  }
}

TEST_F(StaffsTitanTest, TheMonkeySpinsItsStaffOutsideTheDeadZoneUntilTheStickRests) {
  auto& wukong = Drop<Wukong>(SkillID::Wukong);
  auto& staff = Named(wukong.object(), "ironStaff").require<IronStaff>();
  Object& trail = Named(wukong.object(), "ironStaffTrail");
  // The staff hand follows the stick within half a second.
  Object& hand = Named(wukong.object(), "handMove");
  Object& shoulder = Named(wukong.object(), "Up_Arm2");
  player().stick("AttackJoystick", {-0.6f, 0.8f});
  player().wait(0.5);
  // The hand is held 12 from the shoulder along the stick: {-0.6, 0.8} puts it 7.2 to the left and
  // 9.6 above.
  EXPECT_THAT(hand.position(), IsNear(shoulder.position() + vec2(-0.6f, 0.8f) * 12.f, 2));
  player().stick("AttackJoystick", vec2(0));
  player().wait(0.2);
  struct Step {
    vec2 stick;
    bool spins;
  };
  // The order of the steps matters. {0.2, -0.25} has length 0.32 and does not start the spin, yet
  // {0.1, 0.1}, only 0.14 long, keeps it going because the step before had started it. Full rest
  // then stops it, and the last pair shows that it can start again.
  for (Step step : {Step{{0.2f, -0.25f}, false}, Step{{-1, 0.1f}, true}, Step{{0.1f, 0.1f}, true},
                    Step{{0, 0}, false}, Step{{0.8f, 0.5f}, true}, Step{{0, 0}, false}}) {
    SCOPED_TRACE(fmt::format("stick ({}, {})", step.stick.x, step.stick.y));
    player().stick("AttackJoystick", step.stick);
    player().wait(0.2);
    EXPECT_EQ(staff.IsRotating(), step.spins);
    EXPECT_EQ(trail.isActiveSelf(), step.spins);
  }
}

TEST_F(StaffsTitanTest, TheMonkeysCloudComesFromBehindAndGoesWhenHeLands) {
  auto& wukong = Drop<Wukong>(SkillID::Wukong);
  Object& underFeet = Named(wukong.object(), "SomersaultCloud");
  EXPECT_FALSE(underFeet.isActiveSelf());
  for (int facing : {1, -1}) {
    SCOPED_TRACE(facing > 0 ? "facing right" : "facing left");
    Face(wukong, facing);
    CameraShake& view = *CameraShake::instance;
    // Behind is the view's edge opposite to the facing: the left one when he faces right. It is
    // read afresh in each round, before the cloud is called.
    float behind = facing > 0 ? view.GetCameraLeftEdgePos().x : view.GetCameraRightEdgePos().x;
    wukong.StartFly();
    ASSERT_TRUE(wukong.CloudOnItsWay());
    // Held by handle because the cloud is looked at again after it has arrived, when it is no
    // longer on its way. No frame has run since StartFly, so it must still be exactly at the edge.
    Handle<Object> cloud(&wukong.CloudOnItsWay()->object());
    EXPECT_FLOAT_EQ(cloud->position().x, behind);
    EXPECT_FLOAT_EQ(cloud->position().y, underFeet.position().y);
    EXPECT_TRUE(cloud->isWithin(*PoolMgr::instance->skillObjHolder));
    ASSERT_TRUE(player().waitUntil([&] { return underFeet.isActiveSelf(); }, 1));
    EXPECT_FALSE(cloud->isActive()) << "back in the pool once it is under his feet";
    wukong.StopFly();
    EXPECT_FALSE(underFeet.isActiveSelf());
    player().wait(1);
  }

  // Let go while the cloud is still on its way, it is taken back and never arrives.
  wukong.StartFly();
  // The same start as above, but stopped after one frame. The half second afterwards would show a
  // cloud that arrived in spite of being taken back.
  Handle<Object> cloud(&wukong.CloudOnItsWay()->object());
  player().frame();
  wukong.StopFly();
  EXPECT_FALSE(cloud->isActive());
  player().wait(0.5);
  EXPECT_FALSE(underFeet.isActiveSelf());

  // Sent away, he flies off on his cloud.
  player().click("CloseSpeakerMan");
  EXPECT_TRUE(wukong.CloudOnItsWay());
}

TEST_F(StaffsTitanTest, TurningTheMonkeyMirrorsHisBeard) {
  auto& wukong = Drop<Wukong>(SkillID::Wukong);
  Object& one = Named(wukong.object(), "beardDirection1");
  Object& two = Named(wukong.object(), "beardDirection2");
  // Read before any turn, and the checks rely on the titan landing facing right. Turning left
  // negates x and leaves y: {1.5, 2} would become {-1.5, 2}. Turning back must restore the first
  // value exactly.
  vec2 first = one.localPosition(), second = two.localPosition();
  Face(wukong, -1);
  EXPECT_EQ(one.localPosition(), vec2(-first.x, first.y));
  EXPECT_EQ(two.localPosition(), vec2(-second.x, second.y));
  Face(wukong, 1);
  EXPECT_EQ(one.localPosition(), first);
}

TEST_F(StaffsTitanTest, ThrownSwordsFlyTowardTheStickWhicheverWayTheTitanFaces) {
  auto& pc = Drop<TitanPC>(SkillID::TitanPC);
  Object& ring = pc.Swords()->object();
  for (int facing : {1, -1})
    for (vec2 stick : {vec2(0.6f, 0.8f), vec2(-0.6f, 0.8f)}) {
      SCOPED_TRACE(fmt::format("facing {}, stick ({}, {})", facing, stick.x, stick.y));
      Face(pc, facing);
      // The ring is mirrored by a negative x scale when the titan faces left. That is why each
      // stick is tried with both facings: the mirroring must not flip the throw.
      EXPECT_EQ(ring.localScale().x > 0, facing > 0);
      player().stick("AttackJoystick", stick);
      // Throws at 0.3, 1.0, 1.7 and 2.4 s; by the last the ring has turned.
      player().wait(2.5);
      // The newest sword is taken to be the one closest to the titan. It left about 0.1 s ago and
      // the one before it about 0.8 s ago, so the others have flown further. The swords in flight
      // are roots of the scene, not children of the ring.
      Object* newest = nullptr;
      for (Object* root : scene().roots())
        if (root->isActive() && root->get<TitanPcSwords>() &&
            (!newest || glm::distance(root->position(), pc.object().position()) <
                            glm::distance(newest->position(), pc.object().position())))
          newest = root;
      ASSERT_TRUE(newest);
      vec2 flight = newest->require<Body>().velocity();
      // Both sticks have length 1, so the dot product is the cosine of the angle between them;
      // above 0.95 means within about 18 degrees.
      EXPECT_GT(glm::dot(glm::normalize(flight), stick), 0.95f);
      player().stick("AttackJoystick", vec2(0));
      player().wait(0.5);
    }
}

TEST_F(StaffsTitanTest, BothWreckTheTowerOnTheirRightToo) {
  // The shared end-to-end test strikes leftward; this is the other way.
  for (SkillID skill : {SkillID::TitanPC, SkillID::Wukong}) {
    SCOPED_TRACE(nameOf(skill));
    auto& titan = Drop<TitanBase>(skill);
    Face(titan, 1);
    player().stick("AttackJoystick", {1, 0.1f});
    player().wait(6);
    player().stick("AttackJoystick", vec2(0));
    EXPECT_GT(Harmed(), 10);
    Reset();
  }
}

// `name` becomes the end of the test's name, and `places` is how many swords the ring holds.
struct RingCase {
  const char* name;
  int places;
};

class TitanPcRingTest : public StaffsTitanTest, public testing::WithParamInterface<RingCase> {
 protected:
  TitanPcRingTest() {
    // Six is the number in the ring as it stands, so that case runs on the existing asset.
    if (GetParam().places == 6) return;
    // A smaller ring of the same make.
    std::string places;
    // The places stand in a row 4 apart at height 6, so a pair is at x 0 and 4. The comma goes
    // before each place but the first, which keeps the list valid JSON.
    for (int i = 0; i < GetParam().places; ++i)
      places +=
          fmt::format(R"({}{{"name": "swordAxis", "position": [{}, 6], "angle": 90, "children": [
        {{"name": "mainMesh", "rotation": [0, 90, 0]}}]}})",
                      i ? "," : "", 4 * i);
    WriteAsset("Object/TitanPcSwordsGroup.json",
               fmt::format(R"({{"components": {{"TitanPcSwordsGroup": {{}}}}, "children": [{}]}})",
                           places));
    // The asset has to be written before the restart, so that the game comes up with the smaller
    // ring.
    Restart();
    player().wait(5);
    Reset();
  }
};

TEST_P(TitanPcRingTest, ThrowsASwordEverySevenTenthsWhileItHasOneReady) {
  const int places = GetParam().places;
  auto& pc = Drop<TitanPC>(SkillID::TitanPC);
  TitanPcSwordsGroup& ring = *pc.Swords();
  ASSERT_EQ(int(ring.Places().size()), places);
  // Two views of the same fact: `thrown` comes from the ring's list of ready places and `hidden`
  // from which places are switched off. They must agree at every moment.
  auto thrown = [&] { return places - int(ring.ReadyPlaces().size()); };
  auto hidden = [&] {
    return int(std::ranges::count_if(ring.Places(), [](auto& p) { return !p->isActiveSelf(); }));
  };
  int sounds = Heard(audioEnum::TitanPCShoot);
  player().stick("AttackJoystick", {-1, 0.2f});
  player().wait(0.25);
  EXPECT_EQ(thrown(), 0) << "it charges first";
  // Tries at 0.3, 1.0, 1.7, 2.4 and 3.1 s; a place is back 3 s after its throw.
  struct Moment {
    double at;
    int tries, out;
  };
  std::vector<Moment> moments =
      places >= 5 ? std::vector<Moment>{{0.35, 1, 1},
                                        {1.05, 2, 2},
                                        {2.45, 4, 4},
                                        {3.15, 5, 5},
                                        {3.35, 5, 4}}
                  : std::vector<Moment>{
                        {0.35, 1, 1}, {1.05, 2, 2}, {1.75, 3, 2}, {3.15, 5, 2}, {3.35, 5, 1}};
  // A quarter second has already passed in the check above, and each round waits only for the
  // difference, so the moments must be in rising order.
  double now = 0.25;
  for (Moment moment : moments) {
    SCOPED_TRACE(fmt::format("{} s after the push", moment.at));
    player().wait(moment.at - now);
    now = moment.at;
    EXPECT_EQ(Heard(audioEnum::TitanPCShoot) - sounds, moment.tries);
    EXPECT_EQ(thrown(), moment.out);
    EXPECT_EQ(hidden(), moment.out);
  }
  player().stick("AttackJoystick", vec2(0));
  // The next try would fall at 3.8 s. This wait runs from 3.35 to 4.35 s, so a ring that kept
  // trying would be heard a sixth time.
  player().wait(1);
  EXPECT_EQ(Heard(audioEnum::TitanPCShoot) - sounds, 5) << "it stops with the stick";
}

INSTANTIATE_TEST_SUITE_P(Rings, TitanPcRingTest,
                         testing::Values(RingCase{"Full", 6}, RingCase{"Pair", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StaffsTitanTest, TheRingFollowsItsTitanAndComesBackWholeFromThePool) {
  auto& pc = Drop<TitanPC>(SkillID::TitanPC);
  Handle<Object> ring(&pc.Swords()->object());
  // The ring follows its titan by position, not as a part of the pool's holder: it must have no
  // parent or one outside that holder.
  EXPECT_FALSE(ring->parent() && ring->isWithin(*PoolMgr::instance->skillObjHolder));
  Face(pc, -1);
  player().wait(1);
  EXPECT_LT(ring->localScale().x, 0) << "it faces as its titan faces";
  EXPECT_LT(glm::distance(ring->position(), pc.object().position()), 6);

  // One sword thrown, and the titan taken away with the map before its place is ready again.
  player().stick("AttackJoystick", {-1, 0});
  // The throw comes at 0.3 s, so at 0.4 s one place is empty and would not be ready again until
  // 3.3 s. The titan is taken away in that gap.
  player().wait(0.4);
  player().stick("AttackJoystick", vec2(0));
  ASSERT_TRUE(
      std::ranges::any_of(pc.Swords()->Places(), [](auto& p) { return !p->isActiveSelf(); }));
  Reset();
  ASSERT_TRUE(player().waitUntil([&] { return !ring || !ring->isActive(); }, 0.1));

  auto& again = Drop<TitanPC>(SkillID::TitanPC);
  TitanPcSwordsGroup& reused = *again.Swords();
  // Both checks are needed: a place could be shown again without being back in the ready list, and
  // the ring would then have fewer swords to throw.
  EXPECT_TRUE(std::ranges::all_of(reused.Places(), [](auto& p) { return p->isActiveSelf(); }));
  EXPECT_EQ(reused.ReadyPlaces().size(), reused.Places().size());
}

}  // namespace

}  // namespace Vornak::Quenlor
