#pragma once

#include "core/NodeIDFwd.h"
#include "core/Singleton.h"
#include "engine/widgets/Controls.h"

namespace Vornak::Quenlor {

/// The map editor's tool bar and its palette of eight block kinds. A kind is chosen by its button
/// and given up by the same button; the tools do nothing yet. It sets itself up when the menu first
/// opens the editor, and finds its buttons, and "materialBoard" under which it makes the palette,
/// among its descendants by name.
class MapEditorUI : public Singleton<MapEditorUI> {
 public:
  void SelectBlock(Button& button, NodeID kind);
  void InitMainButton();
  void InitBlockButtons();
  /// Clears the selection mark of every palette button.
  void HideResetBlockButton();

  void OnButtonQuit() {}
  void OnButtonSelect() {}
  void OnButtonMove() {}
  void OnButtonZoomIn() {}
  void OnButtonZoomOut() {}
  void OnButtonMaterial() {}
  void OnButtonLand() {}
  void OnButtonBuilding() {}
  void OnButtonErase() {}
  void OnButtonNewMap() {}
  void OnButtonRotateRight() {}
  void OnButtonLoadMap() {}
  void OnButtonRotateLeft() {}
  void OnButtonSave() {}
  void OnButtonCopy() {}
  void OnButtonPlay() {}

 private:
  void InitOnAwakeFuction() override;
};

}  // namespace Vornak::Quenlor
