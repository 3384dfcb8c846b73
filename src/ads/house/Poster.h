#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace TorvFramework {

/// What a house advert advertises: one of the game's own skills or maps.
struct Poster {
  std::string title;
  std::string slogan;
  std::string hint;  ///< Where in the game to find it.
  const engine::Sprite* picture = nullptr;
  const engine::Sprite* strip = nullptr;  ///< The picture as a banner.
  engine::Color accent;

  void read(engine::Fields& fields);
  /// Fills those of the advert's descendants that are named after a member.
  void PutOn(engine::Object& advert) const;
};

}  // namespace TorvFramework
