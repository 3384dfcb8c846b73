#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenWave.h"
#include "engine/render/Textures.h"

namespace engine {

/// The screen's size, and the renderers of the world.
class Graphics : public Service<Graphics> {
 public:
  explicit Graphics(glm::ivec2 size) : size(size) {}

  glm::ivec2 size;  ///< Pixels; at least one each way.
  /// The first camera to enter the world.
  Handle<Camera> mainCamera;
  /// Drawn over the world, under the interface.
  ScreenWaves waves;

  /// Starts reading both levels of the sheet on other threads, to be brought in by a frame that
  /// is drawn after, ahead of their first drawing.
  void bringInSoon(const SpriteSheet& sheet);
  std::vector<Textures::Reading> takeReadings() { return std::exchange(readings_, {}); }

  void add(Renderer& renderer);
  void remove(Renderer& renderer);
  /// The camera's view over the whole screen, bent by the waves.
  void drawWorld(Painter& painter, const Camera& camera);
  /// The camera's view fitted into `viewport`, pixels from the bottom left, within the painter's
  /// clip and mask. The waves leave it flat.
  void drawView(Painter& painter, const Camera& camera, const Rect& viewport);

 private:
  struct Entry {
    uint64_t band;  ///< Sorting layer and order.
    float nearness;
    uint64_t serial;
    const Renderer* renderer;
  };

  std::vector<Textures::Reading> readings_;
  std::vector<Renderer*> renderers_;
  std::vector<Entry> inView_;
  uint64_t serials_ = 0;
};

inline Graphics& graphics() { return Graphics::current(); }
inline vec2 screenSize() { return graphics().size; }

}  // namespace engine
