/*
 * Finds the editor's parts among its children on waking, and moves the left border to where screen
 * x 0 falls in the world.
 */
#include "ui/editor/MapEditor.h"

#include "core/CameraShake.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(MapEditor);

void MapEditor::InitOnAwakeFuction() {
  mapEditorParent = object().child("mapEditorParent");
  leftBorder = object().child("leftBorder");
  rightBorder = object().child("rightBorder");
  topBorder = object().child("topBorder");
}

void MapEditor::SetBorderPos() {
  float left = CameraShake::mainCam->screenToWorld(vec2(0)).x;
  leftBorder->setPosition(vec3(left, 0, 0));
}

}  // namespace Vornak::Quenlor
