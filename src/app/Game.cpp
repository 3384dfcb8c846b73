/*
 * Replaces the layer names in the settings before the engine is constructed from them, then
 * instantiates the "Scene" template in it.
 */
#include "app/Game.h"

#include "core/TagAndLayer.h"
#include "engine/resources/Resources.h"

namespace Vornak::Quenlor {

namespace {

EngineSettings WithGameLayers(EngineSettings settings) {
  settings.layerNames = kLayerNames;
  return settings;
}

}  // namespace

Game::Game(EngineSettings settings) : engine_(WithGameLayers(std::move(settings))) {
  scene().instantiate(resources().requireTemplate("Scene"));
}

}  // namespace Vornak::Quenlor
