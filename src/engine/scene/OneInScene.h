#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

/// What a component of which the scene keeps one does at its creation when another already holds
/// the place. The place is free again once its holder has gone, whatever the rule.
enum class SecondCopy {
  /// It takes the place: the last one created is the one reached.
  takesOver,
  /// It destroys its object, at the end of the frame, and does nothing more.
  destroysItself,
  /// It stays, and takes no part.
  standsAside,
};

/// The base of a component that the scene keeps one of, reached through the class's `instance`.
/// `Base` is the component class that it stands on. Each class `T` has its own `instance`, and
/// its `onCreate` claims the place, or has `rule` decide that it is a second copy.
template <class T, SecondCopy rule, class Base = Component>
class OneInScene : public Base {
 public:
  using Base::Base;

  /// Empty until one is created, and again once it has gone.
  static inline Handle<T> instance;

 protected:
  /// At creation: false for a second copy, which has done what `rule` asks of it and goes no
  /// further. It does not take the place; `takePlace` does.
  bool admitted() {
    if (!instance || rule == SecondCopy::takesOver) return true;
    if (rule == SecondCopy::destroysItself) this->object().destroy();
    return false;
  }
  void takePlace() { instance = static_cast<T*>(this); }
  /// Both at once: true if it is now `instance`.
  bool claimPlace() {
    if (!admitted()) return false;
    takePlace();
    return true;
  }
};

}  // namespace engine
