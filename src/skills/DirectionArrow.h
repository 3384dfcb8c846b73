#pragma once

#include <array>
#include <vector>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The arrow that follows the finger while a strike is swiped or a gun is aimed: the images under
/// the in-game screen's "DirectionArrow", of which the first three are its tail, middle and head.
/// Every swipe and gun manager keeps one; they share the images, and only the current manager
/// moves them. Positions are screen pixels.
class DirectionArrow {
 public:
  /// Where its first three images go: a strike's arrow starts at the tail, a gun's a little ahead
  /// of the gun.
  enum class Style { Strike, Gun };

  /// The drawn arrow is never longer than this; the finger may go further.
  static constexpr float kLongest = 260;

  struct Layout {
    std::array<vec2, 3> points;
    /// Degrees; 0 when the finger is on the tail.
    float angle;
  };
  static Layout Lay(vec2 tail, vec2 pointer, Style style);

  /// Finds the images, in child order. Call it on the first frame.
  void Find();
  /// All of them, the tail first.
  const std::vector<Handle<Object>>& Images() const { return directionImages; }

  /// Runs while the finger is down, from the moment the drag began, on the manager that owns
  /// `tail` and `currenMousePos`. It writes the drag's first pixel into `tail` and the latest into
  /// `currenMousePos`, shows the images a frame later and moves them every frame.
  Routine DrawPoints(vec2& tail, vec2& currenMousePos, Style style);

  void ShowDirectionImages() const { SetActive(true); }
  void HideDirectionImages() const { SetActive(false); }

 private:
  void SetActive(bool active) const;

  std::vector<Handle<Object>> directionImages;
};

}  // namespace Vornak::Quenlor
