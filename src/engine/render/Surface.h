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
  /// A transparent texture. They are numbered from 0 and never freed.
  virtual int addTexture(glm::ivec2 size) = 0;
  virtual void upload(int texture, glm::ivec2 corner, const Bitmap& bitmap) = 0;
  virtual void draw(const DrawList& list, glm::ivec2 size) = 0;
};

}  // namespace engine
