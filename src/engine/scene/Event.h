#pragma once

#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Handle.h"

namespace engine {

/// A list of listeners, each of which is forgotten when its owner has been destroyed. Listeners
/// may add and remove listeners; a raise calls those that were there when it began.
template <class... Args>
class Event {
 public:
  void add(Tracked& owner, std::function<void(Args...)> call) {
    if (listeners_.size() == listeners_.capacity())
      std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    listeners_.push_back({owner, std::move(call)});
  }

  void remove(const Tracked& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == &owner; });
  }
  void clear() { listeners_.clear(); }

  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(listeners_))
      if (listener.owner) guarded([&] { listener.call(args...); });
  }

 private:
  struct Listener {
    Handle<Tracked> owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace engine
