#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Fields.h"
#include "engine/storage/Files.h"

namespace engine {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path dataFolder) : dataFolder_(std::move(dataFolder)) {
  std::error_code unreachable;
  if (!fs::exists(file(), unreachable)) return;
  try {
    load();
  } catch (const ContentError& error) {
    values_.clear();
    setAside(error.what());
  }
}

void Preferences::load() {
  auto text = readFile(file());
  if (!text) throw ContentError("cannot be read");
  forEachEntry(parseJson(*text), [this](const std::string& key, const Json& value) {
    if (value.is_number_integer() && std::abs(value.get<double>()) < 1e18)
      values_[key] = value.get<int64_t>();
    else if (value.is_number())
      values_[key] = value.get<double>();
    else if (value.is_string())
      values_[key] = value.get<std::string>();
  });
}

void Preferences::setAside(std::string_view why) {
  std::error_code error;
  fs::path aside = file().concat(".corrupt");
  for (int n = 2; fs::exists(aside, error); ++n)
    aside = file().concat(fmt::format(".corrupt{}", n));
  fs::rename(file(), aside, error);
  mayWrite_ = !error;
  if (error)
    logError("{}: {}; it cannot be set aside, so nothing will be saved", file().string(), why);
  else
    logError("{}: {}; set aside as {}", file().string(), why, aside.filename().string());
}

template <class T>
const T* Preferences::find(std::string_view key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::getInt(std::string_view key, int fallback) const {
  const auto* value = find<int64_t>(key);
  return value && std::in_range<int>(*value) ? int(*value) : fallback;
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
  changed_ |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::save() {
  if (!std::exchange(changed_, false) || !mayWrite_) return;
  Json json = Json::object();
  for (const auto& entry : values_)
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  std::error_code error =
      writeFileAtomically(file(), json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
  if (error && !reportedWriteFailure_)
    logError("{}: cannot be written: {}", file().string(), error.message());
  reportedWriteFailure_ = bool(error);
}

}  // namespace engine
