/*
 * Stateless helpers for pointer positions, points on a line, sprites and particle effects. The
 * particle helpers go through every particle layer that the effect's search returns.
 */
#include "core/PellFunction.h"

#include "core/CameraShake.h"
#include "engine/particles/Particles.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Controls.h"

namespace Vornak::Quenlor {

Button& PellFunction::CloneButton(Button& realButton, Object& parent) {
  Object& real = realButton.object();
  // The copy is made from the template and not from the live button, so a button built any other
  // way is refused.
  if (!real.origin()) throw ContentError("{} was not made from a template", real.describe());
  Object& copy = scene().instantiate(*real.origin(), parent);
  copy.require<Frame>().cover(real.require<Frame>());
  return copy.require<Button>();
}

vec2 PellFunction::GetMousePosInWorld() {
  return CameraShake::mainCam->screenToWorld(input().pointer());
}

bool PellFunction::isClickInUI() {
  // Only the first touch counts, and with no touch the answer is false.
  return !input().touches().empty() && input().touches().front().overInterface;
}

// Solves the line through A and B for x: (0, 0) and (2, 4) give m = 2 and c = 0, so yC = 6 yields
// x = 3. A and B must differ in both x and y, or a division by zero follows.
vec2 PellFunction::GetSpawnPosBaseYPos(vec2 A, vec2 B, float yC) {
  float m = (A.y - B.y) / (A.x - B.x), c = A.y - A.x * m;
  return {(yC - c) / m, yC};
}

// The same line solved for y, so only the x of A and B must differ.
vec2 PellFunction::GetSpawnPosBaseXPos(vec2 A, vec2 B, float xC) {
  float m = (A.y - B.y) / (A.x - B.x), c = A.y - A.x * m;
  return {xC, m * xC + c};
}

const Sprite* PellFunction::LoadSprite(std::string_view path) {
  return resources().findSprite(path);
}

const Sprite* PellFunction::LoadSubSprite(std::string_view imagePath, std::string_view spriteName) {
  return LoadSprite(fmt::format("{},{}", imagePath, spriteName));
}

void PellFunction::FadeSprite(SpriteRenderer& sprite, float aValue, float duration, Ease ease) {
  // Without a duration the alpha is set at once and no tween is started.
  if (duration == 0)
    sprite.color.a = aValue;
  else
    sprite.tween(sprite).fade(aValue, duration).ease(ease);
}

float PellFunction::GetParticleLongestLifeTime(Object& effect) {
  float longest = 0;
  for (Particles* layer : effect.getInChildren<Particles>())
    longest = std::max(longest, layer->lifetime.max);
  return longest;
}

float PellFunction::GetParticleChildrenFromStartToDead(Object& effect) {
  float longest = 0;
  // A particle may be born as late as the end of its layer's duration, so the two times are added
  // per layer: 2 + 1 and 1 + 1.5 give 3.
  for (Particles* layer : effect.getInChildren<Particles>())
    longest = std::max(longest, layer->lifetime.max + layer->duration);
  return longest;
}

void PellFunction::ChangerAllParticlesColor(Object& effect, Color color) {
  for (Particles* layer : effect.getInChildren<Particles>()) {
    layer->startColor = color;
    // Cleared so that the layer keeps no second start colour beside the new one.
    layer->otherStartColor.reset();
  }
}

}  // namespace Vornak::Quenlor
