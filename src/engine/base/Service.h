#pragma once

#include <cassert>

namespace engine {

/// Base of the parts of the running engine. One engine runs at a time, so each part is reached
/// through a free function (`physics()`, `input()`) for as long as it lives.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& current() { return *static_cast<T*>(current_); }

 protected:
  Service() {
    assert(!current_ && "only one engine runs at a time");
    current_ = this;
  }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace engine
