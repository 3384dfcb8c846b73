/*
 * Indexes the content folders once, at construction, and answers every lookup from that index.
 * Sheets and templates are loaded on first demand through `loadOnce`, which keeps one entry per
 * lowered path, null after a failure, so nothing is tried twice and the pointers handed out last
 * as long as this object. The template lists and the sprite lookup build on these single lookups.
 */
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Only A to Z change, whatever the locale, so other letters in a path must match exactly.
std::string lowered(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  return result;
}

// What `load` makes of the file, remembered in `cache`; null if it is missing or broken.
template <class T, class Load>
T* loadOnce(std::map<std::string, std::unique_ptr<T>>& cache, std::string_view path,
            std::string_view extension, Load load) {
  // The null entry goes in before loading, so content that leads back to itself while it loads
  // finds null instead of recursing without end.
  auto [entry, isNew] = cache.try_emplace(lowered(path));
  if (!isNew) return entry->second.get();
  if (auto file = resources().findFile(path, extension)) {
    try {
      entry->second = load(*file, parseJson(readFile(*file).value_or("")));
    } catch (const std::exception& error) {
      logError("{}{}: {}", path, extension, error.what());
    }
  }
  return entry->second.get();
}

}  // namespace

Resources::Resources(std::span<const fs::path> folders) {
  for (const fs::path& folder : folders) {
    std::error_code error;
    // With an error code, a missing folder or a failed step ends the loop and is logged below
    // instead of throwing.
    for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end;
         file.increment(error)) {
      fs::path relative = file->path().lexically_relative(folder);
      std::string key = lowered(relative.generic_string());
      // Assigning lets a later folder win. The key is taken first because `replace_extension`
      // changes `relative` itself: "Blocks/Wall.json" gives the key "blocks/wall.json" and the
      // path "Blocks/Wall".
      files_[key] = {file->path(), relative.replace_extension().generic_string()};
    }
    if (error) logError("{}: {}", folder.string(), error.message());
  }
}

Resources::~Resources() = default;

std::optional<fs::path> Resources::findFile(std::string_view path,
                                            std::string_view extension) const {
  // Only the path is lowered, so the extension must be passed in lower case, with its dot.
  auto found = files_.find(lowered(path).append(extension));
  if (found == files_.end()) return std::nullopt;
  return found->second.location;
}

std::vector<std::string> Resources::list(std::string_view folder,
                                         std::string_view extension) const {
  // The slash keeps "Blocks" from matching "BlocksOld/Wall".
  std::string prefix = folder.empty() ? "" : lowered(folder) + '/';
  std::vector<std::string> paths;
  for (const auto& [key, file] : files_)
    if (key.starts_with(prefix) && key.ends_with(extension)) paths.push_back(file.path);
  return paths;
}

std::optional<std::string> Resources::findText(std::string_view path) const {
  // The order decides between files of the same name: a .csv hides a .txt.
  for (const char* extension : {".json", ".csv", ".txt"})
    if (auto file = findFile(path, extension)) return readFile(*file);
  return std::nullopt;
}

const Template* Resources::findTemplate(std::string_view path) {
  return loadOnce(templates_, path, ".json", [&](const fs::path&, const Json& json) {
    // Receives the path as the first caller spelled it, whatever case later callers use.
    return std::make_unique<Template>(std::string(path), json);
  });
}

const Template& Resources::requireTemplate(std::string_view path) {
  const Template* found = findTemplate(path);
  if (!found) throw ContentError("{}.json: no usable template", path);
  return *found;
}

std::vector<const Template*> Resources::findTemplates(std::string_view folder) {
  std::vector<const Template*> found;
  for (const std::string& path : list(folder, ".json"))
    if (const Template* each = findTemplate(path)) found.push_back(each);
  return found;
}

std::span<const Sprite> Resources::findSheet(std::string_view path) {
  const SpriteSheet* sheet =
      loadOnce(sheets_, path, ".sheet", [](const fs::path& file, const Json& json) {
        return std::make_unique<SpriteSheet>(file, json);
      });
  return sheet ? std::span(sheet->sprites) : std::span<const Sprite>();
}

const Sprite* Resources::findSprite(std::string_view path) {
  // Without a comma the whole path names the sheet and the loop returns its first sprite.
  // "Trees,Oak,2" looks for "Oak,2" in "Trees".
  size_t comma = path.find(',');
  for (const Sprite& sprite : findSheet(path.substr(0, comma)))
    if (comma == path.npos || sprite.name == path.substr(comma + 1)) return &sprite;
  return nullptr;
}

}  // namespace engine
