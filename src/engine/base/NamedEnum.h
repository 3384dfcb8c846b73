#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` that knows its members' names. Members may be
/// given decimal values: NAMED_ENUM(Kind, none, wall, magnet = 1000).
#define NAMED_ENUM(Name, ...)                                                      \
  enum class Name { __VA_ARGS__ };                                                 \
  [[maybe_unused]] constexpr const char* memberList(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = requires(E member) {
  memberList(member);
};

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

namespace detail {
std::vector<EnumMember<int>> splitMemberList(std::string_view list);
}

/// In order of declaration.
template <NamedEnum E>
std::span<const EnumMember<E>> membersOf() {
  static const std::vector<EnumMember<E>> members = [] {
    std::vector<EnumMember<E>> typed;
    for (auto [value, name] : detail::splitMemberList(memberList(E{})))
      typed.push_back({E(value), name});
    return typed;
  }();
  return members;
}

/// Empty for a value that is no member.
template <NamedEnum E>
std::string_view nameOf(E value) {
  for (const auto& member : membersOf<E>())
    if (member.value == value) return member.name;
  return {};
}

template <NamedEnum E>
std::optional<E> memberNamed(std::string_view name) {
  for (const auto& member : membersOf<E>())
    if (member.name == name) return member.value;
  return std::nullopt;
}

}  // namespace engine
