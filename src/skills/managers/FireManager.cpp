#include "core/Audio.h"
#include "core/MainGame.h"
#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "skills/SkillManagerBase.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// A flame follows the finger and sets alight what it passes over. The flame is taken from the
/// pool while the skill is chosen, and burns only while the finger is down.
class FireManager : public SkillManagerBase<FireManager> {
 public:
  /// Seconds between two lightings while the finger moves.
  static constexpr float overlapFireCountDown = 0.05f;
  /// Units.
  static constexpr float burnRadius = 2;

  /// The flame comes with the choice of the skill, and not with the scene's start, when the
  /// manager is on only until its first frame.
  void ActiveSkill() override {
    SkillManagerBase::ActiveSkill();
    if (!fireEffect) fireEffect = GetFireFromPool();
  }

  /// Back on with the skill switch (the block placing mode closed): the flame comes back too.
  void onEnable() override {
    SkillManagerBase::onEnable();
    if (hasActive && !fireEffect) fireEffect = GetFireFromPool();
  }

  void onDisable() override {
    if (fireEffect) PoolMgr::Despawn(fireEffect->object());
    fireEffect = {};
  }

 private:
  void InitInAwake() override { burnableLayer = TagAndLayer::GetFireCanHitLayers(); }

  Handle<Particles> GetFireFromPool() const {
    Object& flame = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::FireDrag));
    flame.setParent(PoolMgr::instance->effectHolder, Keep::Local);
    flame.setActive(true);
    return flame.require<Particles>();
  }

  void StartDragSkillProcess() override {
    if (MainGame::effectIsOn() && fireEffect) {
      fireEffect->object().setPosition(Pointer());
      fireEffect->play();
    }
    remainFireCountDown = 0;
    Audio::instance->PlaySound(audioEnum::FireBurn);
  }

  void UpdateDragSkillOnMouseDrag() override { UpdateFireInMousePos(); }

  void ReleaseDragSkill() override {
    if (MainGame::effectIsOn() && fireEffect) fireEffect->stop();
  }

  void UpdateFireInMousePos() {
    if (!fireEffect) return;
    vec2 at = Pointer();
    fireEffect->object().setPosition(at);
    remainFireCountDown -= deltaTime();
    if (remainFireCountDown > 0) return;
    remainFireCountDown = overlapFireCountDown;
    for (Collider* near : physics().overlapCircle(at, burnRadius, burnableLayer))
      if (auto* target = near->object().get<ObjBase>()) target->IStartBurn();
  }

  float remainFireCountDown = 0;
  LayerMask burnableLayer;
  Handle<Particles> fireEffect;
};
REGISTER_COMPONENT(FireManager);

}  // namespace Vornak::Quenlor
