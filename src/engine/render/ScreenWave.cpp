/*
 * Keeps the running screen waves and turns them into ripples in pixels, and works out which point
 * of the flat picture each bent pixel shows. `start` stamps a wave with game time, so `ripplesAt`
 * needs a `now` from the same clock.
 */
#include "engine/render/ScreenWave.h"

#include <numbers>

#include "engine/time/Clock.h"

namespace engine {

Rect Ripple::reach() const {
  vec2 half(radius + width + std::abs(amplitude));
  return {centre - half, centre + half};
}

vec2 RippledFrom(vec2 pixel, std::span<const Ripple> ripples) {
  vec2 from = pixel;
  for (const Ripple& ripple : ripples) {
    vec2 away = pixel - ripple.centre;
    float distance = glm::length(away);
    if (distance < 1e-3f || ripple.width <= 0) continue;
    // Position in the ring from -1 to 1, with 0 on the circle. For radius 100, width 20 and
    // amplitude 10, a pixel 110 from the centre has 0.5 here, a shift of 10 * 1 * 0.75 = 7.5, and
    // so shows what lies at 102.5.
    float across = (distance - ripple.radius) / ripple.width;
    if (std::abs(across) >= 1) continue;
    // One swell: the inner half is drawn from further out and the outer from further in, so the
    // ring reads as a lens, smooth at both edges.
    float shift =
        ripple.amplitude * std::sin(std::numbers::pi_v<float> * across) * (1 - across * across);
    from -= away / distance * shift;
  }
  return from;
}

uint64_t ScreenWaves::start(vec2 centre, float speed, const Curve& radius, const Curve& amplitude,
                            const Curve& width) {
  // Written as a negation so that NaN is turned away too.
  if (!(speed > 0)) return 0;
  waves_.push_back({centre, speed, radius, amplitude, width, gameTime(), ++lastId_});
  return lastId_;
}

void ScreenWaves::stop(uint64_t id) {
  std::erase_if(waves_, [id](const ScreenWave& w) { return w.id == id; });
}

std::vector<Ripple> ScreenWaves::ripplesAt(float now, const Affine& toScreen, float height) {
  // Drops waves past their life before any curve is read: at speed 0.5 a wave lasts 2 seconds and
  // is halfway after 1.
  std::erase_if(waves_, [now](const ScreenWave& w) { return (now - w.started) * w.speed > 1; });
  std::vector<Ripple> ripples;
  float stretch = toScreen.stretch();
  for (const ScreenWave& wave : waves_) {
    float life = std::max(now - wave.started, 0.f) * wave.speed;
    vec2 centre = toScreen(wave.centre);
    // The view counts pixels from the bottom and ripples from the top, hence the flip.
    Ripple ripple{{centre.x, height - centre.y},
                  wave.radius(life) * stretch,
                  wave.amplitude(life) * stretch,
                  wave.width(life) * stretch};
    if (ripple.amplitude != 0 && ripple.width > 0) ripples.push_back(ripple);
  }
  return ripples;
}

}  // namespace engine
