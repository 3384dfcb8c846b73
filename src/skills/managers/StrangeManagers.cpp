/*
 * Turns taps into black holes, gravity beams, shock waves and teleport gates. The first three
 * finish their work within one touch, while a gate needs two taps and is remembered between them
 * in `currenTeleportGate`. That handle decides whether a tap places an entry or an exit, and
 * whether leaving the skill has a gate to close.
 */
#include "skills/managers/StrangeManagers.h"

#include "core/Audio.h"
#include "core/Ground.h"
#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"
#include "ui/Tutorial.h"
#include "weapons/strange/BlackHole.h"
#include "weapons/strange/GravityEffect.h"
#include "weapons/strange/ShockWave.h"
#include "weapons/strange/TeleportGate.h"

namespace Vornak::Quenlor {

class BlackHoleManager : public SkillManagerBase<BlackHoleManager> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::BlackHole, Pointer()).require<BlackHole>().StartBlackHole();
    Audio::instance->PlaySound(audioEnum::BlackHole);
  }
};
REGISTER_COMPONENT(BlackHoleManager);

/// At most one beam each 0.7 s, counted from the start of the game clock.
class GravityEffectManager : public SkillManagerBase<GravityEffectManager> {
  void ReleaseSkill() override {
    if (gameTime() - lastTimeCreateGravity < 0.7f) return;
    lastTimeCreateGravity = gameTime();
    // Only the finger's x counts; the beam stands at surface level however high the tap was.
    vec2 point{Pointer().x, GroundLayer::GroundSurfaceYPos};
    Object& effect = SpawnSkillObject(PrefabsSkillName::GravityWeapon, point);
    effect.require<GravityEffect>().RenovationProcess(point);
    effect.setPosition(vec3(point, 0));
  }

  float lastTimeCreateGravity = 0;
};
REGISTER_COMPONENT(GravityEffectManager);

/// The wave goes out as the finger comes down, whatever the finger does next, and leaves no mark.
class ShockWaveManager : public SkillManagerBase<ShockWaveManager> {
  void StartClick() override {
    auto& wave =
        SpawnSkillObject(PrefabsSkillName::ShockWaveExplode, Pointer()).require<ShockWaveExplode>();
    wave.BeginShockWave(-1);
    wave.ShockWavePhysic();
  }
  void DrawCircleOnClick() override {}
};
REGISTER_COMPONENT(ShockWaveManager);

void TeleportManager::ActiveSkill() {
  StartTutorialOnFirstUse(kFirstTimeKey, &Tutorial::TeleportGateTutorial);
  SkillManagerBase::ActiveSkill();
}

void TeleportManager::ReleaseSkill() {
  // A map change takes a half-placed gate back to the pool.
  if (!currenTeleportGate || !currenTeleportGate->isActive()) {
    Object& gate = SpawnSkillObject(PrefabsSkillName::TeleportGate, Pointer());
    // Kept so that the next tap finds this gate active and sets its exit instead of spawning
    // another.
    currenTeleportGate = gate.require<TeleportGate>();
    currenTeleportGate->SetStart();
    currenTeleportGate->SetPortIn(Pointer());
    return;
  }
  currenTeleportGate->SetPortOut(Pointer());
  currenTeleportGate->OpenGate();
  // Letting go of the opened gate makes the next tap start a new one, and keeps `onDisable` from
  // closing a finished gate.
  currenTeleportGate = nullptr;
}

void TeleportManager::onDisable() {
  if (!currenTeleportGate || !currenTeleportGate->isActive()) return;
  // The callback holds its own handle, since by the time it runs the gate may be gone or the
  // member may point to a newer one; the member is cleared only if it still names this gate.
  Handle<TeleportGate> gate = currenTeleportGate;
  gate->ClosePortIn([this, gate] {
    if (gate) PoolMgr::Despawn(gate->object());
    if (currenTeleportGate == gate) currenTeleportGate = nullptr;
  });
}

void TeleportManager::onDestroy() {
  if (currenTeleportGate) currenTeleportGate->CleanPortIn();
}

REGISTER_COMPONENT(TeleportManager);

}  // namespace Vornak::Quenlor
