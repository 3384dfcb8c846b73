/*
 * Bursts the loudspeaker into small bombs and runs each of them. SpawnMusicalNote puts them all at
 * the speaker's own position and calls SetStart, whose random throw is what spreads them and which
 * also lights the fuse. Until that runs out, onContact deals knock damage and shakes the sprite,
 * each held back by its own timer.
 */
#include "weapons/placed/LoudspeakerBomb.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "weapons/BombBase.h"
#include "weapons/placed/FireWork.h"

namespace Vornak::Quenlor {

/// One of the loudspeaker's eight: thrown out fast, it rattles about, knocking what it meets, and
/// goes off four to five seconds later.
class MiniLoudSpeakerBomb : public BombBase {
 public:
  /// What a knock does to what it meets.
  static constexpr float collisionDamager = 30;
  /// Units a second, at most, on either axis.
  static constexpr float startForce = 250;

  MiniLoudSpeakerBomb()
      : BombBase({.radius = 1.5f,
                  .force = 70,
                  .maxBlocksGetDame = 4,
                  .dameRandom = {40, 60},
                  .effectName = PrefabsEffectName::MiniLoudSpeakerBombExplosion}) {}

  void SetStart() {
    object().setLocalScale(rng().between(0.85f, 1.15f));
    object().setAngle(0);
    // The axes are drawn separately, up to 250 across and 200 up or down, so a corner throw nears
    // 320.
    bombInfo.rb2->setVelocity(
        vec2(rng().between(-1, 1) * startForce, rng().between(-0.8f, 0.8f) * startForce));
    // From 50 to 100 in either direction, never near zero, so each one spins.
    bombInfo.rb2->setAngularVelocity(rng().between(0.5f, 1) *
                                     float(PellFunction::GetNegativeOrPositiveNumber()) * 100);
    // A reused bomb still shows its last look, so all are hidden before one is picked.
    for (const Handle<Object>& look : mainSpriteList) look->setActive(false);
    rng().pick(mainSpriteList)->setActive(true);
    start(ExplodeAuto());
  }

  void onContact(const Contact& contact) override {
    float now = gameTime();
    // Contacts that leave it slower than 3 units a second do not shake it, so a bomb lying at rest
    // stays still.
    if (now - lastTimeBounceEffect >= 0.5f && glm::length(bombInfo.rb2->velocity()) >= 3) {
      lastTimeBounceEffect = now;
      tween(mainSpriteHolder).shakeScale({0.8f, 1, 1}, 0.3f, 10, 0, true).ease(Ease::OutSine);
    }
    // The timer starts at the lowest float, so the first contact passes. Whatever is met uses it
    // up, even something that takes no damage: of two objects touched at once, only the first is
    // hurt.
    if (now - lastTimeCollisionDamager >= 0.1f) {
      lastTimeCollisionDamager = now;
      if (auto* target = contact.other.object().get<ObjBase>()) target->Damage(collisionDamager);
    }
    Audio::instance->PlaySound(audioEnum::LoudSpeakerCollision);
  }

 private:
  void InitComponents() override {
    BombBase::InitComponents();
    mainSpriteHolder = object().child("mainSpriteHolder");
    for (Object* look : mainSpriteHolder->children()) mainSpriteList.emplace_back(look);
  }

  // A shake cut off by the return to the pool could leave the holder squashed for the next use.
  void onDisableEvent() override { mainSpriteHolder->setLocalScale(1); }

  Routine ExplodeAuto() {
    co_await seconds(rng().between(4, 5));
    Explode();
    CameraShake::instance->ShakeByMiniLoudSpeakerBomb();
  }

  void PlayExplodeSound() override { Audio::instance->PlaySound(audioEnum::LoudSpeakerExplode); }

  Handle<Object> mainSpriteHolder;
  /// Its looks; one is shown at a time.
  std::vector<Handle<Object>> mainSpriteList;
  /// Game times.
  float lastTimeBounceEffect = std::numeric_limits<float>::lowest(),
        lastTimeCollisionDamager = std::numeric_limits<float>::lowest();
};
REGISTER_COMPONENT(MiniLoudSpeakerBomb);

REGISTER_COMPONENT(LoudspeakerBomb);

void LoudspeakerBomb::IExplodeEffect() {
  ShowEffect(FireWork::GetRandomExplodeEffect(), {object().position(), {}, vec3(1.4f, 1.4f, 0)});
}

void LoudspeakerBomb::SpawnMusicalNote() {
  for (int i = 0; i < musicalNoteSll; ++i)
    SpawnSkillObject(PrefabsSkillName::MiniLoudSpeakerBomb, object().position())
        .require<MiniLoudSpeakerBomb>()
        .SetStart();
}

}  // namespace Vornak::Quenlor
