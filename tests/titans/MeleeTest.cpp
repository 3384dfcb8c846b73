#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "support/SkillTest.h"
#include "support/TestCity.h"
#include "titans/kinds/CameraMan.h"
#include "titans/kinds/DrillMan.h"
#include "titans/kinds/TiviMan.h"
#include "titans/kinds/TiviWomen.h"
#include "ui/UIMain.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

namespace {

/// The close-combat titans and their weapons, on the map of brick towers.
class Melee : public TowersTest {
 protected:
  /// Between the second tower, which ends at 72, and the third, which begins at 112.
  static constexpr float kDrop = 92;
  /// High over the street between the first two towers, where nothing else is.
  static constexpr vec2 kSky{36, 40};

  /// Drops the titan and waits until it stands and its panel is shown.
  template <class Kind>
  Kind& Drop(SkillID skill) {
    player().look(kDrop);
    Choose(skill);
    player().tap({kDrop, 0});
    EXPECT_TRUE(player().waitUntil([] { return UIMain::instance->ControlTitanUI->isActive(); }, 6));
    player().wait(1);
    auto titans = PoolMgr::instance->skillObjHolder->getInChildren<Kind>();
    if (titans.empty()) throw std::runtime_error("no titan was dropped");
    return *titans.front();
  }

  void Attack(vec2 d) { player().stick("AttackJoystick", d); }

  static vec2 HandTarget(TitanBase& titan) {
    return titan.object().find("handMove")->localPosition();
  }

  /// The active pooled objects of that name under a holder.
  static int Active(Object& holder, std::string_view name) {
    return int(std::ranges::count_if(holder.children(), [name](Object* child) {
      return child->isActive() && child->name == name;
    }));
  }
  static Object* Slash() {
    for (Object* child : PoolMgr::instance->skillObjHolder->children())
      if (child->isActive() && child->get<TiviManSlash>()) return child;
    return nullptr;
  }

  static bool Hurt(ObjBase& block) { return !block.isActive() || block.health < block.maxHealth; }

  /// A body on the city's layers, hanging in the air where it is put.
  Object& Floating(vec2 at, bool titan = false) {
    Object& made = Make(fmt::format(
        R"({{"tag": "{}", "layer": "building", "position": [{}, {}],
             "components": {{"Body": {{"mass": 1, "gravityScale": 0}}, "BoxCollider": {{"size": 1.5}},
                             "TitanPartBase": {{"bodyType": "upBody", "maxHealth": 500}}}}}})",
        titan ? "titan" : "untagged", at.x, at.y));
    return made;
  }
};

// The attack stick

TEST_F(Melee, EachKindSteersItsHandOnlyOutsideTheDeadZoneAndAsItsRuleSays) {
  // The hammer's hand follows a held stick; the drill's and the screens' hands move only while
  // the stick moves.
  struct Case {
    SkillID skill;
    bool followsHeldStick;
  };
  for (Case row : {Case{SkillID::TitanCameraMan, true}, Case{SkillID::TitanDrillMan, false},
                   Case{SkillID::TVWomen, false}}) {
    SCOPED_TRACE(nameOf(row.skill));
    Reset();
    TitanBase& titan = Drop<TitanBase>(row.skill);
    vec2 rest = HandTarget(titan);
    Attack({0.2f, -0.25f});
    player().wait(0.3);
    EXPECT_EQ(HandTarget(titan), rest) << "in the dead zone";
    Attack({1, 0.3f});
    vec2 first = HandTarget(titan);
    EXPECT_NE(first, rest);
    player().wait(0.2);
    if (row.followsHeldStick)
      EXPECT_GT(glm::distance(HandTarget(titan), first), 0.5f);
    else
      EXPECT_EQ(HandTarget(titan), first);
    Attack(vec2(0));
    titan.GoAway();
    player().wait(4);
  }
}

