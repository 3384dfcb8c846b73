/*
 * Turns a template's JSON into a tree of typed nodes that hold ready-made component prototypes.
 * The constructor expands the JSON into a plain tree, then readNode walks it recursively, one
 * Template for each object, and passes the component entries to readComponent. Both end by
 * rejecting keys that nothing has read, so a misspelled key is an error.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

namespace engine {

Template::Template(const std::string& path, const Json& json) {
  Json root = expandTemplate(json);
  // A name handed down by a base would call every block "Block".
  if (!json.contains("name")) root["name"] = path.substr(path.rfind('/') + 1);
  readNode(path, root);
}

void Template::readNode(const std::string& path, const Json& node) {
  path_ = path;
  Fields fields(node);
  fields.read("name", name);
  within('"' + name + '"', [&] {
    fields.read("tag", tag);
    fields.read("layer", layer);
    fields.read("active", active);
    fields.read("runsWhileSuspended", runsWhileSuspended);
    fields.read("position", position);
    fields.read("scale", scale);
    vec3 euler(0);
    fields.read("rotation", euler);
    // Read after "rotation" into the same vector, so an "angle" replaces only its z.
    fields.read("angle", euler.z);
    rotation = rotationFromEuler(euler);

    if (const Json* entries = fields.take("components"))
      forEachEntry(*entries, [this](const auto& key, const Json& v) { readComponent(key, v); });
    if (const Json* nodes = fields.take("children"))
      for (const Json& child : *nodes) children.emplace_back().readNode(path, child);
    fields.rejectUnread();
  });
}

void Template::readComponent(const std::string& key, const Json& values) {
  if (values.is_null()) return;
  // What follows a '#' is not part of the type: "Body#2" looks up "Body".
  const ComponentType* type = findComponentType(std::string_view(key).substr(0, key.find('#')));
  if (!type) throw ContentError("unknown component");
  Component& component = *components.emplace_back(type->make());
  component.type_ = type;
  Fields fields(values);
  fields.read("enabled", component.enabled_);
  component.read(fields);
  fields.rejectUnread();
}

}  // namespace engine
