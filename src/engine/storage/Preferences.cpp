/*
 * Keeps named numbers and texts in memory, backed by one JSON file. The constructor removes stale
 * drafts and loads the file if there is one. If the file cannot be parsed, it is renamed aside and
 * its readable entries are salvaged where possible. Setting a value only changes memory and marks
 * it as changed; save() does the writing, and only if something has changed and no damaged file is
 * still in the way.
 */
#include "engine/storage/Preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Fields.h"
#include "engine/storage/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr size_t kDroppedNamed = 3;
constexpr size_t kLongestName = 64;

size_t SkipBlanks(std::string_view text, size_t at) {
  // With only blanks left the search gives npos, which becomes the text's size, so callers need
  // just one test for the end.
  return std::min(text.find_first_not_of(" \t\r\n", at), text.size());
}

// Where the JSON value that begins at `at` ends, judged by its quotes and brackets alone; npos if
// the text ends first. A bare word ends at a comma, a bracket or a blank.
size_t EndOfValue(std::string_view text, size_t at) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = at; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '\\') {
        // Passes over the escaped character, so that an escaped quote does not end the string.
        ++i;
      } else if (c == '"') {
        quoted = false;
        if (depth == 0) return i + 1;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      // This bracket closes the object around the value and is left for the caller: in "12}" the
      // value ends before the brace. The result can therefore equal `at`, for an empty value.
      if (depth == 0) return i;
      if (--depth == 0) return i + 1;
    } else if (depth == 0 &&
               (c == ',' || c == ':' || c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::optional<Json> Parsed(std::string_view text) {
  try {
    return parseJson(text);
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

// What can still be read of an object that is not valid JSON as a whole: each entry whose key and
// value are, in order.
struct Salvage {
  std::vector<std::pair<std::string, Json>> entries;
  std::vector<std::string> dropped;  ///< How the log names each entry that cannot be read.
  bool endsEarly = false;
};

// Gives none unless the text begins with an object. From {"a": 1, "b": tru, "c": 3} it keeps a and
// c and names "b" as dropped, since the word ends at the comma but does not parse.
std::optional<Salvage> Salvaged(std::string_view text) {
  constexpr auto kNone = std::string_view::npos;
  size_t at = SkipBlanks(text, text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
  if (at == text.size() || text[at] != '{') return std::nullopt;
  Salvage salvage;
  for (++at;;) {
    at = SkipBlanks(text, at);
    if (at == text.size()) {
      salvage.endsEarly = true;
      break;
    }
    if (text[at] == '}') break;
    if (text[at] == ',') {
      ++at;
      continue;
    }
    size_t keyEnd = EndOfValue(text, at);
    std::optional<Json> key;
    if (keyEnd != kNone) key = Parsed(text.substr(at, keyEnd - at));
    // Escaped and cut short: the damaged file chose this text.
    std::string name = key && key->is_string()
                           ? fmt::format("{:?}", key->get<std::string>().substr(0, kLongestName))
                           : fmt::format("the entry at byte {}", at);
    at = keyEnd == kNone || keyEnd == at ? keyEnd : SkipBlanks(text, keyEnd);
    std::optional<Json> value;
    if (at != kNone && at < text.size() && text[at] == ':') {
      size_t start = SkipBlanks(text, at + 1);
      at = EndOfValue(text, start);
      if (at != kNone && at > start) value = Parsed(text.substr(start, at - start));
    }
    // The text ended inside this entry, which is then neither kept nor named. A bare 12 at the
    // very end counts as cut short too, because more digits may have followed.
    if (at == kNone) {
      salvage.endsEarly = true;
      break;
    }
    if (key && key->is_string() && value)
      salvage.entries.emplace_back(key->get<std::string>(), std::move(*value));
    else
      salvage.dropped.push_back(std::move(name));
    // Whatever stands between this entry and the next is part of it.
    while (at < text.size() && text[at] != ',' && text[at] != '}') {
      size_t end = EndOfValue(text, at);
      // A stray ']' or ':' ends where it begins, so at least one byte must be passed or the loop
      // would not end.
      at = end == kNone ? text.size() : std::max(end, at + 1);
    }
  }
  return salvage;
}

// Words the loss for the log, as in: the value of "b" cannot be read and is dropped; 2 other
// values are kept. Of five dropped entries it names three and adds "and 2 more".
std::string Described(const Salvage& salvage, size_t kept) {
  std::string lost;
  for (size_t i = 0; i < std::min(salvage.dropped.size(), kDroppedNamed); ++i)
    lost += fmt::format("{}{}", i ? ", " : "", salvage.dropped[i]);
  if (salvage.dropped.size() > kDroppedNamed)
    lost += fmt::format(" and {} more", salvage.dropped.size() - kDroppedNamed);
  bool one = salvage.dropped.size() == 1;
  if (!lost.empty())
    lost = fmt::format("the value{} of {} cannot be read and {} dropped; ", one ? "" : "s", lost,
                       one ? "is" : "are");
  if (salvage.endsEarly) lost += "the file ends early; ";
  return fmt::format("{}{} other {} kept", lost, kept, kept == 1 ? "value is" : "values are");
}

}  // namespace

Preferences::Preferences(fs::path dataFolder) : dataFolder_(std::move(dataFolder)) {
  removeStaleDrafts(dataFolder_);
  std::error_code unreachable;
  // One that is there but cannot be reached is damaged, and set aside.
  if (!fs::exists(file(), unreachable) && !unreachable) return;
  try {
    load();
  } catch (const ContentError& error) {
    // Whatever was loaded before the error goes too, so that every getter gives its fallback.
    values_.clear();
    setAside(error.what());
  }
}

void Preferences::load() {
  auto text = readFile(file());
  if (!text) throw ContentError("cannot be read");
  Json json;
  try {
    json = parseJson(*text);
  } catch (const ContentError& error) {
    // A damaged byte must not cost the player every other value.
    std::optional<Salvage> salvage = Salvaged(*text);
    // Nothing can be salvaged, so the constructor sets the file aside and starts empty.
    if (!salvage) throw;
    for (const auto& [key, value] : salvage->entries) keep(key, value);
    setAside(fmt::format("{}; {}", error.what(), Described(*salvage, values_.size())));
    // The file has just been moved away, so the salvaged values are only in memory; this makes the
    // next save() write them even if nothing is set.
    changed_ = true;
    return;
  }
  forEachEntry(json, [this](const std::string& key, const Json& value) { keep(key, value); });
}

void Preferences::keep(const std::string& key, const nlohmann::ordered_json& value) {
  // The bound keeps the conversion within int64_t, which ends near 9.2e18; larger whole numbers
  // are kept as doubles. Values that are neither number nor string are passed over, and so are
  // missing from the next file written.
  if (value.is_number_integer() && std::abs(value.get<double>()) < 1e18)
    values_[key] = value.get<int64_t>();
  else if (value.is_number())
    values_[key] = value.get<double>();
  else if (value.is_string())
    values_[key] = value.get<std::string>();
}

void Preferences::setAside(std::string_view why) {
  std::error_code error;
  fs::path aside = file().concat(".corrupt");
  // Tries .corrupt, .corrupt2, .corrupt3 and so on, so that an earlier damaged file is not
  // replaced.
  for (int n = 2; fs::exists(aside, error); ++n)
    aside = file().concat(fmt::format(".corrupt{}", n));
  fs::rename(file(), aside, error);
  // If the rename fails, the damaged file is still the only copy, and save() must not write over
  // it.
  mayWrite_ = !error;
  if (error)
    logError("{}: {}; it cannot be set aside, so nothing will be saved", file().string(), why);
  else
    logError("{}: {}; set aside as {}", file().string(), why, aside.filename().string());
}

template <class T>
const T* Preferences::find(std::string_view key) const {
  auto found = values_.find(key);
  // A value of another type gives null just as a missing key does, so the getters fall back in
  // both cases.
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::getInt(std::string_view key, int fallback) const {
  if (const auto* value = find<int64_t>(key))
    return std::in_range<int>(*value) ? int(*value) : fallback;
  // A whole number written with a point, as 1.0, is still that number.
  const auto* value = find<double>(key);
  // The range is checked before the conversion, as converting a double that does not fit an int is
  // undefined. 2.0 gives 2, while 2.5 and 1e10 give the fallback.
  bool whole = value && *value == std::trunc(*value) &&
               *value >= double(std::numeric_limits<int>::min()) &&
               *value <= double(std::numeric_limits<int>::max());
  return whole ? int(*value) : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  if (const auto* whole = find<int64_t>(key)) return float(*whole);
  const auto* value = find<double>(key);
  return value && std::abs(*value) <= std::numeric_limits<float>::max() ? float(*value) : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
  const auto* value = find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::set(std::string_view key, Value value) {
  auto [entry, isNew] = values_.try_emplace(std::string(key));
  // A new key counts as a change even if its value equals the one that try_emplace has just put
  // there.
  changed_ |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::save() {
  if (!std::exchange(changed_, false) || !mayWrite_) return;
  Json json = Json::object();
  for (const auto& entry : values_)
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  // Bytes that are not valid UTF-8 are replaced in the output; by default dump would throw on
  // them.
  std::error_code error =
      writeFileAtomically(file(), json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
  if (error && !reportedWriteFailure_)
    logError("{}: cannot be written: {}", file().string(), error.message());
  // Only the first of several failures in a row is logged; a write that succeeds lets the next
  // failure be logged again.
  reportedWriteFailure_ = bool(error);
}

}  // namespace engine
