#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The whole file, or none if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file, making its folder if need be. Whenever the program or the machine stops, the
/// file holds either what it held before or all of `contents`.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& file,
                                                  std::string_view contents);

/// Removes from the folder the drafts of `writeFileAtomically` that a copy of the game which has
/// stopped left behind when it was stopped in the middle of a write. A draft that cannot be
/// removed is logged.
void removeStaleDrafts(const std::filesystem::path& folder);

/// A fresh folder that is removed, with all in it, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
