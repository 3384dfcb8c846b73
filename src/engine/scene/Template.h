#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A tree of objects that has been read and checked, ready to be copied into the scene. The file
/// format is described in docs/content.md.
class Template {
 public:
  /// Throws a `ContentError` that names the object and the key at fault.
  Template(const std::string& path, const Json& json);
  Template() = default;
  Template(Template&&) = default;

  /// The resource path of the file that it is, or is a part of.
  const std::string& path() const { return path_; }

  /// The prototype of one of the root's components, to look at its values; or null.
  template <class T>
  const T* get() const {
    for (const auto& component : components)
      if (auto* match = dynamic_cast<const T*>(component.get())) return match;
    return nullptr;
  }

  std::string name, tag;
  Layer layer{};
  bool active = true, runsWhileSuspended = false;
  vec3 position{0}, scale{1};
  quat rotation{1, 0, 0, 0};
  std::vector<std::unique_ptr<Component>> components;
  std::vector<Template> children;

 private:
  void readNode(const std::string& path, const Json& node);
  void readComponent(const std::string& key, const Json& values);

  std::string path_;
};

/// The most objects that one template may make, counted as its expansion makes them: with every
/// base and every object that a change replaces. The scene, the largest, makes 1,959.
inline constexpr int kMostTemplateObjects = 20000;
/// The most values that one expansion may fill in for its parameters; the scene fills in 15,359.
inline constexpr size_t kMostTemplateValues = 200000;
/// The longest text that a parameter may be filled into.
inline constexpr size_t kLongestTemplateText = 64 * 1024;

/// The file's tree with its parameters filled in and every "extends" and "overrides" carried out.
/// Throws a `ContentError` past any of the three limits above.
Json expandTemplate(const Json& file);

}  // namespace engine
