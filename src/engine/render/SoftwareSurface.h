#pragma once

#include <deque>

#include "engine/render/Surface.h"

namespace engine {

/// Draws into memory, with the same sampling and blending as the window, for pictures taken
/// without a display.
class SoftwareSurface : public Surface {
 public:
  int addTexture(glm::ivec2 size) override;
  int addTexture(Bitmap&& picture) override;
  void upload(int texture, glm::ivec2 corner, const Bitmap& bitmap) override;
  void removeTexture(int texture) override;
  void draw(const DrawList& list, glm::ivec2 size) override;

  const Bitmap& picture() const { return picture_; }

 private:
  /// Zeroed memory of its own, from the system: what is never written takes no memory, and all of
  /// it goes back when it is freed.
  class MappedPixels {
   public:
    MappedPixels() = default;
    explicit MappedPixels(size_t count);
    MappedPixels(MappedPixels&& other) noexcept { *this = std::move(other); }
    MappedPixels& operator=(MappedPixels&& other) noexcept;
    ~MappedPixels();

    Pixel* data() const { return data_; }

   private:
    Pixel* data_ = nullptr;
    size_t bytes_ = 0;
  };

  /// A page, filled piece by piece, or a picture given whole. No size: removed.
  struct Texture {
    glm::ivec2 size{0};
    MappedPixels page;
    Bitmap picture;

    const Pixel* pixels() const { return page.data() ? page.data() : picture.pixels.data(); }
    const Pixel& at(int x, int y) const { return pixels()[size_t(y) * size.x + x]; }
    glm::vec4 sample(vec2 uv) const;
  };

  int slotFor(Texture&& texture);
  void drawBatches(const DrawList& list, size_t from, size_t to);
  void bend(std::span<const Ripple> ripples);
  void fillTriangle(const DrawList::Vertex* a, const DrawList::Vertex* b, const DrawList::Vertex* c,
                    const Texture& texture, const Rect& clip);

  // Never moved once made: glm's vectors, which are set to zero when made, do not promise a move
  // without exceptions, so a growing vector would copy every page.
  std::deque<Texture> textures_;
  std::vector<int> freeSlots_;
  Bitmap picture_;
};

}  // namespace engine
