#pragma once

#include <functional>

#include "core/Singleton.h"
#include "engine/widgets/Graphic.h"

namespace Vornak::Quenlor {

/// Covers the screen while what lies under it is swapped: a map loaded, the menu brought back. The
/// action runs 0.03 s after the call, under the cover, which is gone about 2.6 s after the call.
class TransferSceneMain : public Singleton<TransferSceneMain> {
 public:
  static constexpr float kFadeIn = 0.03f, kCovered = 1.345f, kHold = 1.2f, kFadeOut = 0.02f;
  /// Degrees a second.
  static constexpr float kSpin = 150;

  /// A new call during a transition starts it again; an action whose cover had not yet come down
  /// is dropped.
  void TransferScene(std::function<void()> action);

 private:
  void InitOnAwakeFuction() override;
  void StopFades();
  /// Down in `kFadeIn`, the action, `kCovered` spinning, `kHold` still, up in `kFadeOut`. A new
  /// call's `StopFades` stops the fade that this waits for, if any, and so this.
  Routine Cover(std::function<void()> action);
  /// Fades the three together; the tween returned is the cover's.
  Tween& FadeAll(float alpha, float duration, float delay);

  Handle<Image> transferImage, loadingImage;
  Handle<Label> loadingTmp;
};

}  // namespace Vornak::Quenlor
