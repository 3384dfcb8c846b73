/*
 * Turns JSON text into typed values. `parseJson` checks and parses the text, the `Parser`
 * specialisations convert single nodes and call `parsed` for their parts, and `Fields` hands out
 * the members of one object while noting which were taken. A failed check throws a `ContentError`,
 * which gathers the keys and indices it passes on its way out.
 */
#include "engine/resources/Fields.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 100;

void expect(bool holds, const Json& json, const char* what) {
  if (!holds) throw ContentError("expected {}, found {}", what, json.type_name());
}

std::vector<float> numbers(const Json& json, size_t fewest, size_t most) {
  auto values = parsed<std::vector<float>>(json);
  if (values.size() < fewest || values.size() > most)
    throw ContentError("expected {} numbers, found {}", most, values.size());
  return values;
}

template <class T>
void parseKeyframes(const Json& json, Keyframes<T>& curve) {
  if (!json.is_array()) {
    curve = Keyframes<T>(parsed<T>(json));
    return;
  }
  if (json.empty()) throw ContentError("expected at least one key");
  curve.keys.clear();
  for (const Json& key : json) {
    // A list of two is a time and a value. Anything else is a value timed by its index over the
    // last index, so three values get 0, 0.5 and 1; `std::max` keeps a single one from dividing by
    // zero.
    if (key.is_array() && key.size() == 2)
      curve.keys.push_back({parsed<float>(key[0]), parsed<T>(key[1])});
    else
      curve.keys.push_back(
          {float(curve.keys.size()) / std::max(1.f, float(json.size() - 1)), parsed<T>(key)});
  }
}

// Copying and printing a value recurse, so a hostile file must not be allowed to nest at will.
void rejectDeepNesting(std::string_view text) {
  // Works on the raw text, before the parser builds anything. Brackets inside strings do not
  // count, and the 101st open level throws.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') inString = !inString;
    if (inString) {
      // Skips the character after a backslash, so an escaped quote does not end the string.
      i += c == '\\';
      continue;
    }
    depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    if (depth > kDeepestNesting) throw ContentError("nested too deeply");
  }
}

}  // namespace

Json parseJson(std::string_view text) {
  rejectDeepNesting(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    std::string_view why = error.what();
    // The library's message starts with a tag in square brackets, which is cut off; the space
    // after it stays, so the format needs none. Without a ']' the npos + 1 wraps to 0 and the
    // whole message is kept.
    throw ContentError("not valid JSON:{}", why.substr(why.find(']') + 1));
  }
}

// Keeps a reference to the object and later views of its keys, so the object must outlive this and
// stay unchanged meanwhile.
Fields::Fields(const Json& object) : object_(object) {
  expect(object.is_object(), object, "an object");
}

const Json* Fields::take(std::string_view key) {
  for (const auto& [name, value] : object_.get_ref<const Json::object_t&>()) {
    if (name != key) continue;
    // Stores the object's own key, not the argument, whose characters may be gone by the time
    // `rejectUnread` runs.
    taken_.push_back(name);
    return &value;
  }
  return nullptr;
}

void Fields::rejectUnread() const {
  // A "note" may stand unread in any object; other keys must have been taken, even if only through
  // `take`.
  for (const auto& [name, value] : object_.get_ref<const Json::object_t&>())
    if (name != "note" && std::ranges::find(taken_, name) == taken_.end())
      throw ContentError("unknown key \"{}\"", name);
}

void forEachElement(const Json& array, const std::function<void(const Json&)>& visit) {
  expect(array.is_array(), array, "a list");
  // A mistake in the fourth element of "waves" reads "waves: [3]: ..." once the outer reader has
  // added its key.
  for (size_t i = 0; i < array.size(); ++i)
    within(fmt::format("[{}]", i), [&] { visit(array[i]); });
}

void forEachEntry(const Json& object,
                  const std::function<void(const std::string&, const Json&)>& visit) {
  expect(object.is_object(), object, "an object");
  for (const auto& entry : object.get_ref<const Json::object_t&>())
    within(entry.first, [&] { visit(entry.first, entry.second); });
}