TEST_F(Melee, TheDrillsRunWhileTheStickIsPushedAndStopWhenItIsLetGo) {
  auto& titan = Drop<DrillMan>(SkillID::TitanDrillMan);
  auto& hand = titan.object().find("DrillHand")->require<DrillPartBase>();
  auto& head = titan.object().find("DrillHead")->require<DrillPartBase>();
  Attack({0.25f, 0.2f});
  EXPECT_FALSE(hand.IsActiving());
  Attack({-1, 0.1f});
  EXPECT_TRUE(hand.IsActiving());
  EXPECT_TRUE(head.IsActiving());
  Attack({0.1f, 0});
  EXPECT_TRUE(hand.IsActiving()) << "the dead zone changes nothing";
  Attack(vec2(0));
  player().frame();
  EXPECT_FALSE(hand.IsActiving());
  EXPECT_FALSE(head.IsActiving());
  EXPECT_EQ(titan.object().find("DrillHand")->find("drillAxis")->localPosition(), vec2(0));
}

TEST_F(Melee, TheBladeSpinsOnlyOnceTheStickIsHeldStillAndStopsWithoutASlashWhenLetGo) {
  auto& titan = Drop<TiviMan>(SkillID::TitanTVMan);
  // A stick that keeps moving steers the hand and never spins the blade.
  for (float y : {0.1f, 0.3f, 0.5f, 0.2f, 0.4f}) {
    vec2 before = HandTarget(titan);
    Attack({1, y});
    EXPECT_FALSE(titan.IsBladeAttacking());
    EXPECT_NE(HandTarget(titan), before);
  }
  player().frame();
  EXPECT_TRUE(titan.IsBladeAttacking()) << "held still for a frame";
  // Let go in the middle of the first turn, which ends 0.55 s after it began.
  player().wait(0.35);
  Attack(vec2(0));
  EXPECT_FALSE(titan.IsBladeAttacking());
  Object& axis = *titan.object().find("handAttackAxis");
  quat stopped = axis.localRotation();
  EXPECT_FALSE(player().waitUntil([] { return Slash() != nullptr; }, 1.5));
  EXPECT_EQ(axis.localRotation(), stopped);
}

TEST_F(Melee, SlashesLeaveFiveAheadOfTheScreenAndStrikeTwentyFurtherTheWayTheTitanFaces) {
  auto& titan = Drop<TiviMan>(SkillID::TitanTVMan);
  for (float way : {1.f, -1.f}) {
    SCOPED_TRACE(way > 0 ? "facing right" : "facing left");
    if (titan.direction != int(way)) {
      player().stick("MoveJoystick", {way, 0});
      player().stick("MoveJoystick", vec2(0));
      player().wait(0.5);
    }
    ASSERT_EQ(titan.direction, int(way));
    Attack({way, 0.1f});
    player().frame();
    ASSERT_TRUE(player().waitUntil([] { return Slash() != nullptr; }, 1));
    vec2 screen = titan.object().find("glow")->position();
    Object& slash = *Slash();
    EXPECT_THAT(slash.position(), IsNear(screen + vec2(5 * way, 0), 1e-3f));
    EXPECT_THAT(slash.position() + slash.right() * TiviManSlash::reach,
                IsNear(screen + vec2(25 * way, 0), 1e-3f));
    Attack(vec2(0));
    EXPECT_TRUE(player().waitUntil([] { return Slash() == nullptr; }, 3)) << "back in the pool";
  }
}

TEST_F(Melee, FacingLeftTheScreensAimAtMostFortyDegreesAboveTheFacing) {
  auto& titan = Drop<TiviWomen>(SkillID::TVWomen);
  player().stick("MoveJoystick", {-1, 0});
  player().stick("MoveJoystick", vec2(0));
  player().wait(0.5);
  ASSERT_EQ(titan.direction, -1);
  Attack({0, 1});
  ASSERT_TRUE(titan.IsAttack());
  std::vector<Object*> lights = titan.object().findAll("screenLight");
  ASSERT_EQ(lights.size(), 2u);
  for (Object* light : lights) {
    ASSERT_TRUE(light->isActive());
    vec2 beam = light->toWorld({1, 0}) - light->toWorld({0, 0});
    EXPECT_NEAR(glm::degrees(std::atan2(beam.y, beam.x)), 140, 0.5f);
  }
  Attack(vec2(0));
  for (Object* light : lights) EXPECT_FALSE(light->isActive());
}

