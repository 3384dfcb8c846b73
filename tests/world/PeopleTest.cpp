#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "engine/physics/Forces.h"
#include "engine/physics/Joint.h"
#include "support/GameTest.h"
#include "world/Blast.h"
#include "world/people/HumanControl.h"

namespace Vornak::Quenlor {
namespace {

constexpr float kStreet = -30.88f;  // the flat ground's surface
/// A person's head is this far above its soles.
constexpr float kHeadHeight = 3.1f;

class People : public RunningGameTest {
 protected:
  People() { player().wait(1); }

  /// Standing in the street, facing left.
  HumanControl& Person(float x) {
    return Spawn("Human/Human", {x, kStreet + kHeadHeight}).require<HumanControl>();
  }
  void Wall(float x) {
    Make(fmt::format(R"({{"layer": "building", "position": [{}, {}], "components": {{
                         "Body": {{"kind": "Static"}}, "BoxCollider": {{"size": [1, 10]}}}}}})",
                     x, kStreet + 5));
  }
  static HumanPart& Part(HumanControl& person, std::string_view name) {
    return person.object().child<HumanPart>(name);
  }
  static int Bleeding() {
    int shown = 0;
    for (Object* effect : PoolMgr::instance->effectHolder->children())
      shown += effect->isActive() && effect->name.starts_with("HumanBloodEffect");
    return shown;
  }
};

TEST_F(People, OneWalksBackAndForthBetweenTwoWallsAndTurnsAtEach) {
  Wall(-7);
  Wall(7);
  HumanControl& person = Person(0);
  std::vector<double> turns;
  float least = 0, most = 0;
  bool right = person.IsMoveToRight();
  for (double t = 0; t < 40; t += 1 / 60.) {
    player().frame();
    const float x = person.object().position().x;
    least = std::min(least, x);
    most = std::max(most, x);
    if (std::exchange(right, person.IsMoveToRight()) != right) turns.push_back(gameTime());
    EXPECT_GT(person.object().position().y, kStreet + 2) << "still on its feet at " << gameTime();
  }
  EXPECT_GE(turns.size(), 3u) << testing::PrintToString(turns);
  for (size_t i = 1; i < turns.size(); ++i) EXPECT_GE(turns[i] - turns[i - 1], 1.75);
  EXPECT_LT(least, -2);
  EXPECT_GT(most, 2);
  EXPECT_GT(least, -6.5f);
  EXPECT_LT(most, 6.5f);
}

// Furniture stands in the rooms, where the turn ray, which sees only walls, cannot find it: people
// walk on in front of it.
TEST_F(People, OneWalksOnPastFurnitureInItsWay) {
  Wall(-11);
  Wall(11);
  struct Piece {
    const char* path;
    float x, halfHeight;
  };
  std::vector<std::pair<const char*, Object*>> pieces;
  for (const Piece& piece : std::initializer_list<Piece>{{"Blocks/Refrigerator", -3, 1.92f},
                                                         {"Blocks/FilingCabinet", 3, 1.5f}})
    pieces.emplace_back(piece.path, &Spawn(piece.path, {piece.x, kStreet + piece.halfHeight}));
  HumanControl& person = Person(0);
  std::map<const char*, bool> passed;
  for (double t = 0; t < 30; t += 1 / 60.) {
    player().frame();
    // Beyond it, seen from the middle of the street.
    for (auto [path, piece] : pieces) {
      const float x = piece->position().x;
      passed[path] |= (person.object().position().x - x) * glm::sign(x) > 2;
    }
  }
  for (auto [path, piece] : pieces) EXPECT_TRUE(passed[path]) << path;
}

// A table beside the chair is in reach of the sitter's hips as well. Which of the two a search
// finds first depends on where they stand and which was made first, so there are many of them.
TEST_F(People, ASitterWithATableInReachSitsOnItsChair) {
  struct Sitter {
    Object *chair, *table, *hips;
  };
  std::vector<Sitter> sitters;
  for (int i = 0; i < 30; ++i) {
    const float x = -120 + 8.f * float(i);
    auto makeTable = [&] {
      return &Make(fmt::format(R"({{"extends": "Blocks/WoodenTable", "position": [{}, {}]}})",
                               x - 3.2f, kStreet + 1));
    };
    Object* table = i % 2 ? makeTable() : nullptr;
    Object& chair = Make(fmt::format(
        R"({{"extends": "Blocks/WoodenChairs", "position": [{}, {}], "scale": [-1, 1]}})", x,
        kStreet + 1.37f));
    if (!table) table = makeTable();
    Object& seat = Spawn("Human/HumanInChair", {x, kStreet + 1.37f});
    sitters.push_back({&chair, table, &seat.child("Low_Body")});
  }
  for (const Sitter& sitter : sitters) {
    std::vector<Collider*> reach =
        physics().overlapCircle(sitter.hips->position(), 2, TagAndLayer::decorateLayerMask);
    ASSERT_TRUE(
        std::ranges::any_of(reach, [&](Collider* c) { return &c->object() == sitter.table; }));
  }
  player().wait(1);
  for (const Sitter& sitter : sitters) {
    EXPECT_TRUE(sitter.chair->find("seat")) << sitter.chair->position().x;
    EXPECT_FALSE(sitter.table->find("seat")) << sitter.chair->position().x;
  }
}

