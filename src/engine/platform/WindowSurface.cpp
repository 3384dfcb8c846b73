#include "engine/platform/WindowSurface.h"

#include "engine/base/Log.h"
#include "engine/render/SoftwareSurface.h"

namespace engine {
namespace {

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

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
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.size.x * int(sizeof(Pixel)));
}

class AcceleratedSurface : public Surface {
 public:
  explicit AcceleratedSurface(SDL_Renderer& renderer) : renderer_(renderer) {}

  int addTexture(glm::ivec2 size) override {
    SDL_Texture* texture = textures_.emplace_back(makeTexture(renderer_, size)).get();
    SDL_SetTextureBlendMode(texture, premultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return int(textures_.size()) - 1;
  }

  void upload(int texture, glm::ivec2 corner, const Bitmap& bitmap) override {
    copyInto(textures_[texture].get(), corner, bitmap);
  }

  void draw(const DrawList& list, glm::ivec2) override {
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    for (size_t i = 0; i < list.batches.size(); ++i) {
      const DrawList::Batch& batch = list.batches[i];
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

 private:
  SDL_Renderer& renderer_;
  std::vector<SdlTexture> textures_;
};

class CopiedSurface : public SoftwareSurface {
 public:
  explicit CopiedSurface(SDL_Renderer& renderer) : renderer_(renderer) {}

  void draw(const DrawList& list, glm::ivec2 size) override {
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
  if (SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlend()) == 0)
    return std::make_unique<AcceleratedSurface>(renderer);
  logInfo("no graphics acceleration; drawing will be slow");
  return std::make_unique<CopiedSurface>(renderer);
}

}  // namespace engine
