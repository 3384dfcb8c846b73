#pragma once

#include <limits>
#include <vector>

#include "core/Capabilities.h"
#include "core/Prelude.h"
#include "core/audioEnum.h"
#include "engine/particles/Particles.h"
#include "engine/widgets/Controls.h"

namespace Vornak::Quenlor {

/// What the two free-flying pilots share: a body that flies where the move stick points, hands
/// that follow the attack stick, a short circuit in water, the voice and the leaving. They are not
/// titans: they have no feet, walk nowhere and take the titan controls for themselves.
///
/// The template gives the descendants "Up_Body" (the body the move stick drives), the shoulder
/// named by `Shoulder()`, "fireLayer", "fireLayerAdd", "electricEffect", "hitWaterEffect" and any
/// number of "glow" sprites.
class AstroPilot : public Component, public IImpactByWater {
 public:
  static constexpr float kLowest = std::numeric_limits<float>::lowest();
  /// Seconds that a hit on a body part holds the pilot still.
  static constexpr float kStunTime = 0.2f;

  // From the template.
  /// Units that a hand reaches, and the share of its way that it covers a second; the body's speed,
  /// units a second.
  float maxHandMoveDistance = 12, handMoveSpeed = 6, moveSpeed = 30;

  Handle<Stick> moveJoystick, attackJoystick;
  Handle<Body> rb2, Up_BodyRb2;
  bool directionIsRight = true;
  Handle<Object> handMoveFromCenter;
  Handle<Particles> fireLayer;
  Handle<Object> fireLayerAdd, electricEffect, hitWaterEffect;
  std::vector<Handle<SpriteRenderer>> glow;
  float lastTimeGetDame = kLowest;
  bool brokenByWater = false;

  /// Takes the in-game screen's titan controls, shows them and takes the camera.
  virtual void SetUI(Stick& attack, Stick& move, Button& close, Touchable& fly);
  void IEnterWater(vec2 pos) override;
  void IExitWater(vec2) override {}
  /// A body part has been hit.
  void GetDame();
  /// The close button: at once when wet, else by flying off the top of the view.
  void GoAway();
  bool IsLeaving() const { return leaving; }

  void read(Fields& fields) override;
  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;

 protected:
  virtual const char* Shoulder() const = 0;
  virtual void AttackWithJoystick() = 0;
  virtual audioEnum Voice() const = 0;
  /// Whether it goes on talking after a short circuit.
  virtual bool TalksWhenWet() const = 0;

  void MoveWithJoystick();
  /// Moves `target` toward the shoulder + the stick's direction × reach.
  void SteerHandTarget(Object& target, vec2 d) const;

 private:
  void Flip();
  void BreakByWater();
  Routine GoAwayAuto();
  Routine AstroToiletVoiceAuto();
  /// Whether nothing else has been given the controls or the camera since this one took them.
  bool HoldsTheControls() const;
  /// Gives the player the main panel, the skill switch and the camera back, unless someone else
  /// holds them by now. Once.
  void HandBack();

  bool leaving = false, handedBack = false, steered = false;
};

}  // namespace Vornak::Quenlor
