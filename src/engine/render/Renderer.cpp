/*
 * Loads the fields that renderers share, and keeps each one listed with `graphics()` from entering
 * the world until leaving it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"

namespace engine {

void Renderer::read(Fields& fields) {
  fields.read("color", color);
  fields.read("additive", additive);
  sortingLayer = layers().sortingNamed("default");
  fields.read("sortingLayer", sortingLayer);
  fields.read("order", order);
}

void Renderer::onEnterWorld() { graphics().add(*this); }
void Renderer::onLeaveWorld() { graphics().remove(*this); }

}  // namespace engine