// The head carries the person's place: a turn re-poses the body under it and leaves it there,
// rather than sending it back to where the person was made.
TEST_F(People, ATurnLeavesItWhereItIs) {
  HumanControl& person = Person(0);
  player().wait(2);
  person.object().translate({6, 0});
  player().wait(1);
  const vec2 before = person.object().position();
  person.Flip();
  player().wait(0.5);
  EXPECT_THAT(person.object().position(), IsNear(before, 0.6f));
}

TEST_F(People, AHitLetsOneOutOfItsCageBleedingAndKeepsItFromTurningForThreeSeconds) {
  HumanControl& person = Person(0);
  person.PushInCage();
  player().wait(1);
  ASSERT_EQ(person.object().layer(), TagAndLayer::humanInCage);
  const int before = Bleeding();

  // Blood is shown at most about once in two seconds, however often it is hit.
  for (int i = 0; i < 10; ++i) {
    Part(person, "Mid_Body").Damage(1);
    player().frame();
  }
  EXPECT_FALSE(person.IsInCage());
  EXPECT_EQ(person.object().layer(), TagAndLayer::humanLayerMask);
  EXPECT_THAT(Bleeding() - before, testing::AllOf(testing::Ge(1), testing::Le(2)));

  const bool facing = person.IsMoveToRight();
  person.Flip();
  EXPECT_EQ(person.IsMoveToRight(), facing);
  player().wait(3.1);
  person.Flip();
  EXPECT_NE(person.IsMoveToRight(), facing);
}

TEST_F(People, OneThatLosesItsFootingGoesLimpAndStandsUpAgainWhereItLands) {
  HumanControl& person = Person(0);
  auto& lift = person.object().require<ConstantForce>();
  const vec2 held = lift.force;
  player().wait(2);
  ASSERT_GT(held.y, 0);

  person.object().translate({0, 6});
  player().waitUntil([&] { return lift.force != held; }, 0.05);
  EXPECT_EQ(lift.force, vec2(0));
  for (std::string_view foot : {"Foot1", "Foot2"})
    EXPECT_EQ(person.object().child<ConstantForce>(foot).force, vec2(0));

  EXPECT_TRUE(player().waitUntil([&] { return lift.force == held; }, 3));
  player().wait(3);
  EXPECT_GT(person.object().position().y, kStreet + 2.5f);
}

// The Part's rule alone would have the top half carried off into the sky by its head, held up by
// feet that still touch the street.
TEST_F(People, ATopHalfCutOffItsLegsFallsAndLies) {
  HumanControl& person = Person(0);
  player().wait(2);
  const float standing = person.object().position().y;
  for (std::string_view thigh : {"Up_Leg1", "Up_Leg2"})
    person.object().child<HingeJoint>(thigh).snap();
  float highest = standing;
  for (double t = 0; t < 4; t += 1 / 60.) {
    player().frame();
    highest = std::max(highest, person.object().position().y);
  }
  EXPECT_LT(highest, standing + 0.3f);
  EXPECT_LT(person.object().position().y, standing - 1);
}

TEST_F(People, AStrongBlastTearsOffLimbsAboutHalfOfWhichVanishButNeverTheHead) {
  std::vector<HumanControl*> crowd;
  for (int i = 0; i < 24; ++i) crowd.push_back(&Person(-120 + 10.f * i));
  player().wait(2);
  std::map<HumanPart*, bool> hinged;
  for (HumanControl* person : crowd)
    for (HumanPart* part : person->object().getInChildren<HumanPart>())
      hinged[part] = part->object().get<HingeJoint>() != nullptr;

  for (HumanControl* person : crowd)
    Blast{.radius = 2, .force = 120, .budget = 0}.Detonate(
        person->object().position() + vec2(0.3f, -1), TagAndLayer::GetBombCanApplyLayers());
  player().wait(2);

  int torn = 0, vanished = 0;
  for (auto [part, had] : hinged) {
    const bool gone = !part->isActive();
    if (part->bodyType == BodyType::head) {
      EXPECT_FALSE(gone);
    }
    if (had && !part->object().get<HingeJoint>()) ++torn;
    vanished += gone;
  }
  EXPECT_GE(torn, 20);
  EXPECT_GT(vanished, torn / 4);
  EXPECT_LT(vanished, torn * 3 / 4);
}

}  // namespace
}  // namespace Vornak::Quenlor
