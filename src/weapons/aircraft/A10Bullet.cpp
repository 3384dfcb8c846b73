#include "core/Spawn.h"
#include "weapons/BulletBase.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// The attack jet's cannon shot, which goes through two or three things.
class A10Bullet : public BulletBase, public ITeleportable {
 public:
  A10Bullet() : BulletBase(DataBullet::a10WarthogBulletDame, DataBullet::a10WarthogBulletSpeed) {}

  void SetStart(vec2 spawnPos, vec2 direction, float) override {
    BulletBase::SetStart(spawnPos, direction, 1);
    remainHit = rng().integer(2, 3);
    mainSprite->object().setLocalScale({0.07f, rng().between(5, 6.5f), 1});
  }

  void ITeleport(vec2 pos) override { object().setPosition(vec3(pos + object().up() * 10.f, 0)); }

 private:
  void InitComponents() override {
    BulletBase::InitComponents();
    damePosition = object().child("damePosition");
  }

  void OnHit(Collider& other) override {
    if (--remainHit <= 0) BulletBase::OnHit(other);
    if (auto* target = other.object().get<ObjBase>()) {
      target->Damage(dame);
      target->IAddVelocityForce(object().right() * 150.f);
    }
    ShowEffect(PrefabsEffectName::DirtByBulletHitBuilding,
               {damePosition->position(), object().angle()});
  }

  Handle<Object> damePosition;
  int remainHit = 0;
};
REGISTER_COMPONENT(A10Bullet);

}  // namespace Vornak::Quenlor
