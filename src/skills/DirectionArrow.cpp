/*
 * Places the arrow's images between the start of a drag and the pointer. Lay is pure arithmetic,
 * and DrawPoints applies its result every frame until the routine is stopped from outside. Find
 * must have run first, as the images are indexed by layout point.
 */
#include "skills/DirectionArrow.h"

#include "engine/input/Input.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

DirectionArrow::Layout DirectionArrow::Lay(vec2 tail, vec2 pointer, Style style) {
  vec2 span = pointer - tail;
  float length = glm::length(span);
  // Avoids dividing by zero, and a zero direction gives angle 0.
  vec2 dir = length < 1e-5f ? vec2(0) : span / length;
  vec2 head = length > kLongest ? tail + span * (kLongest / length) : pointer;
  auto along = [&](float share) { return tail + share * (head - tail); };
  bool strike = style == Style::Strike;
  // With the tail at 0 and the head at 260, a strike's images stand at 0, 130 and 260, a gun's at
  // 78, 169 and 260.
  return {{along(strike ? 0 : 0.3f), along(strike ? 0.5f : 0.65f), head},
          glm::degrees(std::atan2(dir.y, dir.x))};
}

void DirectionArrow::Find() {
  directionImages.clear();
  Object& holder = UIMain::instance->object().child("DirectionArrow");
  for (Object* image : holder.children()) directionImages.emplace_back(image);
  if (directionImages.size() < 3)
    throw ContentError("{} needs three images, the tail, the middle and the head",
                       holder.describe());
}

Routine DirectionArrow::DrawPoints(vec2& tail, vec2& currenMousePos, Style style) {
  tail = currenMousePos = input().pointer();
  co_await nextFrame();
  ShowDirectionImages();
  for (;;) {
    currenMousePos = input().pointer();
    Layout layout = Lay(tail, currenMousePos, style);
    for (size_t i = 0; i < layout.points.size(); ++i) {
      directionImages[i]->setPosition(layout.points[i]);
      directionImages[i]->setAngle(layout.angle);
    }
    co_await nextFrame();
  }
}

void DirectionArrow::SetActive(bool active) const {
  for (const Handle<Object>& image : directionImages)
    if (image) image->setActive(active);
}

}  // namespace Vornak::Quenlor
