/*
 * Splits a falling bomb into nine bomblets that scatter, tumble and then dive. ClusterBomb opens
 * on a contact or on its timer, and its Explode override spawns the bomblets and starts each one,
 * all nine sharing a single glide draw. From there each bomblet's DipGround routine waits for its
 * dive height, lights the tail and drives the velocity until a contact or the time limit ends the
 * dive.
 */
#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "weapons/bombs/MiniClusterBombs.h"

namespace Vornak::Quenlor {

void MiniClusterBombs::SetStartForMiniClusterBombs(vec2 pos, vec2 forceDirection, bool glide) {
  object().setPosition(vec3(pos, 0));
  object().setAngle(0);
  // The spawn offset serves as the direction: x from -0.3 to 0.3 and y from -0.3 to 0, times 50,
  // gives up to 15 units a second to either side and up to 15 downward.
  bombInfo.rb2->setVelocity(forceDirection * 50.f);
  bombInfo.rb2->setAngularVelocity(rng().between(-200, 200));
  start(DipGround(glide));
}

void MiniClusterBombs::onContact(const Contact&) {
  if (ExplodeOnce()) CameraShake::instance->ShakeByBombingC130();
}

void MiniClusterBombs::InitComponents() {
  BombBase::InitComponents();
  fireTail = object().child<Particles>("fireTail");
}

Routine MiniClusterBombs::DipGround(bool glide) {
  // The dive begins 28 to 35 above the ground surface, or 58 to 65 for a glider whose draw
  // succeeds.
  float dipHeight = GroundLayer::GroundSurfaceYPos + rng().between(28, 35);
  if (glide && PellFunction::GetRandom(90)) dipHeight += 30;
  while (object().position().y >= dipHeight) co_await nextFrame();

  fireTail->play();
  if (!glide) {
    bombInfo.rb2->setAngularVelocity(0);
    // The dive follows the bomblet's own down direction, so the tumble's angle has to be undone
    // for it to fall straight.
    object().setAngle(0);
  }
  for (float end = gameTime() + kLongestDive; gameTime() < end;) {
    co_await nextFrame();
    // Set anew each frame, so that gravity or a knock cannot bend the dive for long, and a
    // spinning glider's course follows its current angle.
    bombInfo.rb2->setVelocity(object().up() * -150.f);
  }
  disableThis();
}

REGISTER_COMPONENT(MiniClusterBombs);

/// Opens two seconds into its fall, or on whatever it meets first.
class ClusterBomb : public BombBase, public ITeleportable {
 public:
  ClusterBomb()
      : BombBase({.radius = 1,
                  .force = 30,
                  .maxBlocksGetDame = 3,
                  .dameRandom = {30, 70},
                  .effectName = PrefabsEffectName::ClusterBombEffect}) {}

  void Explode() override {
    BombBase::Explode();
    CreateMiniClusterBombs();
  }

  void onContact(const Contact&) override { ExplodeOnce(); }
  void ITeleport(vec2 pos) override { object().setPosition(vec3(pos - object().up() * 5.f, 0)); }

 private:
  void OnActive() override {
    BombBase::OnActive();
    Audio::instance->PlaySound(audioEnum::ClusterFalling, 0.5f);
    start(ExplodeAuto());
  }

  Routine ExplodeAuto() {
    co_await seconds(2);
    ExplodeOnce();
  }

  void CreateMiniClusterBombs() {
    bool glide = PellFunction::GetRandom(2);
    for (int i = 0; i < 9; ++i) {
      vec2 offset = rng().in(Rect{{-0.3f, -0.3f}, {0.3f, 0}});
      vec2 position = object().position() + offset;
      SpawnSkillObject(PrefabsSkillName::ClusterMiniBombs, position)
          .require<MiniClusterBombs>()
          .SetStartForMiniClusterBombs(position, offset, glide);
    }
  }

  void PlayExplodeSound() override { Audio::instance->PlaySound(audioEnum::ClusterExplode); }
};
REGISTER_COMPONENT(ClusterBomb);

}  // namespace Vornak::Quenlor
