#pragma once

#include <ostream>

#include "skills/SkillID.h"
#include "support/GameTest.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

/// One row of the test that every skill must pass. A family of skills lists its rows with
/// `INSTANTIATE_TEST_SUITE_P(Family, EverySkill, testing::Values(...), SkillCaseName)`.
struct SkillCase {
  SkillID skill;
  /// The player's gesture. `target` is the middle of a tower that stands in the middle of the view.
  std::function<void(Player&, vec2 target)> release = [](Player& player, vec2 target) {
    player.tap(target);
  };
  /// By then it has done its work.
  double seconds = 8;
  /// It is meant to stay until the map is changed.
  bool stays = false;
};

inline std::ostream& operator<<(std::ostream& out, const SkillCase& row) {
  return out << nameOf(row.skill);
}

inline std::string SkillCaseName(const testing::TestParamInfo<SkillCase>& info) {
  return std::string(nameOf(info.param.skill));
}

/// A game on a small map of brick towers, 16 wide and 23 high, at x = 0, 56, 112 and 168.
class TowersTest : public GameTest {
 protected:
  static constexpr vec2 kTarget{64, -19.3f};

  TowersTest();
  /// Back to the intact map, with the second tower in the middle of the view.
  void Reset();
  void Choose(SkillID skill);
  /// How many blocks have been hurt, set alight or moved since the reset, of all or of those that
  /// stood between `left` and `right` then.
  int Harmed(float left = -kInfinity, float right = kInfinity) const;
  /// The active children of the skill-object holder.
  static int SkillObjects();

 private:
  std::vector<std::pair<Handle<BlockBase>, vec2>> blocks_;
};

class EverySkill : public TowersTest, public testing::WithParamInterface<SkillCase> {};

}  // namespace Vornak::Quenlor
