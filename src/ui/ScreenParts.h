#pragma once

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Graphic.h"

namespace Vornak::Quenlor {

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
