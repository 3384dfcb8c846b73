/*
 * Reads the single touch and turns it into the tap or swipe hooks that a derived manager fills in.
 * The beginning of a touch records its place, its time and whether it was on the map, and the
 * later phases are judged against that record. Touches that began on the interface are ignored
 * until they end.
 */
#include "skills/SkillManagerBase.h"

#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/PellFunction.h"
#include "engine/storage/Preferences.h"
#include "ui/Tutorial.h"

namespace Vornak::Quenlor {

namespace {

// The camera's own threshold, so that both judge the same finger by the same distance.
constexpr float kStillPixels = CameraTouchEvent::THRESHOLD_TO_BEGIN_DRAG_CAMERA;

}  // namespace

void SkillManager::read(Fields& fields) {
  fields.require("skillID", skill);
  fields.read("skillType", skillType);
  fields.read("disableOnStart", disableOnStart);
}

void SkillManager::onFirstFrame() {
  InitInStart();
  if (disableOnStart) object().setActive(false);
}

void SkillManager::InitInStart() { attackCircle = scene().find("attackCircle"); }

void SkillManager::ActiveSkill() {
  object().setActive(true);
  SetCameraStatus();
  hasActive = true;
}

void SkillManager::StartTutorialOnFirstUse(std::string_view key, void (Tutorial::*lesson)()) {
  if (hasActive || preferences().has(key)) return;
  // Marked before the overlay is looked for, so without an overlay the lesson is used up unseen.
  preferences().setInt(key, 1);
  if (Tutorial::instance) (*Tutorial::instance.*lesson)();
}

void SkillManager::SetCameraStatus() const {
  CameraTouchEvent::instance->blockCameraMove = false;
  CameraTouchEvent::instance->holdToDragCamera = skillType != SkillType::click;
}

vec2 SkillManager::Pointer() { return PellFunction::GetMousePosInWorld(); }

vec2 SkillManager::SkyAbovePointer() {
  return {Pointer().x, CameraShake::instance->GetTopPosInOriginalSize().y};
}

// The flag is cleared at the end even when no handler ran, and also when there are no touches at
// all.
void SkillManager::HanderSkill() {
  const Touch* touch = input().singleTouch();
  if (touch && skillType == SkillType::click) HanderSkillClick(*touch);
  if (touch && skillType == SkillType::drag) HandleSkillDrag(*touch);
  if (touch && skillType == SkillType::other) HandleSkillOther(*touch);
  // Or the end of a later touch, whose beginning it never saw, would be taken for this one's.
  if (std::ranges::all_of(input().touches(), &Touch::isLifted)) clickOutUI = false;
}

void SkillManager::HandleTouchBegan(const Touch& touch) {
  clickOutUI = !PellFunction::isClickInUI();
  if (!clickOutUI) return;
  hasSetDragBeginPos = false;
  clickDownPos = touch.position;
  clickDownTime = gameTime();
}

bool SkillManager::IsWithinHoldTime() const {
  return gameTime() < clickDownTime + CameraTouchEvent::TIME_TO_DRAG_CAMERA;
}

// Staying near or being quick is enough: a fast release far away still fires, and so does a long
// press that hardly moved. Only a touch both long and far is left to the camera.
void SkillManager::HanderSkillClick(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    HandleTouchBegan(touch);
    if (clickOutUI) StartClick();
  } else if (touch.phase == TouchPhase::Ended && clickOutUI &&
             (glm::distance(clickDownPos, touch.position) < kStillPixels || IsWithinHoldTime())) {
    ReleaseSkill();
    DrawCircleOnClick();
  }
}

void SkillManager::HandleSkillDrag(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) HandleTouchBegan(touch);
  if (!clickOutUI) return;
  if (touch.phase == TouchPhase::Ended) {
    ReleaseDragSkill();
  } else if (touch.phase == TouchPhase::Moved && hasSetDragBeginPos) {
    UpdateDragSkillOnMouseDrag();
  } else if (touch.phase == TouchPhase::Moved && IsWithinHoldTime() &&
             glm::distance(clickDownPos, touch.position) > kStillPixels) {
    // Reached only if the finger moves far enough within the hold time; after that the touch can
    // no longer become a swipe. Updates begin with the next movement.
    hasSetDragBeginPos = true;
    StartDragSkillProcess();
  }
}

void SkillManager::DrawCircleOnClick() {
  if (!attackCircle) return;
  Object& marker = *attackCircle;
  // A shrink still running from the last tap would otherwise go on and switch the marker off
  // early.
  stopTweens(marker);
  marker.setActive(true);
  marker.setPosition(input().pointer());
  // The last shrink left the scale at 0 or part of the way there.
  marker.setLocalScale(1);
  // The marker's own tween, so that it still goes away when the skill is changed meanwhile.
  marker.tween().scale(0, 0.25f).ease(Ease::InOutSine).then([&marker] { marker.setActive(false); });
}

}  // namespace Vornak::Quenlor
