/*
 * Holds the definitions that plans share, in one table for each sort, and looks them up by name.
 * Structures stay as JSON until a plan uses them, while a material's kind is measured as soon as
 * it is read, so adding materials already needs a running engine.
 */
#include "city/Library.h"

namespace city {
namespace {

// The result refers into the table itself, so it is good only as long as that entry is.
template <class T>
const T& Find(const std::map<std::string, T>& table, const std::string& name, const char* what) {
  const auto found = table.find(name);
  if (found == table.end()) throw ContentError("unknown {} \"{}\"", what, name);
  return found->second;
}

}  // namespace

void Material::read(Fields& fields) {
  kind = FindKind(Required<std::string>(fields, "kind"));
  thickness = Positive<float>(fields, "thickness");
  length = Positive<float>(fields, "length");
}

void Style::read(Fields& fields) {
  fields.require("wall", wall);
  fields.require("partition", partition);
  fields.require("window", window);
  fields.require("floor", floor);
  fields.require("rail", rail);
  fields.read("sill", sill);
}

void Room::read(Fields& fields) {
  fields.read("floor", floor);
  fields.read("ceiling", ceiling);
}

void Library::Add(const Json& definitions) {
  Fields fields(definitions);
  fields.read("materials", materials_);
  fields.read("styles", styles_);
  fields.read("rooms", rooms_);
  fields.read("letters", letters_);
  fields.read("choices", choices_);
  if (const Json* structures = fields.take("structures"))
    engine::forEachEntry(*structures, [&](auto& name, auto& parts) { structures_[name] = parts; });
  // This comes last, because a key that nothing above has read or taken counts as unknown.
  fields.rejectUnread();
}

Material Library::FindMaterial(const std::string& name) const {
  // A defined material wins over a kind of the same name. Otherwise the kind's width is the
  // thickness and its height the length: a kind of 0.5 by 4 gives beams 0.5 thick in pieces of
  // about 4.
  if (const auto found = materials_.find(name); found != materials_.end()) return found->second;
  const Kind kind = FindKind(name);
  return {kind, kind.size.x, kind.size.y};
}

const Style& Library::FindStyle(const std::string& name) const {
  return Find(styles_, name, "style");
}

const Room& Library::FindRoom(const std::string& name) const { return Find(rooms_, name, "room"); }

const Json& Library::FindStructure(const std::string& name) const {
  return Find(structures_, name, "structure");
}

Kind Library::FindLetter(char letter) const {
  return FindKind(Find(letters_, std::string(1, letter), "letter"));
}

const std::vector<std::string>* Library::FindChoice(const std::string& name) const {
  const auto found = choices_.find(name);
  // An empty list is treated like a missing one, so callers that get a pointer can pick from it
  // without checking.
  return found == choices_.end() || found->second.empty() ? nullptr : &found->second;
}

}  // namespace city
