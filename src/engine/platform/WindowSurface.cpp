/*
 * Turns a frame's draw list into SDL calls, through one of two surfaces chosen by whether the
 * renderer takes the premultiplied blend mode. The first hands the batches to the renderer as
 * textured triangles; when there are ripples, it draws the leading batches onto a texture and puts
 * that on the screen through a bent mesh. The second lets `SoftwareSurface` compose the picture in
 * memory and copies it over as one texture. Neither presents the frame, which is left to the
 * caller.
 */
#include "engine/platform/WindowSurface.h"

#include "engine/base/Log.h"
#include "engine/render/SoftwareSurface.h"

namespace engine {
namespace {

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The source colour already carries its alpha, so it is added whole while the target is dimmed by
// one minus alpha. The target's own alpha is left as it was.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SdlTexture makeTexture(SDL_Renderer& renderer, glm::ivec2 size) {
  SdlTexture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       size.x, size.y));
  if (!texture) logError("no texture of {} x {}: {}", size.x, size.y, SDL_GetError());
  return texture;
}

void copyInto(SDL_Texture* texture, glm::ivec2 corner, const Bitmap& bitmap) {
  SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
  // The pitch is in bytes, and a bitmap's rows lie without gaps.
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.size.x * int(sizeof(Pixel)));
}

class AcceleratedSurface : public Surface {
 public:
  explicit AcceleratedSurface(SDL_Renderer& renderer) : renderer_(renderer) {}

  // The number given out is an index into `textures_`, and a freed slot is used again before the
  // list grows. With 0 to 2 taken and 1 freed, the next call gives 1 and the one after it 3.
  int addTexture(glm::ivec2 size) override {
    int slot = int(textures_.size());
    if (freeSlots_.empty())
      textures_.emplace_back();
    else
      slot = freeSlots_.back(), freeSlots_.pop_back();
    textures_[slot] = makeTexture(renderer_, size);
    SDL_SetTextureBlendMode(textures_[slot].get(), premultipliedBlend());
    SDL_SetTextureScaleMode(textures_[slot].get(), SDL_ScaleModeLinear);
    return slot;
  }

  // The slot stays in the list, empty, so that the numbers of the other textures do not shift.
  void removeTexture(int texture) override {
    textures_[texture].reset();
    freeSlots_.push_back(texture);
  }

  void upload(int texture, glm::ivec2 corner, const Bitmap& bitmap) override {
    copyInto(textures_[texture].get(), corner, bitmap);
  }

  void draw(const DrawList& list, glm::ivec2 size) override {
    // The vertices reach SDL by a cast. This checks their size only, so the fields must also keep
    // SDL's order and types.
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    size_t bent = list.ripples.empty() ? 0 : std::min(list.bentBatches, list.batches.size());
    // Where there is no flat picture, the same batches go straight to the screen, unbent.
    bool bending = bent > 0 && flatPicture(size);
    if (bending) SDL_SetRenderTarget(&renderer_, flat_.get());
    clear();
    drawBatches(list, 0, bent);
    if (bending) {
      SDL_SetRenderTarget(&renderer_, nullptr);
      clear();
      drawBent(list.ripples, size);
    }
    drawBatches(list, bent, list.batches.size());
  }

 private:
  void clear() {
    // `drawBent` sets no clip of its own, so one left from an earlier batch would cut its mesh.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
  }

  void drawBatches(const DrawList& list, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      const DrawList::Batch& batch = list.batches[i];
      // Both corners are rounded, not a corner and a size, so clips that share an edge still meet:
      // 0 to 10.4 and 10.4 to 20 become 0 to 10 and 10 to 20.
      glm::ivec2 corner(glm::round(batch.clip.min)), end(glm::round(batch.clip.max));
      SDL_Rect clip{corner.x, corner.y, end.x - corner.x, end.y - corner.y};
      if (SDL_RectEmpty(&clip)) continue;
      SDL_RenderSetClipRect(&renderer_, &clip);
      SDL_RenderGeometry(&renderer_, textures_[batch.texture].get(),
                         reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]),
                         int(list.vertexEnd(i) - batch.firstVertex),
                         &list.indices[batch.firstIndex], int(list.indexEnd(i) - batch.firstIndex));
    }
  }

  /// A picture of the screen's size to draw the world on before it is bent; false where the
  /// renderer cannot draw on a texture, and the world is then drawn flat.
  bool flatPicture(glm::ivec2 size) {
    if (!SDL_RenderTargetSupported(&renderer_)) return false;
    // Kept between frames and made again when the size changes, or when the last attempt failed.
    if (!flat_ || flatSize_ != size) {
      flat_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                    size.x, size.y));
      flatSize_ = size;
      if (!flat_) return false;
      SDL_SetTextureBlendMode(flat_.get(), SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(flat_.get(), SDL_ScaleModeLinear);
    }
    return true;
  }

  /// The flat picture on a fine mesh whose points sample it where the ripples say.
  void drawBent(std::span<const Ripple> ripples, glm::ivec2 size) {
    constexpr int kCell = 12;
    // Rounded up, with the last points held to the edge: a width of 100 takes 9 cells, whose last
    // column of points is at 100 and not 108.
    glm::ivec2 cells = (size + kCell - 1) / kCell;
    mesh_.clear();
    meshIndices_.clear();
    vec2 whole(size);
    for (int y = 0; y <= cells.y; ++y) {
      for (int x = 0; x <= cells.x; ++x) {
        vec2 point = glm::min(vec2(x, y) * float(kCell), whole);
        vec2 uv = RippledFrom(point, ripples) / whole;
        mesh_.push_back({{point.x, point.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
      }
    }
    int row = cells.x + 1;
    for (int y = 0; y < cells.y; ++y) {
      for (int x = 0; x < cells.x; ++x) {
        // Points are numbered row by row. With 9 cells across, a row has 10 points, and cell (2,
        // 1) has the corners 12, 13, 23 and 22.
        int corner = y * row + x;
        meshIndices_.insert(meshIndices_.end(), {corner, corner + 1, corner + row + 1, corner,
                                                 corner + row + 1, corner + row});
      }
    }
    SDL_RenderGeometry(&renderer_, flat_.get(), mesh_.data(), int(mesh_.size()),
                       meshIndices_.data(), int(meshIndices_.size()));
  }

  SDL_Renderer& renderer_;
  std::vector<SdlTexture> textures_;
  std::vector<int> freeSlots_;
  SdlTexture flat_;
  glm::ivec2 flatSize_{0};
  std::vector<SDL_Vertex> mesh_;
  std::vector<int> meshIndices_;
};

class CopiedSurface : public SoftwareSurface {
 public:
  explicit CopiedSurface(SDL_Renderer& renderer) : renderer_(renderer) {}

  void draw(const DrawList& list, glm::ivec2 size) override {
    // Compared before the base class draws, while `picture()` is still that of the last frame.
    if (size != picture().size) screen_ = makeTexture(renderer_, size);
    SoftwareSurface::draw(list, size);
    copyInto(screen_.get(), {0, 0}, picture());
    SDL_RenderCopy(&renderer_, screen_.get(), nullptr, nullptr);
  }

 private:
  SDL_Renderer& renderer_;
  SdlTexture screen_;
};

}  // namespace

std::unique_ptr<Surface> makeWindowSurface(SDL_Renderer& renderer) {
  // Setting the mode serves as the question: SDL answers 0 only if the renderer supports it.
  if (SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlend()) == 0)
    return std::make_unique<AcceleratedSurface>(renderer);
  logInfo("no graphics acceleration; drawing will be slow");
  return std::make_unique<CopiedSurface>(renderer);
}

}  // namespace engine
