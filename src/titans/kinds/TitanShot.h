#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "core/Capabilities.h"
#include "titans/TitanControls.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// The black smoke that a titan's shot leaves where it hit.
void CreateRemainSmoke(vec2 position);

/// An explosive round that a titan or a pilot fires straight out of its muzzle. It flies along its
/// own down axis, goes off with the loudspeaker's bang unless a kind says otherwise, and a gate
/// sets it down 5 beyond the gate's point along its right axis. Its routines end when it goes back
/// to the pool.
class TitanShot : public BombBase, public ITeleportable {
 public:
  void ITeleport(vec2 pos) override;

 protected:
  using BombBase::BombBase;

  /// Keeps it at `acceleration` × one physics step a second along its down axis.
  void Fly(float acceleration);
  void CreateRemainSmoke() { Quenlor::CreateRemainSmoke(vec2(object().position())); }
  /// Goes off where it is, leaves its smoke there and shakes the camera.
  void Burst();
  void PlayExplodeSound() override;
  void onDisableEvent() override { stopAllRoutines(); }
};

}  // namespace Vornak::Quenlor
