/*
 * Launch starts the missile's own LaunchAuto, a timed sequence that starts thrust and steering
 * routines to run beside it, so its waits and their durations have to be changed together. The
 * flight ends in Explode, on contact or after the last wait, and disabling the missile stops
 * whatever routines still run. The thrown lid and the shock wave are components of their own,
 * which start when their objects are enabled.
 */
#include "weapons/vehicles/HeavyRockets.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "engine/render/Graphics.h"

namespace Vornak::Quenlor {

void HeavyRocket::Launch(vec2 attackPos) { start(LaunchAuto(attackPos)); }

void HeavyRocket::ThrowOut() {
  bombInfo.cl2->setEnabled(false);
  Body& body = *bombInfo.rb2;
  body.setVelocity({0, 0});
  body.setAngularVelocity(0);
  body.setKind(BodyKind::Dynamic);
  // A finished flight leaves the body with damping 5 and gravity scale 0, so both are set anew
  // before the throw.
  body.setLinearDamping(0.5f);
  body.setGravityScale(2);
  body.setVelocity({0, 35});
}

void HeavyRocket::ClampSpin(float degreesPerSecond) {
  Body& body = *bombInfo.rb2;
  body.setAngularVelocity(std::clamp(body.angularVelocity(), -degreesPerSecond, degreesPerSecond));
}

Routine HeavyRocket::AddFlyForce(float force, float time) {
  while (true) {
    // The frame's time comes off first, so the step that reaches zero adds no thrust: 0.15 s at
    // 0.04 s a frame gives three pushes.
    time -= deltaTime();
    if (time <= 0) co_return;
    bombInfo.rb2->addForce(object().up() * force);
    co_await nextFrame();
  }
}

// It has no end of its own and runs until stopAllRoutines, in onDisableEvent or IOnEndSelecting,
// cuts it off.
Routine HeavyRocket::AddFlyForceForever(float force) {
  while (true) {
    bombInfo.rb2->addForce(object().up() * force);
    co_await nextFrame();
  }
}

Routine HeavyRocket::LookAtTarget(vec2 attackPos, float time, float degreesPerSecond) {
  while (true) {
    time -= deltaTime();
    if (time <= 0) co_return;
    // The angle to the target is measured from the right axis, but the nose is the up axis, hence
    // the 90 degrees: a target straight above, at 90, needs a rotation of 0.
    quat wanted = rotationAboutZ(angleOf(attackPos - object().position()) - 90);
    quat now = object().rotation();
    // A quaternion and its negative are the same rotation, so the absolute value is compared.
    // Within about 0.16 degrees of the goal nothing is turned.
    if (std::abs(glm::dot(now, wanted)) <= 0.999999f) {
      // The remainder picks the shorter way round: from 170 to -170 the difference of -340 becomes
      // 20.
      float turn = std::remainder(angleOf(vec2(wanted * vec3(1, 0, 0))) - object().angle(), 360.f);
      float most = degreesPerSecond * deltaTime();
      object().setRotation(std::abs(turn) <= most
                               ? wanted
                               : rotationAboutZ(object().angle() + std::copysign(most, turn)));
    }
    co_await nextFrame();
  }
}

void HeavyRocket::onContact(const Contact&) {
  // Further contacts after the burst are ignored, so there is one blast and one shake.
  if (bombInfo.isExplode) return;
  Explode();
  CameraShake::instance->ShakeByAtomBomb();
}

void HeavyRocket::IOnEndSelecting() {
  BombBase::IOnEndSelecting();
  // The routines stop first, so that no later flight step overwrites the settings below, with
  // which the missile simply drops.
  stopAllRoutines();
  stopTweens(object());
  Body& body = *bombInfo.rb2;
  body.setVelocity({0, 0});
  body.setAngularVelocity(0);
  body.setKind(BodyKind::Dynamic);
  body.setLinearDamping(0.1f);
  body.setGravityScale(7);
}

void HeavyRocket::onDisableEvent() {
  BombBase::onDisableEvent();
  stopAllRoutines();
}

REGISTER_COMPONENT(Hwasong12Missile);

void Hwasong12Missile::InitComponents() {
  HeavyRocket::InitComponents();
  missileRb2 = bombInfo.rb2;
  launchEffect = object().child<Particles>("launchEffect");
}

Routine Hwasong12Missile::LaunchAuto(vec2 attackPos) {
  ThrowOut();
  co_await seconds(0.3f);

  launchEffect->play();
  start(AddFlyForce(4500, 1.8f));
  co_await seconds(1.8f);

  start(LookAtTarget(attackPos, 1, 150));
  // Without gravity and with strong damping it loses its climb and hangs while it turns. At 150
  // degrees a second for 1 s it can turn by 150 degrees at most.
  missileRb2->setGravityScale(0);
  missileRb2->setLinearDamping(5);
  co_await seconds(1);

  // Steering is over by now, so leftover spin is capped to keep the burn from curving far off its
  // heading.
  ClampSpin(20);
  start(AddFlyForceForever(50000));
  bombInfo.cl2->setEnabled(true);
  co_await seconds(4);

  Explode();
}

void Hwasong12Missile::Explode() {
  HeavyRocket::Explode();
  vec2 at = object().position();
  // With a blast radius of 35 the size passed is 48 to 50, and the centre lies 15 units above the
  // burst.
  DigInGround::instance->DigAHole(at + vec2(0, 15),
                                  rng().between(explodeInfo.radius + 13, explodeInfo.radius + 15));
}

REGISTER_COMPONENT(K300PBastionMissile);

void K300PBastionMissile::InitComponents() {
  HeavyRocket::InitComponents();
  wings = object().child("wings");
  missileRb2 = bombInfo.rb2;
  lidPos = object().child("lid");
  lidSprite = lidPos->require<SpriteRenderer>();
  launchEffect = object().child<Particles>("launchEffect");
  launchEffect2 = object().child<Particles>("launchEffect2");
  balanceEffect1 = object().child<Particles>("balanceEffect1");
  balanceEffect2 = object().child<Particles>("balanceEffect2");
}

void K300PBastionMissile::ConvertBalanceEffectBaseMoveDirection() {
  // An earlier flight may have swapped the handles, so the child's name tells which order they are
  // in. Afterwards balanceEffect1 is the child of that name when flying right, and the other one
  // when flying left.
  bool isFirst = balanceEffect1->object().name == "balanceEffect1";
  if (moveToLeft == isFirst) std::swap(balanceEffect1, balanceEffect2);
}

Routine K300PBastionMissile::LaunchAuto(vec2 attackPos) {
  moveToLeft = attackPos.x < object().position().x;
  ConvertBalanceEffectBaseMoveDirection();

  ThrowOut();
  wings->setActive(false);
  lidSprite->object().setActive(true);
  co_await seconds(0.3f);

  wings->setActive(true);
  launchEffect->play();
  start(AddFlyForce(3500, 0.15f));
  balanceEffect1->play();
  balanceEffect2->play();
  co_await seconds(0.2f);

  // This thrust outlasts the next three waits, 1.78 s together, and so still pushes for some 0.7 s
  // after gravity is switched off.
  start(AddFlyForce(900, 2.5f));
  co_await seconds(0.18f);

  balanceEffect1->play();
  balanceEffect2->play();
  co_await seconds(0.8f);

  float side = moveToLeft ? -1 : 1;
  float yaw = moveToLeft ? 90 : -90;
  missileRb2->addForceAt(object().right() * 10.f * side, balanceEffect1->object().position());
  balanceEffect1->object().setLocalRotation(rotationFromEuler({50, yaw, 0}));
  balanceEffect1->play();
  // The 2.7 s equal the waits that follow, 0.8 + 1 + 0.3 + 0.6, so steering lasts until the final
  // burn. At 40 degrees a second that allows a turn of 108 degrees.
  start(LookAtTarget(attackPos, 2.7f, 40));
  co_await seconds(0.8f);

  balanceEffect1->object().setLocalRotation(rotationFromEuler({0, yaw, 0}));
  balanceEffect1->play();
  balanceEffect2->play();
  // Two equal and opposite pushes at the two jets cancel as a shove and leave only a turning
  // effect.
  missileRb2->addForceAt(object().right() * 10.f, balanceEffect1->object().position());
  missileRb2->addForceAt(object().right() * -10.f, balanceEffect2->object().position());
  missileRb2->setGravityScale(0);
  missileRb2->setVelocity({0, 0});
  missileRb2->setLinearDamping(5);
  co_await seconds(1);

  balanceEffect2->play();
  ClampSpin(2);
  co_await seconds(0.3f);

  // The loose lid copies the place and rotation of the fixed one, which is then hidden so that the
  // two are not seen together. The next LaunchAuto shows it again.
  UnscrewTheLid();
  lidSprite->object().setActive(false);
  co_await seconds(0.6f);

  start(AddFlyForceForever(32000));
  launchEffect2->play();
  bombInfo.cl2->setEnabled(true);
  co_await seconds(4);

  Explode();
}

void K300PBastionMissile::UnscrewTheLid() {
  Object& lid = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::K300PBastionLid));
  lid.setParent(PoolMgr::instance->skillObjHolder);
  lid.setActive(true);
  lid.setPosition(vec3(lidPos->position(), 0));
  lid.setRotation(lidPos->rotation());
  // The rotation has to be set before this, because the throw follows the lid's own up axis.
  lid.require<Body>().setVelocity(lid.up() * 100.f);
  Audio::instance->PlaySound(audioEnum::RocketArtillery);
}