TEST_F(Melee, EachWeaponWrecksATowerFromWhereItsTitanStandsClearOfItBothWays) {
  // Three towers with wide streets between them. The titan lands 40 from the middle one, is
  // turned toward it by a tap of the move stick and put down 16 or 20 from it, where its body
  // stands clear of it. Swept over the tower from there, its weapon alone must bring part of it
  // down.
  WriteAsset("Data/MapJson/map9.json", TestCity(3, 5, 4, 80));
  constexpr float kLeftFace = 95.68f, kRightFace = 112.32f;
  for (SkillID skill : {SkillID::TitanCameraMan, SkillID::TitanDrillMan, SkillID::TitanTVMan,
                        SkillID::TVWomen, SkillID::Wukong}) {
    for (float way : {1.f, -1.f}) {
      for (float gap : {16.f, 20.f}) {
        SCOPED_TRACE(testing::Message() << nameOf(skill) << (way > 0 ? ", rightward" : ", leftward")
                                        << ", " << gap << " from the tower");
        Reset();
        // What it throws may fly as far as the next towers; only this one counts.
        auto wrecked = [&] { return Harmed(kLeftFace, kRightFace); };
        float face = way > 0 ? kLeftFace : kRightFace;
        player().look(face - 40 * way);
        Choose(skill);
        player().tap({face - 40 * way, 0});
        ASSERT_TRUE(
            player().waitUntil([] { return UIMain::instance->ControlTitanUI->isActive(); }, 6));
        auto& titan = *PoolMgr::instance->skillObjHolder->getInChildren<TitanBase>().front();
        player().stick("MoveJoystick", {way, 0});
        player().frame();
        player().stick("MoveJoystick", vec2(0));
        player().wait(3);
        titan.Teleport({face - gap * way, titan.object().position().y});
        player().wait(3);
        EXPECT_GT((face - titan.object().position().x) * way, gap - 1) << "it did not step nearer";
        EXPECT_EQ(wrecked(), 0) << "its body stands clear of the tower";
        // From 70 degrees below the facing to 20 above and back, a step of 15 every 0.1 s.
        for (int i = 0; i < 60; ++i) {
          float a = glm::radians(-70 + 15 * float(std::abs(i % 12 - 6)));
          Attack({way * std::cos(a), std::sin(a)});
          player().wait(0.1);
        }
        EXPECT_GE(wrecked(), 3);
        Attack(vec2(0));
      }
    }
  }
}

// The weapons

TEST_F(Melee, TheHammerHitsOnlyWhatItKnocksAwayFastAndAtMostOnceInAFifthOfASecond) {
  Object& hammer = Make(fmt::format(
      R"({{"layer": "weapon", "position": [{}, {}],
           "components": {{"Body": {{"kind": "Kinematic", "mass": 5}}, "BoxCollider": {{"size": [4, 4]}},
                           "CameraManHammer": {{}}}},
           "children": [{{"name": "damagerPos"}}]}})",
      kSky.x, kSky.y));
  auto& head = hammer.require<CameraManHammer>();
  auto& body = hammer.require<Body>();
  auto blows = [] { return Active(*PoolMgr::instance->effectHolder, "CameraManHammerHit"); };

  // Pushed along slowly, a block is only grazed.
  ObjBase& grazed = Floating(kSky + vec2(3.5f, 0)).require<ObjBase>();
  body.setVelocity({1, 0});
  player().wait(1);
  EXPECT_GT(grazed.object().position().x, kSky.x + 3.6f) << "it was pushed";
  EXPECT_EQ(head.LastHit(), kLongAgo);
  EXPECT_EQ(blows(), 0);
  grazed.object().setActive(false);

  // Swung hard through a row, it strikes the first two together and the next not at all, as that
  // comes within a fifth of a second; swung down later, it strikes again.
  std::vector<ObjBase*> row;
  for (vec2 at : {vec2(8, 1), vec2(8, -1), vec2(11, 0)})
    row.push_back(&Floating(hammer.position() + at).require<ObjBase>());
  body.setVelocity({40, 0});
  ASSERT_TRUE(player().waitUntil([&] { return head.LastHit() != kLongAgo; }, 1));
  float first = head.LastHit();
  player().wait(0.15);
  EXPECT_EQ(head.LastHit(), first);
  EXPECT_EQ(blows(), 1);
  EXPECT_TRUE(Hurt(*row[0]) && Hurt(*row[1]) && Hurt(*row[2]))
      << "all within reach of the one blow";
  body.setVelocity(vec2(0));
  player().wait(0.2);
  Floating(hammer.position() - vec2(0, 8));
  body.setVelocity({0, -40});
  player().wait(0.3);
  EXPECT_GT(head.LastHit(), first + 0.2f);
  EXPECT_EQ(blows(), 2);
}

