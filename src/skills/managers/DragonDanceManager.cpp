#include "skills/PathDrawingManager.h"
#include "weapons/creatures/DragonDance.h"

namespace Vornak::Quenlor {

/// The player draws a path with a finger, and when it is lifted a dragon winds out of a portal at
/// the path's start and along it. The dragon plays its own sounds.
class DragonDanceManager : public SkillManagerBase<DragonDanceManager, PathDrawingManager> {
 public:
  /// The most points of a drawn path.
  static constexpr int kMaxPoints = 200;

  DragonDanceManager() : SkillManagerBase(kMaxPoints, PrefabsSkillName::DragonDance) {}

 private:
  void LoadPath(Object& launched, const std::vector<vec2>& path) override {
    launched.require<DragonDance>().LoadPath(path);
  }
};
REGISTER_COMPONENT(DragonDanceManager);

}  // namespace Vornak::Quenlor
