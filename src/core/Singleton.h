#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// Base of a component that the scene has one of, reached through `instance`. A class overrides
/// the two `Init...` hooks, or else the engine's, calling these first.
template <class T>
class Singleton : public Component {
 public:
  static inline Handle<T> instance;

  void read(Fields& fields) override { fields.read("disableOnStart", disableOnStart); }

  void onCreate() override {
    instance = static_cast<T*>(this);
    InitOnAwakeFuction();
  }

  void onFirstFrame() override {
    if (disableOnStart) object().setActive(false);
    InitOnStartFuction();
  }

 protected:
  virtual void InitOnAwakeFuction() {}
  virtual void InitOnStartFuction() {}

  /// For the services that tolerate no second copy: true if this is one, and has destroyed itself.
  bool DestroyIfSecondCopy() {
    if (instance) object().destroy();
    return bool(instance);
  }

 private:
  bool disableOnStart = false;
};

}  // namespace Vornak::Quenlor
