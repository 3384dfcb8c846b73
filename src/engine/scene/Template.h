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

/// The file's tree with its parameters filled in and every "extends" and "overrides" carried out.
Json expandTemplate(const Json& file);

}  // namespace engine
