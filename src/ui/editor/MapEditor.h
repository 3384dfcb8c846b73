#pragma once

#include "core/Singleton.h"

namespace Vornak::Quenlor {

/// The root of the map editor's part of the world: the holder of a map being made, and the three
/// borders that will close it in. It finds them among its children by name.
class MapEditor : public Singleton<MapEditor> {
 public:
  Handle<Object> mapEditorParent;
  Handle<Object> leftBorder, rightBorder, topBorder;

  /// Moves the left border to the left edge of the view.
  void SetBorderPos();

 private:
  void InitOnAwakeFuction() override;
};

}  // namespace Vornak::Quenlor
