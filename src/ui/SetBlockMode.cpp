/*
 * Runs the block placing mode from opening to closing. InitOnAwakeFuction collects the templates
 * once; StartMode builds the glass, the zoom camera, the ghost and the buttons, and OnButtonClose
 * destroys them again. In between, onFrame passes the single touch to DropItem or DragBlocks,
 * depending on currenBlockSelect. Templates, sprites and selection marks lie in parallel vectors,
 * so one index serves all three. Both flows lock the view through HoldCamera while the finger is
 * busy and release it at the lift.
 */
#include "ui/SetBlockMode.h"

#include <deque>

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/MainMap.h"
#include "core/PellFunction.h"
#include "core/TagAndLayer.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "skills/SkillsToggle.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(SetBlockMode);

namespace {

/// World units around the finger in which something is picked up.
constexpr float kPickReach = 0.75f;
/// A block is placed only this far, in world units, from the last one placed.
constexpr float kLeastDropSpacing = 1;
/// Reference pixels from the finger to the middle of the magnifying glass.
constexpr vec2 kGlassOffset{140, 140};
constexpr float kZoomCameraDepth = -10;

/// The scale at which the template shows its "mainSprite", if it has one.
std::optional<vec3> MainSpriteScale(const Template& block) {
  // Walks the template tree level by level, so the match nearest the root wins. Scales multiply on
  // the way down: a block of scale 2 with a "mainSprite" of scale 0.5 gives 1.
  std::deque<std::pair<const Template*, vec3>> queue{{&block, block.scale}};
  for (; !queue.empty(); queue.pop_front()) {
    auto [node, scale] = queue.front();
    if (node->name == "mainSprite") return scale;
    for (const Template& child : node->children) queue.emplace_back(&child, scale * child.scale);
  }
  return std::nullopt;
}

}  // namespace

void SetBlockMode::InitOnAwakeFuction() {
  blockButtonParent = object().child("blockButtonParent");
  selectBlockButton = &resources().requireTemplate("UIResources/selectBlockButton");
  clickMoveLayer = TagAndLayer::GetClickToMoveLayer();
  object().child<Button>("closeSetBlockButton").onClick.add(*this, [this] { OnButtonClose(); });
  mainUIInGame = PellFunction::GetBigestParent(object()).find("mainUIInGame");

  for (const Template* block : resources().findTemplates("Blocks")) {
    const auto* kind = block->get<ObjBase>();
    // Skipping here, before either push, keeps blocksPrefabs and blocksSprite the same length and
    // in step.
    if (!kind) continue;
    blocksPrefabs.push_back(block);
    blocksSprite.push_back(kind->GetAvatarSprite());
  }

  magnifyingGlassPrefabs = &resources().requireTemplate("magnifyingGlassPrefabs");
  cameraZoomPrefabs = &resources().requireTemplate("cameraZoomPrefabs");
  blockSpritePrefabs = &resources().requireTemplate("blockSpritePrefabs");
}

void SetBlockMode::StartMode() {
  object().setActive(true);
  PauseGame();
  // The glass has to exist before the zoom camera, whose setup hooks the camera into the glass's
  // lens.
  if (!magnifyingGlass) InitializeMagnifyingGlass();
  if (!cameraZoom) InitializeCameraZoom();
  if (!blockHolding) InitializeBlockHolding();
  CreateBlockButtons();
  // Has to follow CreateBlockButtons. Closing empties blockActiveImg but leaves lastBlockSelect as
  // it was, so after closing with block 3 chosen this looks up mark 3, which exists only once the
  // new buttons are made.
  ResetBlockSelection();
}

void SetBlockMode::InitializeMagnifyingGlass() {
  magnifyingGlass = scene().instantiate(*magnifyingGlassPrefabs, object(), [](Object& glass) {
    glass.resetLocalTransform();
    glass.setActive(false);
  });
}

void SetBlockMode::InitializeCameraZoom() {
  cameraZoom = scene().instantiate(*cameraZoomPrefabs, {}, [](Object& zoom) {
    zoom.setPosition(vec3(0, 0, kZoomCameraDepth));
    zoom.setRotation(quat(1, 0, 0, 0));
    zoom.setActive(false);
  });
  cameraZoomHolding = cameraZoom->require<Camera>();
  // Read before SetCameraZoomSize overwrites the size; later calls scale from this value, so the
  // factors don't pile up.
  originalCameraZoomSize = cameraZoomHolding->size;
  magnifyingGlass->child<Lens>("view").camera = cameraZoomHolding;
  SetCameraZoomSize();
}

void SetBlockMode::InitializeBlockHolding() {
  Object& ghost =
      scene().instantiate(*blockSpritePrefabs, {}, [](Object& made) { made.setActive(false); });
  blockHolding = ghost.require<SpriteRenderer>();
}

