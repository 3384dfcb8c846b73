#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "skills/SkillManagerBase.h"

namespace Vornak::Quenlor {

/// A tap sends a tornado in along the ground from beyond the left edge of a start-size view to
/// the finger, where it sways back and forth four times over 26 units before it dies away. One
/// tornado at a time: taps during its course are ignored.
///
/// The course is a routine of the tornado's, so it goes on when another skill is chosen.
class TornadoManager : public SkillManagerBase<TornadoManager> {
 public:
  /// Units a second on its way in.
  static constexpr float moveSpeed = 15;

  /// The tornado stops where it is.
  void onDestroy() override {
    if (currentTornado) stopTweens(*currentTornado);
  }

 private:
  void ReleaseSkill() override {
    if (!currentTornado || !currentTornado->isActive()) CallATornado();
  }

  void CallATornado() {
    float xEnd = Pointer().x;
    Object& tornado = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::Tornado));
    currentTornado = tornado;
    TornadoEffect1 = tornado.find("TornadoEffect1")->require<Particles>();
    TornadoEffect2 = tornado.find("TornadoEffect2")->require<Particles>();
    SetEmission(true);

    float x0 = CameraShake::instance->GetLeftPosButOriginalSize().x - 16;
    float y0 = GroundLayer::instance->GetGroundYpos(x0);
    stopTweens(tornado);
    tornado.setParent(PoolMgr::instance->skillObjHolder, Keep::Local);
    tornado.setActive(true);
    tornado.setPosition(vec3(x0, y0, 0));

    start(tornado, Course(xEnd));
    Audio::instance->PlaySound(audioEnum::Tornado);
  }

  /// In to the finger, 0.2 s still, four sways of 26 units, and back to the finger as it dies
  /// away. It is the tornado's, and begun by this manager.
  Routine Course(float xEnd) {
    /// Units a second of a sway.
    constexpr float sway = 0.7f * moveSpeed;
    auto along = [this](float x, float speed) -> Tween& {
      return currentTornado->tween().moveX(x, speed).speedBased().ease(Ease::InOutSine);
    };
    co_await along(xEnd, moveSpeed);
    co_await along(xEnd - 13, sway).delay(0.2f);
    co_await along(xEnd + 13, sway).loops(4, Loop::Yoyo);
    SetEmission(false);
    co_await along(xEnd, sway);
    PoolMgr::Despawn(*currentTornado);
    currentTornado = {};
    TornadoEffect1 = {};
    TornadoEffect2 = {};
  }

  /// Over the effect's layers, so that the whole funnel starts and dies away together.
  void SetEmission(bool on) const {
    for (const Handle<Particles>& effect : {TornadoEffect1, TornadoEffect2})
      for (Particles* layer : effect->object().getInChildren<Particles>()) layer->emitting = on;
  }

  Handle<Object> currentTornado;
  Handle<Particles> TornadoEffect1, TornadoEffect2;
};
REGISTER_COMPONENT(TornadoManager);

}  // namespace Vornak::Quenlor
