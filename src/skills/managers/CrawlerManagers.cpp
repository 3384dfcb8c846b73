#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "engine/resources/Resources.h"
#include "skills/SkillManagerBase.h"
#include "weapons/creatures/SkibidiScientist.h"
#include "weapons/creatures/Worm.h"

namespace Vornak::Quenlor {

/// A tap drops a magnet there, which starts to pull as soon as it is out.
class MagnetDrop : public SkillManagerBase<MagnetDrop> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::Magnet, {Pointer(), 0, vec3(1)});
    Audio::instance->PlaySound(audioEnum::Magnet);
  }
};
REGISTER_COMPONENT(MagnetDrop);

/// A tap calls a flying saucer in from the right of a start-size view, 15 to 20 below its top.
/// It takes the finger's x as its own. Taps are accepted only more than 1.5 s apart.
class UFOManager : public SkillManagerBase<UFOManager> {
  void ReleaseSkill() override {
    if (gameTime() - lastTimeReleaseSkill <= kInterval) return;
    lastTimeReleaseSkill = gameTime();
    const CameraShake& camera = *CameraShake::instance;
    vec2 place{camera.GetRightPosButOriginalSize().x + 15,
               camera.GetTopPosInOriginalSize().y + rng().between(-20.f, -15.f)};
    SpawnSkillObject(PrefabsSkillName::UFO, {place, 0, vec3(1)});
  }

  /// Seconds between two calls.
  static constexpr float kInterval = 1.5f;
  float lastTimeReleaseSkill = 0;
};
REGISTER_COMPONENT(UFOManager);

/// A tap brings a giant worm up under the finger, at most one each 0.5 s. Worms are made afresh
/// and remove themselves; those still out go with the manager.
class WormManager : public SkillManagerBase<WormManager> {
  void InitInAwake() override { wormPrefabs = &resources().requireTemplate("Object/Worm"); }

  void ReleaseSkill() override {
    if (gameTime() - lastTimeClick < kInterval) return;
    lastTimeClick = gameTime();
    Object& worm = scene().instantiate(*wormPrefabs, PoolMgr::instance->skillObjHolder);
    wormActive.emplace_back(worm);
    worm.require<Worm>().AttackThis(Pointer());
  }

  void onDestroy() override {
    for (Handle<Object>& worm : wormActive)
      if (worm) worm->destroy();
    wormActive.clear();
  }

  /// Seconds between two taps that call a worm.
  static constexpr float kInterval = 0.5f;
  float lastTimeClick = 0;
  const Template* wormPrefabs = nullptr;
  std::vector<Handle<Object>> wormActive;
};
REGISTER_COMPONENT(WormManager);

/// A tap sends a flying scientist at the finger's point, at most one each 0.3 s.
class SkibidiScientistManager : public SkillManagerBase<SkibidiScientistManager> {
  void ReleaseSkill() override {
    if (gameTime() - *lastTimeSpawnToiletMotherShip < kInterval) return;
    *lastTimeSpawnToiletMotherShip = gameTime();
    vec2 point = Pointer();
    SpawnSkillObject(PrefabsSkillName::SkibidiScientist, {point, 0})
        .require<SkibidiScientistControl>()
        .AttackThisPos(point);
  }

  /// Seconds between two calls.
  static constexpr float kInterval = 0.3f;
  static inline PerRun<float> lastTimeSpawnToiletMotherShip{0};
};
REGISTER_COMPONENT(SkibidiScientistManager);

}  // namespace Vornak::Quenlor