void SetBlockMode::CreateBlockButtons() {
  for (int i = 0; i < int(blocksPrefabs.size()); ++i) {
    Object& button = scene().instantiate(*selectBlockButton, blockButtonParent);
    button.name = fmt::format("select{}", blocksPrefabs[i]->name);
    auto& avatar = button.child<Image>("avatar");
    avatar.sprite = blocksSprite[i];
    // With no sprite the image is made transparent, so that no blank box shows on the button.
    if (!avatar.sprite) avatar.color.a = 0;
    button.require<Button>().onClick.add(*this, [this, i] { OnButtonSelectBlock(i); });
    Object& mark = button.child("blockActive");
    mark.setActive(false);
    blockActiveImg.emplace_back(mark);
  }
}

void SetBlockMode::DestroyBlockButtons() {
  // The mode is hidden by now, so what counts is whether a button is shown in its own right.
  for (Object* button : blockButtonParent->children())
    if (button->isActiveSelf()) button->destroy();
}

void SetBlockMode::ResetBlockSelection() {
  if (lastBlockSelect != -1) blockActiveImg[lastBlockSelect]->setActive(false);
  lastBlockSelect = currenBlockSelect = -1;
}

void SetBlockMode::SetCameraZoomSize() {
  // The zoom view shrinks in step with the main view: with an original size of 5 and the main
  // camera at half of MAX_CAMERA_SIZE, the result is 2.5.
  cameraZoomHolding->size =
      originalCameraZoomSize * (CameraShake::mainCam->size / CameraTouchEvent::MAX_CAMERA_SIZE);
}

void SetBlockMode::OnButtonSelectBlock(int index) {
  if (index != lastBlockSelect) {
    if (lastBlockSelect != -1) blockActiveImg[lastBlockSelect]->setActive(false);
    blockActiveImg[index]->setActive(true);
    lastBlockSelect = currenBlockSelect = index;
  } else {
    blockActiveImg[index]->setActive(false);
    lastBlockSelect = currenBlockSelect = -1;
  }
}

void SetBlockMode::OnButtonClose() {
  Audio::instance->PlayButtonAudio();
  object().setActive(false);
  mainUIInGame->setActive(true);
  SkillsToggle::instance->object().setActive(true);
  gameClock().timeScale = 1;
  for (Handle<Object> aid : {cameraZoom, magnifyingGlass})
    if (aid) aid->destroy();
  if (blockHolding) blockHolding->object().destroy();
  DestroyBlockButtons();
  blockActiveImg.clear();
  // The mode may close while a finger is still down; its lift would then not reach DropItem or
  // DragBlocks, and the view would stay locked.
  HoldCamera(false);
}

IClickableToMoveBlock* SetBlockMode::Held() const {
  // The handle stores a Component, so the interface has to be recovered by a cast, which gives
  // null for a null pointer.
  return dynamic_cast<IClickableToMoveBlock*>(blockHolder.get());
}

void SetBlockMode::onFrame() {
  if (currenBlockSelect != -1)
    DropItem();
  else
    DragBlocks();
}

void SetBlockMode::DropItem() {
  const Touch* single = input().singleTouch();
  if (!single) return;
  touch = *single;
  // Decided once, when the finger lands, and kept until it lifts: a touch that starts on the
  // palette places nothing even if it slides off, and one that starts outside may cross the
  // palette.
  if (touch.phase == TouchPhase::Began) clickOutUI = !PellFunction::isClickInUI();
  if (!clickOutUI) return;

  if (touch.phase == TouchPhase::Began) {
    magnifyingGlass->setActive(true);
    cameraZoom->setActive(true);
    blockHolding->sprite = blocksSprite[currenBlockSelect];
    blockHolding->object().setActive(true);
    if (auto scale = MainSpriteScale(*blocksPrefabs[currenBlockSelect]))
      blockHolding->object().setLocalScale(*scale);
    FollowPointer();
    SetCameraZoomSize();
    HoldCamera(true);
  } else if (!touch.isLifted()) {
    FollowPointer();
  } else {
    for (Object* aid : {&blockHolding->object(), &*magnifyingGlass, &*cameraZoom})
      aid->setActive(false);
    lastTimeDropItem = realTime();
    HoldCamera(false);
    clickOutUI = false;
    vec2 point = PellFunction::GetMousePosInWorld();
    // A cancelled touch places nothing. With the last block at (3, 2), lifting at (3.5, 2) is
    // refused, being 0.5 away, while (5, 2) is accepted.
    if (touch.phase != TouchPhase::Ended ||
        glm::distance(point, lastPosDropItem) <= kLeastDropSpacing)
      return;
    Object& block = scene().instantiate(*blocksPrefabs[currenBlockSelect],
                                        MainMap::instance->MapLoadFromFile, [&](Object& made) {
                                          made.setPosition(vec3(point, 0));
                                          made.setRotation(quat(1, 0, 0, 0));
                                        });
    if (auto* placed = block.get<BlockBase>()) placed->BreakThisFixedJoint();
    // Made asleep like the city's blocks, it would hang in the air when time goes on.
    if (auto* body = block.get<Body>()) body->wake();
    lastPosDropItem = point;
  }
}

