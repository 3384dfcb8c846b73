#pragma once

#include "play/Player.h"

namespace Vornak::Quenlor {

/// Draws every template under a resource folder, labelled, into one picture, with effects caught a
/// third of the way through their life. The game stands still meanwhile, and is left as it was.
void DrawGallery(std::string_view folder, const std::filesystem::path& file);

}  // namespace Vornak::Quenlor
