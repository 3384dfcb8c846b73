#pragma once

#include "core/PoolMgr.h"
#include "weapons/PlacedBomb.h"

namespace Vornak::Quenlor {

/// A loudspeaker that thumps for five seconds and then bursts into eight small ones. Destroyed
/// before then, it bursts at once.
class LoudspeakerBomb : public PlacedBomb<LoudspeakerBomb> {
 public:
  /// Small loudspeakers that it throws out when it goes off.
  static constexpr int musicalNoteSll = 8;

  void SetStart() {
    object().setAngle(0);
    tween(axis).scaleY(0.7f, 0.3f).ease(Ease::InBack).loops(kForever, Loop::Yoyo);
    start(ExplodeAuto());
  }

  void Explode() {
    SpawnMusicalNote();
    stopAllRoutines();
    PoolMgr::Despawn(object());
  }

  void Dead() override {
    ObjBase::Dead();
    Explode();
  }

  // Its own burst is the small speakers'.
  void IExplodePhysics() override {}
  void IExplodeEffect() override;

  void onDisable() override {
    ObjBase::onDisable();
    stopAllRoutines();
    stopTweens(*axis);
    axis->setLocalScale(1);
  }

 private:
  void InitInAwake() override {
    ObjBase::InitInAwake();
    axis = object().child("axis");
  }

  Routine ExplodeAuto() {
    co_await seconds(5);
    Explode();
  }

  void SpawnMusicalNote();

  Handle<Object> axis;
};
}  // namespace Vornak::Quenlor
