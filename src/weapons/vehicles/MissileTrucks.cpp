#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "engine/particles/Particles.h"
#include "weapons/vehicles/HeavyRockets.h"
#include "weapons/vehicles/LauncherTruck.h"

namespace Vornak::Quenlor {

/// What sets the two missile trucks apart.
struct MissileLoad {
  PrefabsSkillName missile;
  int missileInATurnCount;
  /// Seconds after each launch.
  float missileCountdown;
  /// The piston's local x with the tower raised.
  float pistonOut;
  /// Seconds between the wait after the last launch and the drive back.
  float afterLaunch;
};

/// A truck that raises a launch tower on a piston and fires heavy missiles from it. Destroyed, it
/// is only marked dead, and finishes its attack.
class MissileTruck : public LauncherTruck {
 protected:
  MissileTruck(const TruckDrive& drive, const MissileLoad& load)
      : LauncherTruck(drive), load(load) {}

  void InitInAwake() override {
    LauncherTruck::InitInAwake();
    towerAxis = object().child("towerAxis");
    towerPiston = object().child("towerPiston");
    LaunchEffect = object().child<Particles>("LaunchEffect");
    missilePos = object().child("MissilePos");
    missileFake = object().child("missileFake");
  }

 private:
  void ResetLauncher() override {
    towerAxis->setLocalRotation({});
    towerPiston->setLocalPosition(vec3(0));
    missileFake->setActive(true);
  }

  void OnPlaced(bool fromLeft) override {
    LaunchEffect->object().setLocalRotation(rotationAboutZ(fromLeft ? 180 : 0));
  }

  float StopOffset() const override {
    return 17.5f * rng().between(0.95f, 1.1f) + rng().between(-3, 3);
  }

  void StopLauncher() override {
    stopTweens(*towerAxis);
    stopTweens(*towerPiston);
  }

  Routine LaunchRocket(vec2 attackPos) override {
    TaskHandle raising = tween(towerAxis).rotateLocal(90, 2.75f).ease(Ease::InSine);
    Audio::instance->PlaySound(audioEnum::TankMove);
    co_await raising;
    co_await seconds(0.5f);

    TaskHandle pushing = tween(towerPiston).moveLocalX(load.pistonOut, 1).ease(Ease::Linear);
    Audio::instance->PlaySound(audioEnum::TankMove);
    co_await pushing;
    co_await seconds(0.2f);

    for (int i = 0; i < load.missileInATurnCount; ++i) {
      LaunchEffect->play();
      Object& missile = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(load.missile));
      missile.setParent(PoolMgr::instance->skillObjHolder);
      missile.setActive(true);
      missile.setPosition(vec3(missilePos->position(), 0));
      missile.setRotation({});
      missile.require<HeavyRocket>().Launch(attackPos);
      Audio::instance->PlaySound(audioEnum::RPGShoot);
      missileFake->setActive(false);
      co_await seconds(load.missileCountdown);
    }
    co_await seconds(load.afterLaunch);
    ComeBackSpawnPos();
  }

  MissileLoad load;
  Handle<Object> towerAxis, towerPiston, missilePos, missileFake;
  Handle<Particles> LaunchEffect;
};

/// Fires one heavy ballistic missile from deep inside the view.
class Hwasong12Truck : public MissileTruck {
 public:
  /// Units a second; missiles of one launch; seconds after each launch.
  static constexpr float moveSpeed = 6;
  static constexpr int missileInATurnCount = 1;
  static constexpr float missileCountdown = 4;
  /// Counts the trucks made; each takes its sprites' orders from it.
  static inline PerRun<int> index;

  Hwasong12Truck()
      : MissileTruck({.placeDistance = 15,
                      .moveSpeed = moveSpeed,
                      .wheelTurnPeriod = 1.5f,
                      .fadeIn = false,
                      .backDelay = 0,
                      .followRate = 20,
                      .wheelParent = "wheelParent"},
                     {.missile = PrefabsSkillName::Hwasong12Missile,
                      .missileInATurnCount = missileInATurnCount,
                      .missileCountdown = missileCountdown,
                      .pistonOut = -0.77f,
                      .afterLaunch = 5}) {}

 private:
  void InitInAwake() override {
    MissileTruck::InitInAwake();
    SetSortingLayer();
  }

  void SetSortingLayer() {
    int base = ++*index;
    object().child<SpriteRenderer>("missileFake").order = base;
    object().child<SpriteRenderer>("mainSprite").order = base + 1;
    object().child<SpriteRenderer>("mainSprite2").order = base + 1;
    for (Object* wheel : object().child("wheelParent").children())
      wheel->require<SpriteRenderer>().order = base + 2;
  }
};
REGISTER_COMPONENT(Hwasong12Truck);

/// Fires two cruise missiles, four seconds apart.
class K300PTruck : public MissileTruck {
 public:
  /// Units a second; missiles of one launch; seconds after each launch.
  static constexpr float moveSpeed = 6;
  static constexpr int missileInATurnCount = 2;
  static constexpr float missileCountdown = 4;

  K300PTruck()
      : MissileTruck({.placeDistance = 15,
                      .moveSpeed = moveSpeed,
                      .wheelTurnPeriod = 1.5f,
                      .fadeIn = false,
                      .backDelay = 4,
                      .followRate = 30,
                      .wheelParent = "wheelParent"},
                     {.missile = PrefabsSkillName::K300PBastionMissile,
                      .missileInATurnCount = missileInATurnCount,
                      .missileCountdown = missileCountdown,
                      .pistonOut = -3.72f,
                      .afterLaunch = 2}) {}
};
REGISTER_COMPONENT(K300PTruck);

}  // namespace Vornak::Quenlor
