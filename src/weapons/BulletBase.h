#pragma once

#include "weapons/Draggable.h"

namespace Vornak::Quenlor {

/// Damage of a hit, and speed in units a second.
struct DataBullet {
  static constexpr float a10WarthogBulletDame = 40, a10WarthogBulletSpeed = 320;
  static constexpr float tankBulletSpeed = 650, tankBulletDame = 60;
  static constexpr float C130HerculesBulletDame = 50, C130HerculesBulletSpeed = 100;
  static constexpr float tankMachineGunBulletDame = 40, tankMachineGunBulletSpeed = 400;
  static constexpr float toiletEmperorBulletDame = 80, toiletEmperorBulletSpeed = 70;
};

/// Base of the bullets that fly straight, along their up axis, with a trigger collider. One ends at
/// its last hit, or when its time is up.
class BulletBase : public Draggable<BulletBase> {
 public:
  /// Call it after activating the bullet, with a unit `direction`.
  virtual void SetStart(vec2 spawnPos, vec2 direction, float multiplySpeed);

  void onCreate() final { InitComponents(); }
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

 protected:
  BulletBase(float dame, float speed, float lifeTime = 2)
      : dame(dame), speed(speed), lifeTime(lifeTime) {}

  /// An override calls this one first.
  virtual void InitComponents();
  virtual void OnHit(Collider& other);
  virtual void DisableBullet();

  float dame, speed, lifeTime;
  float remainLifeTime = 0;
  /// It has made its last hit, and ignores further contacts.
  bool isHit = false;
  Handle<Body> rb2;
  Handle<SpriteRenderer> mainSprite;
};

/// A cannon or machine-gun round that goes through a few things, hurting and pushing each, and
/// kicks up dirt at its child "damePosition" where it hits.
class PiercingBullet : public BulletBase {
 protected:
  using BulletBase::BulletBase;

  void InitComponents() override;
  void OnHit(Collider& other) override;

  /// How many things this shot may still go through; set it at each start.
  int remainHit = 0;

 private:
  Handle<Object> damePosition;
};

}  // namespace Vornak::Quenlor
