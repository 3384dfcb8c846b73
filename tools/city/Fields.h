#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "city/Box.h"

template <>
struct nlohmann::adl_serializer<city::Point> {
  static void from_json(const json& value, city::Point& point) {
    const auto [x, y] = value.get<std::array<float, 2>>();
    point = {x, y};
  }
};

namespace city {

using Json = nlohmann::json;

struct PlanError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Json ReadJson(const std::filesystem::path& file);

// Reads the keys of one JSON object, and remembers which, so that a misspelt key is an error.
class Fields {
 public:
  explicit Fields(const Json& object);

  bool Has(const std::string& key) const { return object_.contains(key); }

  template <class T>
  T Get(const std::string& key) {
    if (!Has(key)) throw PlanError("\"" + key + "\" is missing");
    read_.insert(key);
    try {
      return object_[key].get<T>();
    } catch (const Json::exception& error) {
      throw PlanError("\"" + key + "\": " + error.what());
    }
  }

  template <class T>
  T Get(const std::string& key, T fallback) {
    return Has(key) ? Get<T>(key) : fallback;
  }

  // A size or a count.
  template <class T>
  T Positive(const std::string& key) {
    const T value = Get<T>(key);
    if (value <= 0) throw PlanError("\"" + key + "\" must be above 0");
    return value;
  }

  void RejectUnread() const;

 private:
  const Json& object_;
  std::set<std::string> read_;
};

// Runs `step`, and puts `place` before the message of any PlanError that comes out of it.
template <class Step>
auto Within(const std::string& place, Step step) {
  try {
    return step();
  } catch (const PlanError& error) {
    throw PlanError(place + ": " + error.what());
  }
}

}  // namespace city
