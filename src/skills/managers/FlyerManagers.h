#pragma once

#include "skills/PathDrawingManager.h"

namespace Vornak::Quenlor {

/// The player draws a path with a finger, and the missile flies it when the finger is lifted.
class CruiseMissileManager : public SkillManagerBase<CruiseMissileManager, PathDrawingManager> {
 public:
  /// The most points of a drawn path.
  static constexpr int kMaxPoints = 500;

  CruiseMissileManager() : SkillManagerBase(kMaxPoints, PrefabsSkillName::CruiseMissile) {}

  void ActiveSkill() override;

 private:
  static constexpr std::string_view kFirstTimeKey = "CruiseMissileActiveFirstTime";

  void LoadPath(Object& launched, const std::vector<vec2>& path) override;
};

}  // namespace Vornak::Quenlor
