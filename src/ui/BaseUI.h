#pragma once

#include "core/Prelude.h"
#include "engine/scene/OneInScene.h"

namespace Vornak::Quenlor {

/// Base of a screen that the scene has one of. A second copy says so in the error log and takes no
/// part.
template <class T>
class BaseUI : public OneInScene<T, SecondCopy::standsAside> {
 public:
  void onCreate() override {
    if (!this->claimPlace()) {
      logError("have 2 instance is Create: {}", this->object().name);
      return;
    }
    GetUIComponents();
    SetUIEvents();
  }

 protected:
  /// Finds the named parts, at creation.
  virtual void GetUIComponents() {}
  virtual void SetUIEvents() {}
};

}  // namespace Vornak::Quenlor
