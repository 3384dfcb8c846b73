#pragma once

#include "core/Prelude.h"
#include "engine/particles/Particles.h"
#include "engine/render/Lines.h"

namespace Vornak::Quenlor {

/// A beam from the top of the view down to a column of the city, then four pull-and-stomp
/// cycles of 6.65 s: the column's blocks are loosened and lifted, and a power ball falls from the
/// beam's top and stomps the ground with a short outward push. Then it goes back to the pool.
class GravityEffect : public Component {
 public:
  /// What the pull lifts.
  static LayerMask pullableLayer();

  Handle<Object> pull, smash;
  Handle<LineRenderer> laserEffect;
  Handle<Particles> sourceEffect, powerEffect;
  bool inRenovationProcess = false;
  /// Width and height of the box in which blocks are loosened, about the pull.
  vec2 size{16, 30};

  /// Restarts it at `point`, on the ground under the finger.
  void RenovationProcess(vec2 point);
  void StopProcess();

  void read(Fields& fields) override { fields.read("size", size); }
  void onCreate() override;
  void onDisable() override { StopProcess(); }

 private:
  Routine EffectProcess(float pointerX);
  Routine Stomps(vec2 top);
  void RemoveLinkOfBuildingInPullArea() const;

  TaskHandle ballFall;
};

}  // namespace Vornak::Quenlor
