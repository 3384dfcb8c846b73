/*
 * Reads sprite sheets and their sprites from JSON, deriving the atlas paths from the sheet's own
 * file name.
 */
#include "engine/render/Sprite.h"

namespace engine {

void Sprite::read(Fields& fields) {
  fields.require("name", name);
  fields.require("box", box);
  fields.read("slice", slice);
  fields.require("fine", pixels[0]);
  fields.require("coarse", pixels[1]);
}

SpriteSheet::SpriteSheet(const std::filesystem::path& file, const Json& json) {
  Fields fields(json);
  fields.require("density", density);
  fields.require("sprites", sprites);
  fields.rejectUnread();
  // Done once the vector is filled; the pointers stay right because a sheet cannot be copied.
  for (Sprite& sprite : sprites) sprite.sheet = this;
  // In the order of `Sprite::pixels`: `ui.json` gives `ui.fine.png`, then `ui.coarse.png`.
  atlases = {std::filesystem::path(file).replace_extension(".fine.png"),
             std::filesystem::path(file).replace_extension(".coarse.png")};
}

}  // namespace engine
