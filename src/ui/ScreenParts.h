#pragma once

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Graphic.h"

namespace Vornak::Quenlor {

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

/// A warning with a text, a confirm button and a close button.
class WarringShowInterPopup : public Component {
 public:
  void ShowWarringInterPopup(std::function<void()> confirmButtonAction, std::string warringStr);

  void onCreate() override;

 private:
  Handle<Button> confirmChangerItemButton;
  Handle<Label> warringText;
};

/// Texts that float up from the pointer and fade. Its children are the first of a pool.
class ShowTextAtMouse : public Singleton<ShowTextAtMouse> {
 public:
  void ShowText(std::string str);
  void HideAllText();

 private:
  void InitOnAwakeFuction() override;
  Label& TakeText();

  std::vector<Handle<Label>> textUIPool;
};

}  // namespace Vornak::Quenlor
