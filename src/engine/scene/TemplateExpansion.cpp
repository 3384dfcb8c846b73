// Turns a template file into a plain tree of objects. All of it is work on JSON.
#include <deque>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

constexpr int kDeepestExtension = 16;

// What one expansion has made so far. Templates that extend each other several times at each
// level, or hand a parameter on doubled, would otherwise grow by a factor at each of the sixteen.
struct Made {
  int objects = 0;
  size_t values = 0;
};
// The tally of the expansion under way on this thread. expandTemplate points it at a local, so
// Count may only run inside an expansion.
thread_local Made* made = nullptr;

// Counts the value itself and everything nested in it: [1, [2, 3]] gives 5.
size_t ValuesIn(const Json& json) {
  size_t count = 1;
  if (json.is_structured())
    for (const Json& element : json) count += ValuesIn(element);
  return count;
}

// Called before the node or the copy is made, so an expansion that passes a limit stops before it
// grows further. Reaching a limit exactly is allowed.
void Count(int objects, size_t values) {
  made->objects += objects;
  made->values += values;
  if (made->objects > kMostTemplateObjects)
    throw ContentError("it makes more than {} objects", kMostTemplateObjects);
  if (made->values > kMostTemplateValues)
    throw ContentError("it makes more than {} values", kMostTemplateValues);
}

Json expandFile(Json file, const Json& arguments, int depth);
void applyTo(Json& node, const Json& changes, int depth);

const Json& parameter(const Json& parameters, const std::string& name) {
  if (!parameters.contains(name)) throw ContentError("unknown parameter \"{}\"", name);
  return parameters[name];
}

std::string interpolated(std::string text, const Json& parameters) {
  for (size_t at = 0; (at = text.find("${", at)) != text.npos;) {
    size_t end = text.find('}', at);
    if (end == text.npos) throw ContentError("unclosed parameter in \"{}\"", text);
    const Json& value = parameter(parameters, text.substr(at + 2, end - at - 2));
    std::string piece = value.is_string() ? value.get<std::string>() : value.dump();
    text.replace(at, end - at + 1, piece);
    // Goes on behind the inserted text, so a "${" that comes from a value is not filled in again.
    at += piece.size();
    if (text.size() > kLongestTemplateText)
      throw ContentError("a text longer than {} characters", kLongestTemplateText);
  }
  return text;
}

Json substituted(const Json& json, const Json& parameters) {
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    // A string that is nothing but "$count" becomes the value itself and keeps its type, such as
    // the number 3, while "${count}" gives the text "3". A lone "$" stays as it is.
    if (text.size() > 1 && text[0] == '$' && text[1] != '{') {
      const Json& value = parameter(parameters, text.substr(1));
      Count(0, ValuesIn(value));
      return value;
    }
    Count(0, 1);
    return interpolated(text, parameters);
  }
  Count(0, 1);
  if (!json.is_structured()) return json;
  Json result = json.is_array() ? Json::array() : Json::object();
  for (const auto& entry : json.items()) {
    Json value = substituted(entry.value(), parameters);
    if (json.is_array())
      result.push_back(std::move(value));
    else
      result[interpolated(entry.key(), parameters)] = std::move(value);
  }
  return result;
}

bool isNamed(const Json& node, const Json& name) {
  return node.contains("name") && node["name"] == name;
}

// Searches breadth first, so the match nearest to the root wins; the root itself is not
// considered. For "a/b" the search for "b" goes on below the first "a" alone, without trying
// another "a" if that one has no "b".
Json& descendant(Json& root, std::string_view path) {
  size_t slash = path.find('/');
  Json name = path.substr(0, slash);
  for (std::deque<Json*> queue{&root}; !queue.empty(); queue.pop_front()) {
    if (!queue.front()->contains("children")) continue;
    for (Json& child : (*queue.front())["children"]) {
      if (isNamed(child, name))
        return slash == path.npos ? child : descendant(child, path.substr(slash + 1));
      queue.push_back(&child);
    }
  }
  throw ContentError("no such child");
}