/// The nose lid that a cruise missile throws off. It tumbles away and fades after a few seconds.
class K300PBastionLid : public Component {
 public:
  /// Seconds before it fades out.
  static constexpr float stayTime = 3;

  void onEnable() override {
    auto& sprite = object().child<SpriteRenderer>("mainSprite");
    // The last fade left the sprite at alpha 0, so a lid that is used again must be made opaque
    // first.
    sprite.color = sprite.color.withAlpha(1);
    tween(Handle<Renderer>(&sprite)).fade(0, 0.5f).delay(stayTime).then([this] {
      PoolMgr::Despawn(object());
    });
  }
};
REGISTER_COMPONENT(K300PBastionLid);

}  // namespace Vornak::Quenlor

namespace Vornak::Quenlor {

/// The shock wave of the heavy missile's blast: a wave that bends the picture as it races out from
/// "shockWavePos", with a faint ring, that child's sprite, along its crest. It starts whenever its
/// object is activated, and ends early if the object is switched off first.
class ShockWaveFromHwasong : public Component {
 public:
  /// Runs of the curves a second.
  float speed = 1.35f;
  /// Over the run from 0 to 1, in units: the wave's radius, how far it bends the picture, and the
  /// width of the band that it bends.
  Curve radiusOverTime, amplitudeOverTime, waveSizeOverTime;

