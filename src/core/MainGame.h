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
  /// Raised by every `LoadMap` right after `onLoadMapAction`: the skill bar closes its open tab
  /// and switches the skill off.
  static inline Event<> onCloseSelectingSkill;
  /// Raised once each on the first frame, in this order, after the first-run defaults and before
  /// the sound table is built: the menu sets itself up, then the settings panel.
  static inline Event<> onInitMenu, onInitSettingPanel;

  /// The player's two switches (`PlayerSettings`).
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
