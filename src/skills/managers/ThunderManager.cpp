#include <limits>

#include "core/Audio.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "skills/SkillManagerBase.h"
#include "weapons/sky/Lightning.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

/// A tap brings a bolt down from the finger to what lies near it, now and then two; at most a
/// strike each 0.3 s.
class ThunderManager : public SkillManagerBase<ThunderManager> {
 public:
  /// Where a bolt from `start` ends: a magnet, a hit within `distance`, the ground below, or at
  /// worst the origin.
  static vec2 GetTarget(vec2 start, float distance) {
    if (auto target = Lightning::GetTarget(start, distance, hitLayer)) return *target;
    vec2 down = normalizedOrZero({rng().between(-0.2f, 0.2f), -1});
    if (auto ground = physics().raycast(start, down, 70, TagAndLayer::groundLayerMask))
      return ground->point;
    return vec2(0);
  }

 private:
  void ReleaseSkill() override { CallAThunder(); }

  void CallAThunder() {
    if (gameTime() < lastTimeSpawnThunder + 0.3f) return;
    lastTimeSpawnThunder = gameTime();
    Audio::instance->PlaySound(audioEnum::Thunder);
    vec2 s = Pointer();
    bool second = PellFunction::GetRandom(10);
    for (int bolt = 0; bolt < (second ? 2 : 1); ++bolt) {
      Object* effect = SpawnEffect(PoolMgr::GetSkillPrefabs(PrefabsSkillName::ThunderEffect), {s});
      vec2 t = GetTarget(s, 50);
      if (effect) {
        effect->setAngle(Lightning::AngleToward(s, t));
        effect->child("skyBolt").setAngle(0);
        auto& particles = effect->require<Particles>();
        float size = Lightning::kSizePerLength * glm::distance(s, t);
        particles.size = {size, size};
        particles.play();
      }
      PhysicExplode(t);
      EffectExplode(t);
    }
  }

  void PhysicExplode(vec2 t) const {
    Blast{.radius = 3,
          .force = 70,
          .budget = std::numeric_limits<int>::max(),
          .damage = {dameToBlock.x, dameToBlock.y}}
        .Detonate(t, hitLayer);
  }

  static void EffectExplode(vec2 t) {
    if (!MainGame::effectIsOn()) return;
    SpawnEffect(PoolMgr::GetSkillPrefabs(PrefabsSkillName::ThunderExplodeBlue), {t});
  }

  static constexpr LayerMask hitLayer = TagAndLayer::GetThunderCanHitLayers();
  /// Health that a strike takes from each object in reach, drawn from between the two.
  vec2 dameToBlock{40, 51};
  float lastTimeSpawnThunder = std::numeric_limits<float>::lowest();
};
REGISTER_COMPONENT(ThunderManager);

}  // namespace Vornak::Quenlor
