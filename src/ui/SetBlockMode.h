#pragma once

#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Graphic.h"

namespace Vornak::Quenlor {

struct IClickableToMoveBlock;

/// The block placing mode of the in-game screen. While it is open time stands still, and a finger
/// either places the block chosen from the palette where it is lifted, watched through a
/// magnifying glass that shows the zoom camera's view around a ghost of the block, or, with no
/// block chosen, drags what it picks up: blocks, bombs and shots in flight, people.
///
/// Its children are "blockButtonParent", which holds the palette's buttons, and
/// "closeSetBlockButton". The palette holds every template of the folder "Blocks" that carries an
/// `ObjBase`, in the order of the folder.
class SetBlockMode : public Singleton<SetBlockMode> {
 public:
  /// Seconds since the start, unscaled.
  float lastTimeDropItem = 0;
  vec2 lastPosDropItem{0};
  /// -1 for none.
  int lastBlockSelect = -1, currenBlockSelect = -1;

  /// Stops time, and shows the palette with no block chosen.
  void StartMode();
  void OnButtonClose();
  /// Chooses that block, or with the one already chosen goes back to dragging.
  void OnButtonSelectBlock(int index);
  void PauseGame() { gameClock().timeScale = 0; }

  /// The palette, in its order.
  const std::vector<const Template*>& Blocks() const { return blocksPrefabs; }
  /// What the finger holds in the drag flow, or null.
  IClickableToMoveBlock* Held() const;

  void onFrame() override;

 private:
  void InitOnAwakeFuction() override;
  void InitializeMagnifyingGlass();
  void InitializeCameraZoom();
  void InitializeBlockHolding();
  void CreateBlockButtons();
  void DestroyBlockButtons();
  void ResetBlockSelection();
  /// Keeps the zoom camera's magnification as the main camera zooms.
  void SetCameraZoomSize();
  void DropItem();
  /// Puts the glass, the zoom camera and the ghost at the finger.
  void FollowPointer();
  void DragBlocks();
  /// The nearest object within reach of the point that can be dragged, or null.
  Object* GetObjectInClick(float x, float y) const;
  /// Keeps one finger from dragging the view while it places or drags, and then lets it again.
  void HoldCamera(bool hold);

  LayerMask clickMoveLayer;
  Touch touch{};
  vec2 currenTouchPosInWorld{0}, lastTouchPosInWorld{0};
  Handle<Component> blockHolder;
  Handle<Object> mainUIInGame, blockButtonParent;
  std::vector<const Template*> blocksPrefabs;
  std::vector<const Sprite*> blocksSprite;
  std::vector<Handle<Object>> blockActiveImg;
  const Template* selectBlockButton = nullptr;
  const Template* magnifyingGlassPrefabs = nullptr;
  const Template* cameraZoomPrefabs = nullptr;
  const Template* blockSpritePrefabs = nullptr;
  Handle<Object> magnifyingGlass, cameraZoom;
  Handle<SpriteRenderer> blockHolding;
  Handle<Camera> cameraZoomHolding;
  float originalCameraZoomSize = 0;
  bool clickOutUI = false;
  /// What the view's one-finger drag was before this mode held it.
  std::optional<bool> cameraWasBlocked;
};

}  // namespace Vornak::Quenlor
