#pragma once

#include "core/Singleton.h"

namespace Vornak::Quenlor {

/// The game's flow: it starts everything up in order on the first frame, and loads maps.
class MainGame : public Singleton<MainGame> {
 public:
  /// The index, from 0, of the map that was loaded last.
  static inline PerRun<int> currenMap;

  /// Raised by every `LoadMap`, once the index is stored and before anything of the old map goes.
  static inline Event<> onLoadMapAction;

  /// The player's two switches. Only what is shown depends on them, never damage or sound.
  static bool effectIsOn();
  static bool fireIsOn();

  /// The blocks exist from the next frame, the borders and the camera's limits after half a second.
  void LoadMap(int mapIndex);

 private:
  void InitOnAwakeFuction() override;
  void InitOnStartFuction() override { InitGame(); }
  void InitGame();
  Routine InitCameraSettingsFollowMap();

  TaskHandle loading, cameraSetUp;
};

}  // namespace Vornak::Quenlor
