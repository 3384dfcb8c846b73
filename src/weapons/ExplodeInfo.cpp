/*
 * Turns an ExplodeInfo into its blast, its visual effect and a random bang. The blast is handed to
 * Blast with the bomb layers and does not depend on the effects setting, which silences only the
 * visual part.
 */
#include "weapons/ExplodeInfo.h"

#include "core/Audio.h"
#include "core/MainGame.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

void ExplodeInfo::Detonate(vec2 centre) const {
  Blast{radius, force, maxBlocksGetDame, dameRandom}.Detonate(centre,
                                                              TagAndLayer::GetBombCanApplyLayers());
}

void ExplodeInfo::ShowEffectAt(vec2 position) const {
  if (!MainGame::effectIsOn() || effectName == PrefabsEffectName::none) return;
  SpawnEffect(effectName == PrefabsEffectName::randomExplode
                  ? GetRandomExplodeEffect()
                  : PoolMgr::GetEffectPrefabs(effectName),
              {position, 0, effectScale});
}

const Template* GetRandomExplodeEffect() {
  using enum PrefabsEffectName;
  // Draws on the enumerators' integer values with both ends included, so RandomExplode1 to
  // RandomExplode8 must stay consecutive.
  return PoolMgr::GetEffectPrefabs(
      PrefabsEffectName(rng().integer(int(RandomExplode1), int(RandomExplode8))));
}

void PlayRandomExplodeSound() {
  Audio::instance->PlaySound(rng().coin() ? audioEnum::MediumExplosion : audioEnum::HardExplosion);
}

}  // namespace Vornak::Quenlor
