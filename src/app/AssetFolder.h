#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

namespace Vornak::Quenlor {

/// The baked content of the executable in `programFolder`: the `assets` folder beside it, as in the
/// build folder, or else `installed`, relative to it, as in an installed copy. Throws a
/// `std::runtime_error` that names both if neither is there.
inline std::filesystem::path FindAssetFolder(const std::filesystem::path& programFolder,
                                             const std::filesystem::path& installed) {
  std::filesystem::path beside = programFolder / "assets";
  std::filesystem::path shared = (programFolder / installed).lexically_normal();
  for (const std::filesystem::path& folder : {beside, shared})
    if (std::filesystem::is_directory(folder)) return folder;
  throw std::runtime_error(
      fmt::format("the baked content is neither in {} nor in {}: give its folder with --assets",
                  beside.string(), shared.string()));
}

}  // namespace Vornak::Quenlor
