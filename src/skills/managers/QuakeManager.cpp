/*
 * Runs the earthquake skill from tap to flying blocks. A tap that passes the time check plays the
 * sound, shakes the camera and starts a routine, which lists the blocks near the ground, waits
 * briefly and then throws randomly picked ones over several frames. Clearing the map stops that
 * routine through a listener held from start until destruction.
 */
#include "skills/managers/QuakeManager.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/MainMap.h"
#include "core/PellFunction.h"
#include "core/TagAndLayer.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(QuakeManager);

void QuakeManager::InitInStart() {
  SkillManagerBase::InitInStart();
  // Removing first keeps a single listener even if this runs again.
  MainMap::onClearMapAction.remove(*this);
  MainMap::onClearMapAction.add(*this, [this] { StopCurrenEarthquake(); });
}

void QuakeManager::onDestroy() { MainMap::onClearMapAction.remove(*this); }

void QuakeManager::CallQuake() {
  // The stored time starts at the lowest float, so the first tap passes.
  if (gameTime() < lastTimeQuake + kEvery) return;
  lastTimeQuake = gameTime();
  Audio::instance->PlaySound(audioEnum::QuakeVocalo);
  CameraShake::instance->ShakeByEarthquake(6.6f);
  start(EarthquakeAuto());
}

void QuakeManager::GetBuildingsNearGround() {
  buildingsNearGround.clear();
  const MainMap& map = *MainMap::instance;
  const GroundLayer& ground = *GroundLayer::instance;
  float xL = map.minBlocksX, yL = ground.GetGroundYpos(xL);
  float xR = map.maxBlockX, yR = ground.GetGroundYpos(xR);
  vec2 top{xR, std::max(yR, GroundLayer::GroundSurfaceYPos) + 15};
  for (Collider* found : physics().overlapArea({xL, yL}, top, TagAndLayer::GetBuildingBlockLayer()))
    if (auto* block = found->object().get<BlockBase>()) buildingsNearGround.emplace_back(block);
}

Routine QuakeManager::EarthquakeAuto() {
  GetBuildingsNearGround();
  co_await seconds(rng().between(0.3f, 0.5f));

  int n = int(buildingsNearGround.size());
  // With 100 blocks each draw lies from 14 to 24; with fewer than 7 it is 0, so an empty list is
  // never indexed.
  auto bound = [n] { return n / 7 < n / 4 ? rng().integer(n / 7, n / 4 - 1) : n / 7; };
  // The limit is drawn anew on every pass, and one block may be picked twice.
  for (int i = 0; i < bound(); ++i) {
    // Blocks broken, dug away or cleared since the list was made are passed over.
    Handle<BlockBase> block = buildingsNearGround[rng().index(size_t(n))];
    if (block && block->isActive()) {
      block->SetVelocityToDynamic();
      block->ISetVelocity({rng().between(250, 500) * PellFunction::GetNegativeOrPositiveNumber(),
                           rng().between(250, 500) * PellFunction::GetNegativeOrPositiveNumber()});
      block->ISetAngularForce(float(rng().integer(100, 149)) *
                              PellFunction::GetNegativeOrPositiveNumber());
    }
    if (i % 3 == 0) co_await nextFrame();
  }
  buildingsNearGround.clear();
}

}  // namespace Vornak::Quenlor
