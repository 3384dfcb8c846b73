#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

class Tracked;

namespace detail {
struct Slot {
  Tracked* target;
  uint32_t generation;
  uint32_t nextFree;
};
/// Slot 0 is never handed out, and stands for "none".
extern Slot* slots;
[[noreturn]] void throwEmptyHandle(const std::type_info& type);
}  // namespace detail

/// Anything that a `Handle` can refer to. A copy is a new thing with a slot of its own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  /// Unique among the things that exist now.
  uint32_t slot() const { return slot_; }

 private:
  uint32_t slot_;
};

/// A reference that may outlive its target, and then reads as none. Whatever is kept beyond the
/// present frame is kept by handle; within a frame pointers are safe, since nothing is freed
/// before its end. Dereferencing an empty handle throws, which the engine logs.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (!target) return;
    slot_ = target->slot();
    generation_ = detail::slots[slot_].generation;
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const {
    const detail::Slot& slot = detail::slots[slot_];
    return slot.generation == generation_ ? static_cast<T*>(slot.target) : nullptr;
  }
  explicit operator bool() const {
    return slot_ != 0 && detail::slots[slot_].generation == generation_;
  }
  T& operator*() const {
    T* target = get();
    if (!target) detail::throwEmptyHandle(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  uint32_t slot_ = 0, generation_ = 0;
};

}  // namespace engine
