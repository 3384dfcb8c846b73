#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/widgets/Controls.h"

namespace Vornak::Quenlor {

/// What the titans and the pilots tell the titan control panel and the in-game screen around it,
/// which lie above them and listen. The panel's sticks and buttons are handed to a titan by its
/// dropper, through `SetUI`.
struct TitanPanel {
  /// Shows the panel (true) or hides it, leaving its fly button as it is.
  static inline Event<bool> onSetActive;
  /// Shows or hides the panel together with its fly button.
  static inline Event<bool> onSetActiveWithFly;
  /// The steering is over: the in-game screen's main panel shows again and the skill switch is
  /// on again, so that the current skill reads touches.
  static inline Event<> onHandBack;
};

/// A button that reports being held and let go, such as a titan's fly button.
class EventButtonBase : public Touchable {
 public:
  std::function<void()> onPointDownAction, onPointUpAction;

  /// Replaces both actions; either may be empty.
  void SetPointUpDownAction(std::function<void()> down, std::function<void()> up) {
    onPointDownAction = std::move(down);
    onPointUpAction = std::move(up);
  }

  void onPointerDown(vec2) override { OnPointerDown(); }
  void onPointerUp() override { OnPointerUp(); }

 protected:
  virtual void OnPointerDown() {
    if (onPointDownAction) onPointDownAction();
  }
  virtual void OnPointerUp() {
    if (onPointUpAction) onPointUpAction();
  }
};

}  // namespace Vornak::Quenlor
