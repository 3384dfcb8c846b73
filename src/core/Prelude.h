#pragma once

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace Vornak::Quenlor {

// What nearly every file of the game needs of the engine.
using namespace engine;

}  // namespace Vornak::Quenlor
