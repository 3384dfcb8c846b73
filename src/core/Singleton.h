#pragma once

#include "core/Prelude.h"
#include "engine/scene/OneInScene.h"

namespace Vornak::Quenlor {

/// Base of a component that the scene has one of, reached through `instance`. A class overrides
/// the two `Init...` hooks, or else the engine's, calling these first. By default a second copy
/// takes the place; the services that tolerate none pass `SecondCopy::destroysItself`. A copy that
/// does not take the place skips `InitOnAwakeFuction`.
template <class T, SecondCopy rule = SecondCopy::takesOver>
class Singleton : public OneInScene<T, rule> {
 public:
  void read(Fields& fields) override { fields.read("disableOnStart", disableOnStart); }

  void onCreate() override {
    if (this->claimPlace()) InitOnAwakeFuction();
  }

  void onFirstFrame() override {
    if (disableOnStart) this->object().setActive(false);
    InitOnStartFuction();
  }

 protected:
  virtual void InitOnAwakeFuction() {}
  virtual void InitOnStartFuction() {}

 private:
  bool disableOnStart = false;
};

}  // namespace Vornak::Quenlor
