#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

class Template;
struct Sprite;
struct SpriteSheet;

/// The baked content, found by path in any letter case ("Blocks/BrickWall"), loaded on first use
/// and kept for the run. Functions named `find...` answer none for what is not there; what is
/// there but broken is logged once and then counts as not there.
class Resources : public Service<Resources> {
 public:
  /// A file in a later folder replaces the one with the same path in an earlier folder.
  explicit Resources(std::span<const std::filesystem::path> folders);
  ~Resources();

  std::optional<std::filesystem::path> findFile(std::string_view path,
                                                std::string_view extension) const;
  /// The paths of the files with this extension anywhere under `folder`, sorted.
  std::vector<std::string> list(std::string_view folder, std::string_view extension) const;
  /// A ".json", ".csv" or ".txt" file.
  std::optional<std::string> findText(std::string_view path) const;

  const Template* findTemplate(std::string_view path);
  /// Throws a `ContentError` if there is none.
  const Template& requireTemplate(std::string_view path);
  /// Every usable template anywhere under `folder`, in the order of their paths.
  std::vector<const Template*> findTemplates(std::string_view folder);

  /// In the sheet's own order; empty without such a sheet.
  std::span<const Sprite> findSheet(std::string_view path);
  /// "Sheet,Name" is split at its first comma; "Sheet" alone is its first sprite.
  const Sprite* findSprite(std::string_view path);

 private:
  struct File {
    std::filesystem::path location;
    std::string path;  ///< As it is spelled on disk, without the extension.
  };

  std::map<std::string, File> files_;
  std::map<std::string, std::unique_ptr<SpriteSheet>> sheets_;
  std::map<std::string, std::unique_ptr<Template>> templates_;
};

inline Resources& resources() { return Resources::current(); }

}  // namespace engine
