#pragma once

#include <limits>
#include <list>

#include "titans/TitanBase.h"

namespace Vornak::Quenlor {

class TitanPcSwordsGroup;

/// The computer titan. A ring of swords floats about it and turns toward the attack stick; while
/// the stick is held, after a short charge, one sword of the ring is thrown every 0.7 s, and its
/// hand follows the stick.
class TitanPC : public TitanFlyBase {
 public:
  void SetUpInAppeart() override;
  void onFrame() override;

  TitanPcSwordsGroup* Swords() const { return swordsGroupScript.get(); }

 protected:
  void InitComponents() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;

 private:
  void CreateSwordsAround();
  void RotateHand(vec2 d);
  Routine FireBulletAuto();

  Handle<Object> handMove, handMoveFromCenter;
  Handle<TitanPcSwordsGroup> swordsGroupScript;
  TaskHandle fireBulletCorou;
  bool fireInLastFrame = false;
};

/// The pooled ring of swords of the computer titan. Its direct children are the places
/// "swordAxis", each holding its sword "mainMesh" first. It trails its titan, faces as it faces,
/// and goes back to the pool once the titan is gone. The swords bob and spin without end; a sword
/// thrown leaves its place empty for `swordShootCd` seconds.
class TitanPcSwordsGroup : public Component {
 public:
  /// The share of the way to its titan covered a second.
  static constexpr float swordFollowSpeed = 2.75f;
  static constexpr float swordShootCd = 3;
  /// Seconds: the shortest time between two throws.
  static constexpr float kShootGap = 0.5f;

  void SetStart(Object& target);
  /// Turns every place toward `v`.
  void RotateAllSword(vec2 v);
  /// Throws the sword of the first ready place, if there is one and the last throw is not too near.
  void ShootSword();

  const std::vector<Handle<Object>>& Places() const { return swordAxis; }
  const std::list<Handle<Object>>& ReadyPlaces() const { return swordsEnable; }

  void onFrame() override;
  void onDisable() override;

 private:
  void SetSwordFly();
  void SwordFly(Object& sword);
  void FollowTarget();
  Routine ActiveSword(Handle<Object> place);

  std::vector<Handle<Object>> swordAxis;
  std::vector<Handle<Object>> SwordsChildren;
  std::vector<vec2> swordsOriginalPos;
  std::list<Handle<Object>> swordsEnable;
  Handle<Object> targetFollow;
  float lastTimeShoot = std::numeric_limits<float>::lowest();
};

/// A sword thrown from the ring. It speeds along its right axis and arms itself only 10 units from
/// where it was thrown. At its first contact with anything but a titan it vanishes and knocks away
/// what lies along its path; it hurts nothing. After 5 s it goes back to the pool by itself.
class TitanPcSwords : public Component {
 public:
  /// Units a second given to what a sword strikes; the impulse of the throw, along the sword; units
  /// a second gained each second along its flight.
  static constexpr float forceToTarget = 400, initialForce = 2000, acceleration = 8000;
  /// Units from the throw before it can strike, and seconds before it goes back to the pool.
  static constexpr float kArmedFrom = 10, kLifeTime = 5;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override { stopAllRoutines(); }
  void onPhysicsStep() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void ContactDame();
  void HitEffect();
  Routine ActiveCl2Auto();
  Routine DisableAuto();

  Handle<Body> rb2;
  Handle<Collider> cl2;
  bool collisionFirstTime = false;
  vec2 spawnPos{0};
};

}  // namespace Vornak::Quenlor
