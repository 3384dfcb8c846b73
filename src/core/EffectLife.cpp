#include "core/PoolMgr.h"
#include "engine/particles/Particles.h"

namespace Vornak::Quenlor {

/// Returns its effect to the pool once the particles have died out.
class ParticleDesSpawn : public Component {
 public:
  void onCreate() override { ps = object().require<Particles>(); }
  void onEnable() override { start(CheckParticleDead()); }

 private:
  Routine CheckParticleDead() {
    co_await seconds(1);
    while (ps->isAlive()) co_await seconds(0.1f);
    PoolMgr::Despawn(object());
  }

  Handle<Particles> ps;
};
REGISTER_COMPONENT(ParticleDesSpawn);

/// Hides or destroys its effect after one lifetime of its particles. It is not returned to a pool.
class ParticleOneShot : public Component {
 public:
  void read(Fields& fields) override { fields.read("isDestroy", isDestroy); }
  void onEnable() override { start(CheckParticleDead()); }

 private:
  Routine CheckParticleDead() {
    co_await seconds(object().require<Particles>().lifetime.max);
    if (isDestroy)
      object().destroy();
    else
      object().setActive(false);
  }

  bool isDestroy = false;
};
REGISTER_COMPONENT(ParticleOneShot);

}  // namespace Vornak::Quenlor
