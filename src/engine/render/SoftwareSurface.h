#pragma once

#include <deque>

#include "engine/render/Surface.h"

namespace engine {

/// Draws into memory, with the same sampling and blending as the window, for pictures taken
/// without a display.
class SoftwareSurface : public Surface {
 public:
  int addTexture(glm::ivec2 size) override;
  void upload(int texture, glm::ivec2 corner, const Bitmap& bitmap) override;
  void draw(const DrawList& list, glm::ivec2 size) override;

  const Bitmap& picture() const { return picture_; }

 private:
  /// Its rows come into being as they are filled.
  struct Texture {
    glm::ivec2 size;
    Bitmap filled;
    glm::vec4 sample(vec2 uv) const;
  };

  void drawBatches(const DrawList& list, size_t from, size_t to);
  void bend(std::span<const Ripple> ripples);
  void fillTriangle(const DrawList::Vertex* a, const DrawList::Vertex* b, const DrawList::Vertex* c,
                    const Texture& texture, const Rect& clip);

  // Never moved once made: glm's vectors, which are set to zero when made, do not promise a move
  // without exceptions, so a growing vector would copy every page.
  std::deque<Texture> textures_;
  Bitmap picture_;
};

}  // namespace engine
