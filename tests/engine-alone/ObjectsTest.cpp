/*
 * Checks how objects are found by name in a tree, and what happens when a second copy is made of a
 * component of which the scene keeps one. The copies are played through the same sequence for each
 * SecondCopy rule, with a frame after each destruction so that it has taken effect before the
 * result is read.
 */
#include "engine/scene/OneInScene.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {

namespace {

class EngineObjects : public EngineTest {};

TEST_F(EngineObjects, NamesAreSearchedLevelByLevel) {
  // The deep "glow" is written first, so a search that went down each branch in turn would find it
  // first.
  Object& root = make(R"({"name": "root", "children": [
      {"name": "branch", "children": [{"name": "glow", "tag": "deep", "components": {"Probe": {}}}]},
      {"name": "glow", "tag": "shallow", "active": false}]})");
  EXPECT_EQ(root.find("glow")->tag, "shallow") << "a nearer level first, active or not";
  ASSERT_EQ(root.findAll("glow").size(), 2u);
  EXPECT_EQ(root.findAll("glow").at(1)->tag, "deep");
  EXPECT_THAT(root.findAll<Probe>("glow"),
              testing::ElementsAre(root.findAll("glow").at(1)->get<Probe>()))
      << "only those that have one";
  EXPECT_EQ(root.find("root"), &root) << "itself included";
  EXPECT_EQ(root.find("none"), nullptr);
  // find answers a missing name with null, whereas child takes it as an error in the content and
  // throws.
  EXPECT_THROW(root.child("none"), ContentError);
}

/// A component of which the scene keeps one; it notes whether its creation went on.
template <SecondCopy rule>
struct Keeper : OneInScene<Keeper<rule>, rule> {
  // claimPlace answers false to a copy that does not get the place.
  void onCreate() override { wentOn = this->claimPlace(); }
  bool wentOn = false;
};

struct Outcome {
  // Filled by position below: {false, false, true} is a copy that lives on without holding the
  // place.
  bool secondIsInstance, secondWentOn, secondStays;
  bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by its name and uses it to print an Outcome when a comparison fails.
void PrintTo(const Outcome& o, std::ostream* out) {
  *out << "{instance " << o.secondIsInstance << ", went on " << o.secondWentOn << ", stays "
       << o.secondStays << "}";
}

TEST_F(EngineObjects, ASecondCopyFollowsTheRuleOfItsClass) {
  // Made one after the other, then the first goes and a third is made.
  auto play = [&]<SecondCopy rule>() {
    using K = Keeper<rule>;
    Handle<K> first = make("{}").template add<K>();
    Handle<K> second = make("{}").template add<K>();
    EXPECT_TRUE(first->wentOn);
    frame();
    // A copy that destroyed itself is gone by now, so `second` has to be tested before it is used.
    const Outcome outcome{K::instance == second, second && second->wentOn, bool(second)};
    first->object().destroy();
    if (second) second->object().destroy();
    frame();
    EXPECT_FALSE(K::instance) << "nothing holds the place once its holder has gone";
    Handle<K> third = make("{}").template add<K>();
    EXPECT_TRUE(third->wentOn && K::instance == third) << "the place is free again";
    return outcome;
  };
  // The rule cannot be deduced from an argument, so the lambda's call operator is named to pass
  // it.
  EXPECT_EQ(play.operator()<SecondCopy::takesOver>(), (Outcome{true, true, true}));
  EXPECT_EQ(play.operator()<SecondCopy::destroysItself>(), (Outcome{false, false, false}));
  EXPECT_EQ(play.operator()<SecondCopy::standsAside>(), (Outcome{false, false, true}));
}

}  // namespace

}  // namespace engine