TEST_F(Melee, ASlashThrowsTheFirstTwentyTwoItFindsButNoTitanAndGoesBackToThePool) {
  struct Case {
    int plain, titans;
    int thrown;
  };
  for (Case row : {Case{30, 0, 22}, Case{4, 4, 4}}) {
    SCOPED_TRACE(testing::Message() << row.plain << " plain, " << row.titans << " titans");
    Reset();
    // The slash strikes 20 ahead of where it starts; the bodies stand in a grid about that point.
    vec2 centre = kSky + vec2(20, 0);
    std::vector<Body*> plain, titans;
    for (int i = 0; i < row.plain + row.titans; ++i) {
      vec2 at = centre + vec2(float(i % 6) * 2 - 5, float(i / 6) * 2 - 5);
      bool titan = i >= row.plain;
      (titan ? titans : plain).push_back(&Floating(at, titan).require<Body>());
    }
    Object& slash = SpawnSkillObject(PrefabsSkillName::TiviManSlashAttack, {kSky, 0});
    slash.require<TiviManSlash>().StartAttack();
    auto thrown = [](Body* body) {
      float speed = glm::length(body->velocity());
      return speed > 200 * 0.84f && speed < 200 * 1.16f;  // 200, give or take 15%
    };
    EXPECT_EQ(std::ranges::count_if(plain, thrown), row.thrown);
    EXPECT_EQ(std::ranges::count_if(titans, thrown), 0);
    EXPECT_TRUE(player().waitUntil([&] { return !slash.isActive(); }, 2));
  }
}

TEST_F(Melee, ADrillHurtsAllThatItMeetsButTheTitansAndRaisesDustOnceForThem) {
  Object& drill = Make(fmt::format(
      R"({{"layer": "weapon", "position": [{}, {}],
           "components": {{"BoxCollider": {{"size": [8, 8], "trigger": true}}, "DrillPartBase": {{}}}},
           "children": [{{"name": "drillAxis"}},
                        {{"name": "drillEffect", "extends": "Shared/Effects/Sparks"}}]}})",
      kSky.x, kSky.y));
  drill.require<DrillPartBase>().ActiveDrill(true);
  std::vector<ObjBase*> met;
  for (float x : {-2.f, 0.f, 2.f}) met.push_back(&Floating(kSky + vec2(x, 0)).require<ObjBase>());
  ObjBase& titan = Floating(kSky + vec2(0, 2.5f), true).require<ObjBase>();
  player().frame();
  player().frame();
  for (ObjBase* one : met) EXPECT_LE(one->health, 500 - 50);
  EXPECT_EQ(titan.health, 500);
  EXPECT_EQ(Active(*PoolMgr::instance->skillObjHolder, "DrillDamagerEffect"), 1);
}

TEST_F(Melee, ScreenLightsScorchWhatTheyCoverButNoTitan) {
  Object& light = Make(fmt::format(
      R"({{"position": [{}, {}], "components": {{"BoxCollider": {{"size": [12, 12], "trigger": true}},
                                               "TiviWomenScreenLight": {{}}}}}})",
      kTarget.x, kTarget.y));
  ObjBase& titan = Floating(kTarget + vec2(0, 1), true).require<ObjBase>();
  player().wait(1.3);
  EXPECT_GT(Harmed(), 5);
  EXPECT_EQ(titan.health, 500);
  light.setActive(false);
}

}  // namespace

}  // namespace Vornak::Quenlor
