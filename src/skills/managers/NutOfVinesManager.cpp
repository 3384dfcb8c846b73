#include <algorithm>

#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "skills/SkillManagerBase.h"
#include "weapons/creatures/Vines.h"

namespace Vornak::Quenlor {

/// A tap plants a vine nut on the block under the finger and covers every block within reach in
/// vines, which then spread by themselves. A nut is not planted within 2 of another.
class NutOfVinesManager : public SkillManagerBase<NutOfVinesManager> {
 public:
  static inline LayerMask vineGrowOnLayer = TagAndLayer::GetClingingByVinesLayer();
  /// Units.
  static constexpr float minSpaceBetweenNuts = 2, kTouchReach = 0.5f;

 private:
  void ReleaseSkill() override { SetNutOfVines(); }

  void SetNutOfVines() {
    vec2 point = Pointer();
    if (!CheckDistanceToOthersNut(point)) return;
    std::vector<Collider*> touched = physics().overlapCircle(point, kTouchReach, vineGrowOnLayer);
    if (touched.empty()) return;
    std::vector<Collider*> all =
        physics().overlapCircle(point, VinesSpearManager::vinesSpearRadius, vineGrowOnLayer);
    if (all.empty()) return;
    SetNutOfVinesImageToBlock(*touched.front(), point);
    VinesSpearManager& vines = *VinesSpearManager::instance;
    for (Collider* collider : all) {
      auto* carrier = collider->object().get<ICanGrowVines>();
      if (!carrier) continue;
      carrier->ICreateVines();
      vines.AddWaitingToSpread(*carrier);
      vines.AddToListDameByVines(collider->object());
    }
  }

  /// True when no active nut lies closer than `minSpaceBetweenNuts`. Forgets nuts that are gone.
  bool CheckDistanceToOthersNut(vec2 point) {
    std::erase_if(nutOfVineExited, [](const Handle<Object>& nut) { return !nut; });
    return std::ranges::none_of(nutOfVineExited, [&](const Handle<Object>& nut) {
      return nut->isActive() && glm::distance(nut->position(), point) < minSpaceBetweenNuts;
    });
  }

  void SetNutOfVinesImageToBlock(Collider& hit, vec2 point) {
    Object& block = hit.object();
    auto* carrier = block.get<ICanGrowVines>();
    if (!block.isActive() || !carrier) return;
    Object& nut = SpawnSkillObject(PrefabsSkillName::NutOfVines, {point, rng().between(-10, 10)});
    nut.setParent(block);
    nut.require<NutOfVines>().RootSpearAround(block);
    if (std::ranges::find(nutOfVineExited, Handle<Object>(nut)) == nutOfVineExited.end())
      nutOfVineExited.emplace_back(nut);
    carrier->ISetNutOfVines(nut);
  }

  std::vector<Handle<Object>> nutOfVineExited;
};
REGISTER_COMPONENT(NutOfVinesManager);

}  // namespace Vornak::Quenlor
