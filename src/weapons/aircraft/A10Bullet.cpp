#include "weapons/BulletBase.h"

namespace Vornak::Quenlor {

/// The attack jet's cannon shot, which goes through two or three things.
class A10Bullet : public PiercingBullet, public ITeleportable {
 public:
  A10Bullet()
      : PiercingBullet(DataBullet::a10WarthogBulletDame, DataBullet::a10WarthogBulletSpeed) {}

  void SetStart(vec2 spawnPos, vec2 direction, float) override {
    BulletBase::SetStart(spawnPos, direction, 1);
    remainHit = rng().integer(2, 3);
    mainSprite->object().setLocalScale({0.07f, rng().between(5, 6.5f), 1});
  }

  void ITeleport(vec2 pos) override { object().setPosition(vec3(pos + object().up() * 10.f, 0)); }
};
REGISTER_COMPONENT(A10Bullet);

}  // namespace Vornak::Quenlor
