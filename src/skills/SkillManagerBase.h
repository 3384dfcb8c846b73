#pragma once

#include "core/Prelude.h"
#include "engine/input/Input.h"
#include "engine/scene/OneInScene.h"
#include "skills/SkillID.h"

namespace Vornak::Quenlor {

class Tutorial;

/// How a manager reads the finger: as a tap, as a swipe, or by itself.
NAMED_ENUM(SkillType, click, drag, other);

/// While its skill is the current one, a manager turns the single touch on the map into that skill.
/// The camera reads the same finger: a tap is told from a camera drag by being short or still, and
/// a swipe by moving before the camera's hold time is up.
class SkillManager : public Component {
 public:
  SkillID Skill() const { return skill; }

  // For the switch.
  virtual void ActiveSkill();
  virtual void DisableSkill() { object().setActive(false); }

  void read(Fields& fields) override;
  void onFirstFrame() override;
  void onFrame() override { HanderSkill(); }
  /// An override calls this first.
  void onEnable() override { clickOutUI = false; }

 protected:
  virtual void InitInAwake() {}
  virtual void InitInStart();

  // A tap
  /// A touch has begun on the map.
  virtual void StartClick() {}
  virtual void ReleaseSkill() {}
  virtual void DrawCircleOnClick();

  // A swipe
  virtual void StartDragSkillProcess() {}
  virtual void UpdateDragSkillOnMouseDrag() {}
  /// Any touch that began on the map has ended; `hasSetDragBeginPos` says whether it was a swipe.
  virtual void ReleaseDragSkill() {}

  // Anything else
  virtual void HandleSkillOther(const Touch&) {}
  virtual void ReleaseSkillOther() {}

  /// The world point under the finger.
  static vec2 Pointer();
  /// Above the finger, on the top edge of a view of the start size.
  static vec2 SkyAbovePointer();

  /// At the first activation in this installation, which marks itself under `key`: starts the
  /// lesson on the overlay, if there is one. An `ActiveSkill` override calls it before the base's.
  void StartTutorialOnFirstUse(std::string_view key, void (Tutorial::*lesson)());

  /// It has been the current skill at some time in this run.
  bool hasActive = false;
  /// The touch began outside the interface, at this game time and pixel.
  bool clickOutUI = false;
  float clickDownTime = 0;
  vec2 clickDownPos{0};
  bool hasSetDragBeginPos = false;

 private:
  void HanderSkill();
  void HandleTouchBegan(const Touch& touch);
  void HanderSkillClick(const Touch& touch);
  void HandleSkillDrag(const Touch& touch);
  void SetCameraStatus() const;
  bool IsWithinHoldTime() const;

  SkillID skill = SkillID::none;
  SkillType skillType = SkillType::click;
  bool disableOnStart = true;
  Handle<Object> attackCircle;
};

/// A manager of which the scene has one: a second copy destroys itself, and logs nothing.
template <class T, class Base = SkillManager>
class SkillManagerBase : public OneInScene<T, SecondCopy::destroysItself, Base> {
 public:
  using OneInScene<T, SecondCopy::destroysItself, Base>::OneInScene;

  void onCreate() override {
    if (this->claimPlace()) this->InitInAwake();
  }
};

}  // namespace Vornak::Quenlor
