/*
 * Ties SDL's resources to unique pointers whose type names the function that frees them, so no
 * deleter need be passed along.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* resource) const {
    Free(resource);
  }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

Bitmap bitmapOf(SDL_Surface& surface);

}  // namespace engine
