/*
 * Runs the start-up steps and switches maps. A load runs as two tasks side by side: the map builds
 * its blocks, while the camera's set-up waits for them and then places the borders and frees the
 * view. Both handles are kept so that the next load can stop them.
 */
#include "core/MainGame.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/Ground.h"
#include "core/MainMap.h"
#include "core/PlayerSettings.h"
#include "core/SavePlayerPrefs.h"
#include "engine/Application.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(MainGame);

bool MainGame::effectIsOn() { return PlayerSettings::effectIsOn; }
bool MainGame::fireIsOn() { return PlayerSettings::fireIsOn; }

void MainGame::InitOnAwakeFuction() { application().targetFrameRate = 60; }

void MainGame::InitGame() {
  SavePlayerPrefs::EvenFirstTimePlayGame();
  onInitMenu();
  onInitSettingPanel();
  Audio::instance->InitAudioClip();
  CameraTouchEvent::instance->blockCameraMove = true;
}

void MainGame::LoadMap(int mapIndex) {
  // A load that is overtaken must not build its blocks into the new map.
  loading.stop();
  // Left running, it would place the borders for the new map before that map's own half second was
  // over.
  cameraSetUp.stop();

  MainMap& map = *MainMap::instance;
  currenMap = mapIndex;
  onLoadMapAction();
  onCloseSelectingSkill();
  DigInGround::instance->RefreshGround();
  map.DisableMapBorder();
  loading = map.start(map.LoadMapAuto(mapIndex));
  cameraSetUp = start(InitCameraSettingsFollowMap());
}

Routine MainGame::InitCameraSettingsFollowMap() {
  // Gives `LoadMapAuto` time to build and measure the blocks, since the borders are placed from
  // that extent.
  co_await seconds(0.5f);
  CameraShake::instance->SaveOriginalCameraPos();
  CameraShake::instance->ResetCamera();
  MainMap::instance->SetMapBorderPosition();
  MainMap::instance->ActiveMapBorder();
  CameraTouchEvent::instance->SetLimitCamera();
  CameraTouchEvent::instance->blockCameraMove = false;
  // Comes last because the camera's limits are worked out from the border positions and the bottom
  // height set above.
  CameraTouchEvent::instance->SetCameraToLeftEdge();
}

}  // namespace Vornak::Quenlor
