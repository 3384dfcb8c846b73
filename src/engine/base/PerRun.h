#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
inline std::vector<std::function<void()>>& perRunResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace detail

/// A static variable that returns to its first value whenever an engine starts, so that a second
/// game in one process (a test's restart) begins as the first did. Every mutable static is one,
/// except handles and events, which forget the old run by themselves.
template <class T>
class PerRun {
 public:
  PerRun() : PerRun(T{}) {}
  explicit PerRun(T first) : value_(first) {
    detail::perRunResets().emplace_back([this, first] { value_ = first; });
  }
  PerRun(const PerRun&) = delete;

  PerRun& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator T&() { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_;
};

}  // namespace engine
