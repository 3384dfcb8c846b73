#pragma once

#include "core/Prelude.h"
#include "engine/particles/Particles.h"

namespace Vornak::Quenlor {

/// A fragment of a broken block. One in three trails dust, and all hide after a few seconds.
class BrockenPart : public Component {
 public:
  void StartHidePartCoroutine() { start(HidePartAuto()); }
  /// Ends the dust trail in three seconds.
  void StartHideDuskCoroutine();

  void onCreate() override;
  void onEnable() override;

 private:
  Routine HidePartAuto();
  Routine HideDuskAfterDelay();

  Handle<Particles> duskTrail;
  TaskHandle hideDustCoroutine;
};

}  // namespace Vornak::Quenlor
