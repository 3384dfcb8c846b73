#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/Spawn.h"
#include "weapons/BombBase.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// Falls through a building, hurting all that it passes, and explodes in the ground. Only the
/// ground meets its solid collider; the city meets its trigger.
class GBU_57Bomb : public BombBase, public ITeleportable {
 public:
  GBU_57Bomb()
      : BombBase({.radius = 7,
                  .force = 80,
                  .maxBlocksGetDame = 4,
                  .dameRandom = {49, 59},
                  .effectScale = vec3(2)}) {}

  void onTriggerEnter(Collider& other) override {
    if (auto* target = other.object().get<ObjBase>()) {
      target->Damage(float(rng().integer(30, 50)));
      target->ISetVelocity({0, -20});
    }
    ShowEffect(PrefabsEffectName::DirtThroughBuilding, {throughPos->position(), object().angle()});
  }

  void onContact(const Contact&) override {
    if (!ExplodeOnce()) return;
    CameraShake::instance->ShakeByGBU_57Bomb();
    DigInGround::instance->DigAHole(object().position(), explodeInfo.radius + rng().between(-1, 1));
  }

  void ITeleport(vec2 pos) override { object().setPosition(vec3(pos - object().up() * 5.f, 0)); }

 private:
  void InitComponents() override {
    BombBase::InitComponents();
    throughPos = object().child("throughPos");
  }

  void PlayExplodeSound() override { Audio::instance->PlaySound(audioEnum::GbuExplode); }

  Handle<Object> throughPos;
};
REGISTER_COMPONENT(GBU_57Bomb);

}  // namespace Vornak::Quenlor
