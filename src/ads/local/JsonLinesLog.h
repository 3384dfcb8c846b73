#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace TorvFramework {

/// A file of JSON records, one a line, that stays bounded: when it is full it becomes "NAME.old",
/// replacing the one before, and a new file is begun.
class JsonLinesLog {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 128 * 1024;

  /// `limit`, in bytes, bounds each of the two files.
  explicit JsonLinesLog(std::filesystem::path path, std::uintmax_t limit = kDefaultMaxBytes);

  /// False when the record could not be written, or is itself larger than a file may be.
  bool Append(const nlohmann::ordered_json& record) const;
  void Erase() const;

 private:
  std::filesystem::path file;
  std::filesystem::path olderFile;
  std::uintmax_t maxBytes;
};

}  // namespace TorvFramework