template <>
void Parser<bool>::parse(const Json& json, bool& value) {
  expect(json.is_boolean(), json, "true or false");
  value = json.get<bool>();
}

template <>
void Parser<int>::parse(const Json& json, int& value) {
  expect(json.is_number_integer(), json, "a whole number");
  // Compared as a double, because converting to int first would lose the excess. The test is
  // symmetric, so -2147483648 is refused too.
  if (std::abs(json.get<double>()) > std::numeric_limits<int>::max())
    throw ContentError("the number is too large");
  value = json.get<int>();
}

template <>
void Parser<float>::parse(const Json& json, float& value) {
  expect(json.is_number(), json, "a number");
  if (std::abs(json.get<double>()) > std::numeric_limits<float>::max())
    throw ContentError("the number is too large");
  value = json.get<float>();
}

template <>
void Parser<std::string>::parse(const Json& json, std::string& value) {
  expect(json.is_string(), json, "a text");
  value = json.get<std::string>();
}

template <>
void Parser<vec2>::parse(const Json& json, vec2& value) {
  if (json.is_number()) {
    value = vec2(parsed<float>(json));
  } else {
    auto xy = numbers(json, 2, 2);
    value = {xy[0], xy[1]};
  }
}

template <>
void Parser<vec3>::parse(const Json& json, vec3& value) {
  // Longer lists must have exactly three numbers. A pair or a lone number goes through the `vec2`
  // parser and leaves z as the caller had it.
  if (json.is_array() && json.size() > 2) {
    auto xyz = numbers(json, 3, 3);
    value = {xyz[0], xyz[1], xyz[2]};
  } else {
    value = {parsed<vec2>(json), value.z};
  }
}

template <>
void Parser<Range>::parse(const Json& json, Range& value) {
  // One number gives a range whose two ends are equal.
  vec2 ends = parsed<vec2>(json);
  value = {ends.x, ends.y};
}

template <>
void Parser<Rect>::parse(const Json& json, Rect& value) {
  auto edges = numbers(json, 4, 4);
  value = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

template <>
void Parser<Color>::parse(const Json& json, Color& value) {
  auto text = parsed<std::string>(json);
  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so `text[0]` is only read when there is one. `from_chars` stops at
  // the first character that is no hex digit, so reaching `end` proves that all were.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
    throw ContentError("\"{}\" is not a colour", text);
  // For "#ff800080" the shift leaves ff8000 as the colour, and the low byte, 128, gives an alpha
  // of about 0.5.
  value = text.size() == 7 ? Color::rgb(hex) : Color::rgb(hex >> 8, float(hex & 0xff) / 255);
}

template <>
void Parser<Curve>::parse(const Json& json, Curve& value) {
  parseKeyframes(json, value);
}

template <>
void Parser<Gradient>::parse(const Json& json, Gradient& value) {
  parseKeyframes(json, value);
}

template <>
void Parser<Layer>::parse(const Json& json, Layer& value) {
  value = layers().named(parsed<std::string>(json));
}

template <>
void Parser<LayerMask>::parse(const Json& json, LayerMask& value) {
  // Cleared first, so the list replaces a default mask instead of adding to it.
  value = {};
  for (Layer layer : parsed<std::vector<Layer>>(json)) value = value | layer;
}

template <>
void Parser<SortingLayer>::parse(const Json& json, SortingLayer& value) {
  value = layers().sortingNamed(parsed<std::string>(json));
}

template <>
void Parser<const Sprite*>::parse(const Json& json, const Sprite*& value) {
  auto path = parsed<std::string>(json);
  // A sheet that is missing or broken also yields null, so it is reported here as an unknown
  // sprite.
  value = resources().findSprite(path);
  if (!value && !path.empty()) throw ContentError("unknown sprite \"{}\"", path);
}

}  // namespace engine
