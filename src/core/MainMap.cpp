/*
 * Clears the holder, fills it with the terrain, blocks and people of the new map, and measures how
 * far the blocks extend. The borders are placed later, by a separate call that reads this extent,
 * so it must come after the load has finished. The positions it stores are what the camera takes
 * its limits from.
 */
#include "core/MainMap.h"

#include "core/CameraShake.h"
#include "core/GameConfig2.h"
#include "core/SaveData.h"
#include "core/TagAndLayer.h"
#include "engine/resources/Resources.h"

namespace Vornak::Quenlor {

namespace {

constexpr std::string_view jsonMapPath = "Data/MapJson/map";

}  // namespace

REGISTER_COMPONENT(MainMap);

void MainMap::read(Fields& fields) {
  Singleton::read(fields);
  fields.read("addPositionToBlock", addPositionToBlock);
}

void MainMap::InitOnAwakeFuction() {
  leftBorder = object().child("leftBorder");
  topBorder = object().child("topBorder");
  rightBorder = object().child("rightBorder");
  MapLoadFromFile = object().child("MapLoadFromFile");
  Terrain = object().child("Terrain");
}

Routine MainMap::LoadMapAuto(int mapIndex) {
  // Content is numbered from 1: index 0 loads `map1` and `TerrainInMap1`.
  int number = mapIndex + 1;
  ClearOldMap();
  CreateTerrain(number);
  co_await nextFrame();
  if (LoadMapFromResource(number)) CreateHuman(number);
  // Runs after a failed load too, so that the old map's extent is not kept.
  SetMinMaxBlockPosInCurrenMap();
}

void MainMap::ClearOldMap() {
  // Walks a copy, as destroying a child may change the holder's own list.
  for (Object* child : std::vector(MapLoadFromFile->children())) {
    // Out of the world at once: a new map that had touched it would wake when it goes.
    child->setActive(false);
    child->destroy();
  }
  onClearMapAction();
}

void MainMap::CreateTerrain(int number) {
  if (!Terrain->children().empty()) Terrain->children().front()->destroy();
  // The template's local position is used as its world position, so the holder's own place does
  // not shift the terrain. A number without a template gets no terrain.
  if (auto* terrain = resources().findTemplate(fmt::format("Terrain/TerrainInMap{}", number)))
    scene().instantiate(*terrain, MapLoadFromFile,
                        [](Object& made) { made.setPosition(made.localPosition3()); });
}

bool MainMap::LoadMapFromResource(int number) {
  // Off while the blocks are built, so that they come alive together once all are in place. Both
  // failures below return with the holder still off.
  MapLoadFromFile->setActive(false);
  std::string path = fmt::format("{}{}", jsonMapPath, number);
  auto text = resources().findText(path);
  if (!text) {
    logError("path to json map is wrong !! ({}.json)", path);
    return false;
  }
  try {
    SaveData::Parse(*text).Build(*MapLoadFromFile, addPositionToBlock);
  } catch (const ContentError& error) {
    logError("{}.json: {}", path, error.what());
    return false;
  }
  MapLoadFromFile->setActive(true);
  return true;
}

void MainMap::CreateHuman(int number) {
  if (auto* people = resources().findTemplate(fmt::format("Human/HumanInMap/HumanInMap{}", number)))
    scene().instantiate(*people, MapLoadFromFile);
}

void MainMap::SetMinMaxBlockPosInCurrenMap() {
  // Starting from the opposite extremes lets the first block set all three. If none is found, the
  // least stays above the greatest, which `SetMapBorderPosition` tests for.
  minBlocksX = std::numeric_limits<float>::max();
  maxBlockX = maxBlockY = -minBlocksX;
  MapLoadFromFile->forEachInTree(Search::Active, [this](Object& block) {
    if (!block.isActive() || block.tag != TagAndLayer::nodeTag) return;
    minBlocksX = std::min(minBlocksX, block.position().x);
    maxBlockX = std::max(maxBlockX, block.position().x);
    maxBlockY = std::max(maxBlockY, block.position().y);
  });
}

void MainMap::SetMapBorderPosition() {
  const CameraShake& camera = *CameraShake::instance;
  vec2 left = camera.GetCameraLeftEdgePos(), right = camera.GetCameraRightEdgePos();
  vec2 top = camera.GetCameraTopEdgePos();
  // With a half width of 40 and blocks from -10 to 30, the left border goes to -10 - 8 = -18 and
  // the right to 30 + 10 = 40. The top is never lower than the camera's top edge. Without blocks,
  // the camera's edges serve as borders.
  if (minBlocksX <= maxBlockX) {
    left.x = minBlocksX - CameraShake::cameraHalfWidth / 5;
    right.x = maxBlockX + CameraShake::cameraHalfWidth * 0.25f;
    top.y = std::max(top.y, maxBlockY + 20);
  }
  leftBorder->setPosition(vec3(left, 0));
  topBorder->setPosition(vec3(top, 0));
  rightBorder->setPosition(vec3(right, 0));
  leftBorderPos = left;
  topBorderPos = top;
  rightBorderPos = right;
}

void MainMap::ShowBorders(bool shown) {
  for (Handle<Object> border : {leftBorder, topBorder, rightBorder}) border->setActive(shown);
}

// `at` throws for an index outside 0 to 7.
bool MainMap::IsLockMap(int index) { return GameConfig2::lockMap->at(index); }

void MainMap::UnlockMap(int index) { GameConfig2::lockMap->at(index) = false; }

}  // namespace Vornak::Quenlor
