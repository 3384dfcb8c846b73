#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"
#include "engine/scene/Layers.h"

namespace engine {

using Json = nlohmann::ordered_json;

/// Something is wrong with a content file. Each reader on the way out puts its key in front.
struct ContentError : std::runtime_error {
  template <class... Args>
  explicit ContentError(fmt::format_string<Args...> format, Args&&... args)
      : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `read`, putting `place` in front of any `ContentError`.
template <class Read>
decltype(auto) within(std::string_view place, Read&& read) {
  try {
    return read();
  } catch (const ContentError& error) {
    throw ContentError("{}: {}", place, error.what());
  }
}

/// Throws a `ContentError` for text that is not JSON or is nested absurdly deep.
Json parseJson(std::string_view text);

/// How a `T` is written in JSON. Specialise it, or give the type a `read(Fields&)` member.
template <class T>
struct Parser {
  static void parse(const Json& json, T& value);
};

/// The keys of one JSON object, read into variables. A key that is absent leaves its variable as
/// it is; a key that nobody reads is an error.
class Fields {
 public:
  explicit Fields(const Json& object);

  /// True if the key was there.
  template <class T>
  bool read(std::string_view key, T& value) {
    const Json* json = take(key);
    if (json) within(key, [&] { Parser<T>::parse(*json, value); });
    return json != nullptr;
  }

  template <class T>
  void require(std::string_view key, T& value) {
    if (!read(key, value)) throw ContentError("missing key \"{}\"", key);
  }

  /// The value as it stands, or null.
  const Json* take(std::string_view key);
  void rejectUnread() const;

 private:
  const Json& object_;
  std::vector<std::string_view> taken_;
};

template <class T>
T parsed(const Json& json) {
  T value{};
  Parser<T>::parse(json, value);
  return value;
}

void forEachElement(const Json& array, const std::function<void(const Json&)>& visit);
void forEachEntry(const Json& object,
                  const std::function<void(const std::string&, const Json&)>& visit);

template <class T>
requires requires(T value, Fields& fields) { value.read(fields); }
struct Parser<T> {
  static void parse(const Json& json, T& value) {
    Fields fields(json);
    value.read(fields);
    fields.rejectUnread();
  }
};

template <NamedEnum E>
struct Parser<E> {
  static void parse(const Json& json, E& value) {
    auto name = parsed<std::string>(json);
    auto member = memberNamed<E>(name);
    if (!member) throw ContentError("unknown name \"{}\"", name);
    value = *member;
  }
};

template <class T>
struct Parser<std::optional<T>> {
  static void parse(const Json& json, std::optional<T>& value) { value = parsed<T>(json); }
};

template <class T>
struct Parser<std::vector<T>> {
  static void parse(const Json& json, std::vector<T>& values) {
    values.clear();
    forEachElement(json, [&](const Json& element) { values.push_back(parsed<T>(element)); });
  }
};

template <class T>
struct Parser<std::map<std::string, T>> {
  static void parse(const Json& json, std::map<std::string, T>& values) {
    forEachEntry(json, [&](const std::string& key, const Json& v) { values[key] = parsed<T>(v); });
  }
};

struct Sprite;

// clang-format off
template <> void Parser<bool>::parse(const Json&, bool&);
template <> void Parser<int>::parse(const Json&, int&);
template <> void Parser<float>::parse(const Json&, float&);
template <> void Parser<std::string>::parse(const Json&, std::string&);
template <> void Parser<vec2>::parse(const Json&, vec2&);          // [x, y], or one number for both
template <> void Parser<vec3>::parse(const Json&, vec3&);          // [x, y, z], or as a vec2, z kept
template <> void Parser<Range>::parse(const Json&, Range&);        // [min, max] or one number
template <> void Parser<Rect>::parse(const Json&, Rect&);          // [left, bottom, right, top]
template <> void Parser<Color>::parse(const Json&, Color&);        // "#rrggbb" or "#rrggbbaa"
template <> void Parser<Curve>::parse(const Json&, Curve&);        // [[time, value], ...], or values
template <> void Parser<Gradient>::parse(const Json&, Gradient&);  //   spread evenly from 0 to 1
template <> void Parser<Layer>::parse(const Json&, Layer&);
template <> void Parser<LayerMask>::parse(const Json&, LayerMask&);  // a list of layer names
template <> void Parser<SortingLayer>::parse(const Json&, SortingLayer&);
template <> void Parser<const Sprite*>::parse(const Json&, const Sprite*&);  // "" for none
// clang-format on

}  // namespace engine