void SetBlockMode::FollowPointer() {
  vec2 pixel = input().pointer(), point = PellFunction::GetMousePosInWorld();
  // Beside the finger, or where the screen ends, on its other side.
  vec2 offset = kGlassOffset * object().scale().x, glass = pixel + offset;
  // Each axis flips by itself. At scale 2 the offset is 280 pixels; with a radius of 200 on a
  // screen 1920 wide, a finger at x = 1500 would put the glass's edge at 1980, so its middle goes
  // to 1220 instead.
  float radius = magnifyingGlass->require<Frame>().screenRect().size().x / 2;
  for (int axis : {0, 1})
    if (glass[axis] + radius > screenSize()[axis]) glass[axis] = pixel[axis] - offset[axis];
  magnifyingGlass->setPosition(vec3(glass, 0));
  // Turns the handle along the line from the glass to the finger, so it stays right on whichever
  // side the glass lies.
  magnifyingGlass->child("handle").setAngle(angleOf(pixel - glass));
  cameraZoom->setPosition(vec3(point, kZoomCameraDepth));
  blockHolding->object().setPosition(vec3(point, 0));
}

void SetBlockMode::DragBlocks() {
  const Touch* single = input().singleTouch();
  if (!single) return;
  touch = *single;
  vec2 point = CameraShake::mainCam->screenToWorld(touch.position);
  if (touch.phase == TouchPhase::Began) {
    // A hold can be left over from a touch whose lift was not seen here; it is ended before a new
    // one starts.
    if (IClickableToMoveBlock* held = Held()) held->IOnEndSelecting();
    blockHolder = {};
    // The palette lies over the street; a finger that scrolls it must not carry off what is below.
    Object* picked = PellFunction::isClickInUI() ? nullptr : GetObjectInClick(point.x, point.y);
    if (auto* movable = picked ? picked->get<IClickableToMoveBlock>() : nullptr) {
      // The interface is cast across to the Component that implements it, because that is what the
      // handle can hold.
      blockHolder = dynamic_cast<Component*>(movable);
      movable->IOnSelecting();
    }
    // A touch that picked up nothing leaves the view free to be dragged, and also undoes a lock
    // left from before.
    HoldCamera(bool(blockHolder));
    lastTouchPosInWorld = point;
  } else if (!touch.isLifted()) {
    currenTouchPosInWorld = point;
    // Passes on the step since the previous update, not the total: a finger going from (2, 1) to
    // (2.5, 1) gives (0.5, 0). The last position must therefore be renewed after the call.
    if (IClickableToMoveBlock* held = Held())
      held->IOnDraging(currenTouchPosInWorld - lastTouchPosInWorld);
    lastTouchPosInWorld = currenTouchPosInWorld;
  } else {
    if (IClickableToMoveBlock* held = Held()) held->IOnEndSelecting();
    blockHolder = {};
    HoldCamera(false);
  }
}

Object* SetBlockMode::GetObjectInClick(float x, float y) const {
  vec2 point(x, y);
  Object* nearest = nullptr;
  float nearestDistance = kInfinity;
  for (Collider* collider : physics().overlapCircle(point, kPickReach, clickMoveLayer)) {
    Object& owner = collider->object();
    // Measured to the object's position, not to the edge of its collider, so a large object
    // touched at its rim can lose to a small one close by. On a tie the first one found stays.
    float distance = glm::distance(owner.position(), point);
    if (owner.get<IClickableToMoveBlock>() && distance < nearestDistance) {
      nearest = &owner;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void SetBlockMode::HoldCamera(bool hold) {
  bool& blocked = CameraTouchEvent::instance->blockCameraMove;
  // The optional also tells whether the lock is held. A second hold is ignored, since it would
  // save this mode's own true as the earlier state; a release without a hold does nothing. If the
  // view was already blocked before, it stays blocked after the release.
  if (hold && !cameraWasBlocked) {
    cameraWasBlocked = std::exchange(blocked, true);
  } else if (!hold && cameraWasBlocked) {
    blocked = *cameraWasBlocked;
    cameraWasBlocked.reset();
  }
}

}  // namespace Vornak::Quenlor