Json expandNode(const Json& node, int depth) {
  Count(1, 0);
  Fields fields(node);
  Json result = Json::object();
  if (std::string base; fields.read("extends", base)) {
    // Depths 0 to 15 may extend and depth 16 may not, which is what ends a circle.
    if (depth == kDeepestExtension) throw ContentError("templates extend each other in a circle");
    auto text = resources().findText(base);
    if (!text) throw ContentError("extends: unknown template \"{}\"", base);
    const Json* arguments = fields.take("with");
    result = within(base + ".json", [&] {
      return expandFile(parseJson(*text), arguments ? *arguments : Json::object(), depth + 1);
    });
    // Does nothing if the base already has a name. A name in the node itself replaces either one
    // in applyTo.
    result.emplace("name", base.substr(base.rfind('/') + 1));
  } else if (node.contains("with")) {
    throw ContentError("\"with\" needs \"extends\"");
  }
  applyTo(result, node, depth);
  return result;
}

// A child with the name of an inherited child changes, replaces or removes it; others are added.
void applyChildren(Json& node, const Json& changes, int depth) {
  Json& children = *node.emplace("children", Json::array()).first;
  // One flag for each inherited child, cleared once a change has met it: two changes named "Leg"
  // reach the first and the second inherited "Leg". Children added in the loop have no flag, so a
  // later change cannot match them.
  std::vector<bool> open(children.size(), true);
  forEachElement(changes, [&](const Json& change) {
    size_t i = 0;
    while (i < open.size() &&
           !(open[i] && change.contains("name") && isNamed(children[i], change["name"])))
      ++i;
    if (i == open.size()) {
      children.push_back(expandNode(change, depth));
      return;
    }
    open[i] = false;
    if (change.contains("remove"))
      children[i] = nullptr;
    else if (change.contains("extends"))
      children[i] = expandNode(change, depth);
    else
      applyTo(children[i], change, depth);
  });
  // Removed children stay in place as null until now, because erasing them in the loop would shift
  // the indices that `open` relies on.
  std::erase(children.get_ref<Json::array_t&>(), nullptr);
}

void applyTo(Json& node, const Json& changes, int depth) {
  forEachEntry(changes, [&](const std::string& key, const Json& value) {
    if (key == "children")
      applyChildren(node, value, depth);
    else if (key == "components")
      node[key].merge_patch(value);
    else if (key != "overrides" &&
             !(changes.contains("extends") && (key == "extends" || key == "with")))
      node[key] = value;
  });
  // Comes after the other keys, so that a path can also reach children that these same changes
  // have added or replaced.
  if (!changes.contains("overrides")) return;
  within("overrides", [&] {
    forEachEntry(changes["overrides"], [&](const std::string& path, const Json& value) {
      applyTo(descendant(node, path), value, depth);
    });
  });
}

Json expandFile(Json file, const Json& arguments, int depth) {
  Json parameters = Json::object();
  // The declarations are taken out before substitution, so their defaults are not filled in
  // themselves and the block does not end up in the node.
  if (const Json* declared = Fields(file).take("parameters")) {
    forEachEntry(*declared, [&](const auto& name, const Json& value) { parameters[name] = value; });
    file.erase("parameters");
  }
  forEachEntry(arguments, [&](const std::string& name, const Json& value) {
    if (!parameters.contains(name)) throw ContentError("unknown parameter");
    parameters[name] = value;
  });
  // A null default marks a parameter that must be given. An argument of null fails here as well.
  forEachEntry(parameters, [](const std::string&, const Json& value) {
    if (value.is_null()) throw ContentError("this parameter must be given");
  });
  // Without parameters nothing is substituted, so a text such as "$5" stays as written.
  return expandNode(parameters.empty() ? file : substituted(file, parameters), depth);
}

}  // namespace

Json expandTemplate(const Json& file) {
  Made count;
  Made* outer = std::exchange(made, &count);
  // Puts the previous tally back even when the expansion throws, so `made` is not left pointing at
  // a local that is gone.
  struct Restore {
    Made* outer;
    ~Restore() { made = outer; }
  } restore{outer};
  return expandFile(file, Json::object(), 0);
}

}  // namespace engine
