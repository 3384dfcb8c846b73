#pragma once

#include <memory>

#include "engine/platform/Sdl.h"
#include "engine/render/Surface.h"

namespace engine {

/// Draws through `renderer`; or, where that cannot blend premultiplied colours, in memory.
std::unique_ptr<Surface> makeWindowSurface(SDL_Renderer& renderer);

}  // namespace engine
