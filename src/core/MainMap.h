#pragma once

#include "core/Singleton.h"

namespace Vornak::Quenlor {

/// Builds a built-in map under the map holder: its terrain, its blocks and its people. It then
/// places the three borders that keep the city, and the camera, inside the map.
class MainMap : public Singleton<MainMap> {
 public:
  /// As last placed, half a second after a load.
  static inline PerRun<vec2> leftBorderPos, topBorderPos, rightBorderPos;
  /// Raised each time the holder has been cleared.
  static inline Event<> onClearMapAction;

  /// The extent of the blocks' positions. With no block, the least is above the greatest.
  float minBlocksX = 0, maxBlockX = 0, maxBlockY = 0;
  /// The parent of all that belongs to the current map.
  Handle<Object> MapLoadFromFile;
  /// From a built-in map's stored positions to the world.
  vec2 addPositionToBlock{0, -3.4f};

  /// The old map goes at once, and the new one's blocks come in the next frame.
  Routine LoadMapAuto(int mapIndex);
  void ClearOldMap();

  void SetMapBorderPosition();
  void ActiveMapBorder() { ShowBorders(true); }
  void DisableMapBorder() { ShowBorders(false); }

  static bool IsLockMap(int index);
  /// Until the program ends.
  static void UnlockMap(int index);

  void read(Fields& fields) override;

 private:
  void InitOnAwakeFuction() override;
  void CreateTerrain(int number);
  bool LoadMapFromResource(int number);
  void CreateHuman(int number);
  void SetMinMaxBlockPosInCurrenMap();
  void ShowBorders(bool shown);

  Handle<Object> leftBorder, topBorder, rightBorder, Terrain;
};

}  // namespace Vornak::Quenlor
