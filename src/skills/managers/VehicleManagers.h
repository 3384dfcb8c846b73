#pragma once

#include "skills/SkillManagerBase.h"

namespace Vornak::Quenlor {

/// Sends a tank at the tapped point, at most ten at a time. Choosing another skill forgets those
/// that are out.
class TankManager : public SkillManagerBase<TankManager> {
 public:
  /// The most tanks on the map at once.
  static constexpr int maxTanks = 10;
  /// Tanks out now; each lowers it as it fades out after its attack. Below 0 when the tanks sent
  /// before the skill was chosen again drive back after it.
  static inline PerRun<int> numberOfTank;

  void onDisable() override { *numberOfTank = 0; }
  void onDestroy() override { *numberOfTank = 0; }

 private:
  void InitInAwake() override;
  void ReleaseSkill() override;
};

}  // namespace Vornak::Quenlor
