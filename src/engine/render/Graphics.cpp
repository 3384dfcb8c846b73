#include "engine/render/Graphics.h"

#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Bounds are those of the last physics step, and a body is drawn up to a step behind that.
constexpr float kViewMargin = 4;

}  // namespace

void Graphics::bringInSoon(const SpriteSheet& sheet) {
  for (int level = 0; level < kSheetLevels; ++level)
    readings_.push_back({&sheet, level, Bitmap::loadSoon(sheet.atlases[level])});
}

void Graphics::add(Renderer& renderer) {
  renderer.listIndex_ = int(renderers_.size());
  renderer.serial_ = ++serials_;
  renderers_.push_back(&renderer);
}

void Graphics::remove(Renderer& renderer) {
  if (renderer.listIndex_ < 0) return;
  renderers_.back()->listIndex_ = renderer.listIndex_;
  renderers_[std::exchange(renderer.listIndex_, -1)] = renderers_.back();
  renderers_.pop_back();
}

void Graphics::drawWorld(Painter& painter, const Camera& camera) {
  drawView(painter, camera, {vec2(0), vec2(size)});
  if (waves.count() > 0)
    painter.bend(waves.ripplesAt(gameTime(), camera.toScreen(), float(size.y)));
}

void Graphics::drawView(Painter& painter, const Camera& camera, const Rect& viewport) {
  painter.setView(camera.toScreen(viewport), viewport);
  Rect view = painter.visible().grown(kViewMargin);
  inView_.clear();
  for (const Renderer* renderer : renderers_) {
    if (renderer->color.a <= 0 || !renderer->bounds().overlaps(view)) continue;
    uint64_t band = uint64_t(renderer->sortingLayer) << 32 | (uint32_t(renderer->order) ^ 1u << 31);
    // Rounded, or the noise of a turning body would shuffle its parts from frame to frame.
    float nearness = std::round(-renderer->object().position3().z * 100);
    inView_.push_back({band, nearness, renderer->serial_, renderer});
  }
  std::ranges::sort(inView_, {},
                    [](const Entry& e) { return std::tie(e.band, e.nearness, e.serial); });
  for (const Entry& entry : inView_) guarded([&] { entry.renderer->draw(painter); });
}

}  // namespace engine