  void read(Fields& fields) override {
    fields.read("speed", speed);
    fields.read("radiusOverTime", radiusOverTime);
    fields.read("amplitudeOverTime", amplitudeOverTime);
    fields.read("waveSizeOverTime", waveSizeOverTime);
  }

  void onCreate() override {
    shockWavePos = object().child("shockWavePos");
    // The tint is kept from creation because the animation overwrites the sprite's alpha; a later
    // wave would otherwise start from a faded colour.
    ringTint = shockWavePos->require<SpriteRenderer>().color;
  }
  void onEnable() override { BeginShockWave(); }
  void onDisable() override { StopShockWave(); }

  void BeginShockWave() {
    shockWave = graphics().waves.start(shockWavePos->position(), speed, radiusOverTime,
                                       amplitudeOverTime, waveSizeOverTime);
    auto& ring = shockWavePos->require<SpriteRenderer>();
    Color tint = ringTint;
    float strongest = 0;
    for (const auto& key : amplitudeOverTime.keys)
      strongest = std::max(strongest, std::abs(key.value));
    // One run lasts 1 / speed, about 0.74 s at 1.35.
    ringTween = tween().value(0, 1, 1 / speed, [this, &ring, tint, strongest](float t) {
      // The scale is the wave's diameter plus one band width: radius 10 and band 4 give 24.
      shockWavePos->setLocalScale(vec3(2 * radiusOverTime(t) + waveSizeOverTime(t)));
      // Strength is relative to the largest key, so -3 against 6 gives half the tint's alpha. The
      // test avoids dividing by zero when the curve has no keys or only zeros.
      float strength = strongest > 0 ? std::abs(amplitudeOverTime(t)) / strongest : 0;
      ring.color = tint.withAlpha(tint.a * strength);
    });
  }

  void StopShockWave() {
    graphics().waves.stop(shockWave);
    shockWave = 0;
    ringTween.stop();
  }

 private:
  Handle<Object> shockWavePos;
  /// The running wave's id, or 0.
  uint64_t shockWave = 0;
  TaskHandle ringTween;
  /// The ring's colour at its strongest, as the template gives it.
  Color ringTint;
};
REGISTER_COMPONENT(ShockWaveFromHwasong);

}  // namespace Vornak::Quenlor
