/*
 * Gives each tracked object a slot in one table, through which handles find it. Construction
 * reuses a freed slot or appends one; destruction raises the slot's generation, so handles made
 * earlier no longer match and read as none.
 */
#include "engine/scene/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/TypeName.h"

namespace engine {
namespace {

constinit detail::Slot noSlot{};
constinit uint32_t firstFree = 0;

std::vector<detail::Slot>& table() {
  static std::vector<detail::Slot> table(1);
  return table;
}

}  // namespace

constinit detail::Slot* detail::slots = &noSlot;

Tracked::Tracked() : slot_(firstFree) {
  if (slot_ != 0) {
    firstFree = detail::slots[slot_].nextFree;
  } else {
    slot_ = uint32_t(table().size());
    table().push_back({nullptr, 1, 0});
    // Growing the table may move it, so the pointer that handles read through is set again.
    detail::slots = table().data();
  }
  detail::slots[slot_].target = this;
}

Tracked::~Tracked() {
  detail::Slot& slot = detail::slots[slot_];
  slot = {nullptr, slot.generation + 1, firstFree};
  firstFree = slot_;
}

void detail::throwEmptyHandle(const std::type_info& type) {
  throw std::logic_error("used a " + typeName(type) + " that does not exist");
}

std::string typeName(const std::type_info& type) {
  std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  // "engine::Object" gives "Object". Without a colon, `npos + 1` wraps to 0 and the whole name is
  // kept.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
