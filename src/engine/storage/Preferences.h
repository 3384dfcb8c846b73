#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Service.h"

namespace engine {

/// Numbers and texts that outlast the run, kept in "preferences.json" in the data folder and
/// saved at the end of any frame that changed them. A value of the wrong type, or one that does
/// not fit the type asked for, reads as the fallback; a whole number written as 1.0 reads as an
/// int too. A damaged file is set aside, never replaced, with one error line: every value that can
/// still be read is kept, and saved anew. Opening the store removes the drafts that interrupted
/// saves left in the data folder.
class Preferences : public Service<Preferences> {
 public:
  explicit Preferences(std::filesystem::path dataFolder);
  ~Preferences() { save(); }

  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  bool has(std::string_view key) const { return values_.contains(key); }
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = "") const;

  void setInt(std::string_view key, int value) { set(key, int64_t(value)); }
  void setFloat(std::string_view key, float value) { set(key, double(value)); }
  void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

  /// Does nothing unless a value has changed.
  void save();

 private:
  using Value = std::variant<int64_t, double, std::string>;

  std::filesystem::path file() const { return dataFolder_ / "preferences.json"; }
  void load();
  void keep(const std::string& key, const nlohmann::ordered_json& value);
  void setAside(std::string_view why);
  void set(std::string_view key, Value value);
  template <class T>
  const T* find(std::string_view key) const;

  std::filesystem::path dataFolder_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool mayWrite_ = true;  ///< False while a damaged file is still in the way.
  bool reportedWriteFailure_ = false;
};

inline Preferences& preferences() { return Preferences::current(); }

}  // namespace engine
