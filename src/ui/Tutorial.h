#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Graphic.h"

namespace Vornak::Quenlor {

/// The overlay that teaches six gestures the first time each is needed: the bomb picked from the
/// skill bar, the cruise missile's path, the C4 charges planted and fired, the teleport's two
/// gates, and the swipes of the A-10 and the meteorite. A lesson darkens the screen and shows a
/// drawn hand doing the gesture in a loop; the player's next press closes it. The bomb and C4
/// lessons first walk through buttons of their own, copies of the real ones laid over them.
///
/// The menu makes the overlay at game start while some lesson has never been started, and starts
/// its set-up, which hides it; between lessons it stays hidden. Its callers keep the first-use
/// keys, so that each lesson is given at most once an installation.
///
/// Positions are screen pixels. Offsets, and the missile's path, are pixels of the reference
/// screen, which grow and shrink with the interface; the demonstrations and the path are laid
/// around the screen's centre, the main camera's position on the screen.
class Tutorial : public Singleton<Tutorial> {
 public:
  static constexpr int kLessons = 6;

  /// Every lesson has been started, in this run or an earlier one.
  static bool IsCompleteAllTutorial();

  /// Started by the overlay's maker: copies the buttons of the bomb lesson, then hides the overlay.
  Routine InitStartTutorialAuto();
  void InitStartTutorial() { start(InitStartTutorialAuto()); }

  void GBU57Tutorial();
  void CruiseMissileTutorial();
  void C4BombTutorial();
  void TeleportGateTutorial();
  void A10WarthogTutorial();
  void MeteorTutorial();
  /// Closes whatever is shown.
  void DisableTutorial();

  void read(Fields& fields) override;
  /// Lays the lesson that is shown out again when the window changes its shape.
  void onFrame() override;
  /// Shows the ring under each finger as far as it presses.
  void onLateFrame() override;

 private:
  void InitOnStartFuction() override;

  /// Shows the overlay and its dark panel for a new lesson, and counts it. A lesson that is still
  /// shown is closed first.
  void BeginLesson();
  static void IncreaseTutorialComplete();
  /// Whether the dark panel keeps touches from what lies under it: while a lesson waits for one of
  /// its buttons, and not while it waits for the gesture, which must reach the map.
  void BlockTouches(bool block);
  /// From pixels of the reference screen to pixels of this one.
  vec2 Pixels(vec2 reference) const;
  vec2 ScreenCentre() const;

  // The hand
  /// Two presses and releases, 1.35 s in all.
  Tween& TapSeries(Handle<Object> hand);
  /// Taps until stopped.
  void HandClickAuto(Handle<Object> hand);
  void StopHandClick(Object& hand);
  void PositionHandAtButton(vec2 position);
  /// Puts the tip of the finger there. Near the bottom of the screen the hand reaches down, so that
  /// it stays in view.
  void PointHand(Object& hand, vec2 point);
  /// Somewhere near the centre, for "now tap the map".
  void RandomizeHandPosition();
  /// Runs `action` in the first frame, from this one on, in which the first finger comes down.
  Routine WailClickMouse(std::function<void()> action);
  /// Taps twice at each point in turn, every 7 s.
  Routine Click2Pos(vec2 point1, vec2 point2);
  /// One round of it, 6.67 s: two taps, 0.7 s to the second point, two taps, and 0.57 s back.
  Routine TapAtBoth(vec2 point1, vec2 point2);
  /// Presses at the first point, slides to the second and lets go, every 2.6 s.
  Routine Drag2Pos(vec2 point1, vec2 point2);
  /// From 1 s into a round of it: 0.7 s to the second point, let go after 0.3 s, 0.5 s back.
  Routine SlideAndBack(vec2 point1, vec2 point2);
  void HandMoveFollowCruiseMissile();
  /// `missilePathPos` on this screen.
  std::vector<vec3> MissilePath() const;
  /// For the teleport, the A-10 and the meteorite: the demonstration, then a press closes it.
  void ShowGesture(Routine (Tutorial::*demonstration)(vec2, vec2), vec2 point1, vec2 point2);

  // The bomb lesson
  void SetupCaterogyExplosives();
  void SetupGBU57SkillButton();
  void CopyGBU57SkillButton();
  void DisableTagBombSkillButton();
  void OnButtonCaterogyExplosivesFake();
  void OnButtonGBU57SkillButtonFake(Handle<Button> real);
  /// Lays the copy over its button again and shows it.
  static void ShowCopy(Button& copy, Button& real);

  // The C4 lesson
  /// The fake trigger button, and the two fake charges, on first use.
  void MakeC4Fakes();
  /// The block for the first charge, and the one for the second, if there is one.
  static std::array<Handle<Object>, 2> FindBlocksForCharges();
  void ShowFakeCharges();
  void PlantFakeCharges();
  void ShowFakeTrigger();
  void OnButtonFakeTrigger();

  std::vector<vec2> missilePathPos;
  std::vector<vec3> path;
  Handle<Button> CaterogyExplosivesFake, GBU57SkillButtonFake;
  Handle<Object> darkPanel;
  Handle<Object> handT, handImage, handTBackUp, handImageBackUp;
  /// The rings under the two hands' fingers.
  std::array<Handle<Image>, 2> press;
  Handle<Button> fakeSkillButton;
  Handle<Button> CaterogyExplosivesReal;
  const Template* fakeTimeBomb = nullptr;
  std::array<Handle<Object>, 2> fakeBombHolder;

  Handle<Button> GBU57SkillButtonReal, C4SkillButtonReal, TriggerC4Button;
  /// The blocks that the fake charges stand on.
  std::array<Handle<Object>, 2> chargedBlocks;
  /// The running demonstration of the teleport, the A-10 or the meteorite.
  TaskHandle demonstration;
  /// Puts what the present step shows back in its place; empty when nothing needs it.
  std::function<void()> layOutStep;
  vec2 laidOutFor{0};
};

}  // namespace Vornak::Quenlor
