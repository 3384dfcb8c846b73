#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// Base of a screen that the scene has one of. A second copy says so in the error log and takes no
/// part.
template <class T>
class BaseUI : public Component {
 public:
  static inline Handle<T> instance;

  void onCreate() override {
    if (instance) {
      logError("have 2 instance is Create: {}", object().name);
      return;
    }
    instance = static_cast<T*>(this);
    GetUIComponents();
    SetUIEvents();
  }

 protected:
  /// Finds the named parts, at creation.
  virtual void GetUIComponents() {}
  virtual void SetUIEvents() {}
};

}  // namespace Vornak::Quenlor
