#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ScreenWave.h"

namespace engine {

/// One frame as textured triangles.
struct DrawList {
  struct Vertex {
    vec2 position;  ///< Pixels from the top left.
    Pixel color;
    vec2 uv;
  };
  /// One draw call.
  struct Batch {
    int texture;
    Rect clip;  ///< Pixels from the top left.
    size_t firstVertex, firstIndex;
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;  ///< Counted from the batch's first vertex.
  std::vector<Batch> batches;
  /// The picture that the first `bentBatches` batches make is bent by these before the rest is
  /// drawn over it.
  std::vector<Ripple> ripples;
  size_t bentBatches = 0;

  size_t indexEnd(size_t batch) const {
    return batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indices.size();
  }
  size_t vertexEnd(size_t batch) const {
    return batch + 1 < batches.size() ? batches[batch + 1].firstVertex : vertices.size();
  }
};

/// Something that frames are drawn on: the window, or a picture in memory. Textures are sampled
/// bilinearly and blended as premultiplied, so glows and solids share their draw calls.
class Surface {
 public:
  virtual ~Surface() = default;
  /// A transparent texture. They are numbered from 0; the number of one that has been removed may
  /// be given to a later one.
  virtual int addTexture(glm::ivec2 size) = 0;
  /// A texture of the picture's size that holds it, and may keep the picture's own pixels.
  virtual int addTexture(Bitmap&& picture) {
    int texture = addTexture(picture.size);
    upload(texture, {0, 0}, picture);
    return texture;
  }
  virtual void upload(int texture, glm::ivec2 corner, const Bitmap& bitmap) = 0;
  /// Frees it. Nothing may be drawn from it after, until its number is given out again.
  virtual void removeTexture(int texture) = 0;
  virtual void draw(const DrawList& list, glm::ivec2 size) = 0;
};

}  // namespace engine
