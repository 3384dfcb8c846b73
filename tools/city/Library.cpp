#include "city/Library.h"

#include <fmt/format.h>

namespace city {
namespace {

template <class T>
const T& Find(const std::map<std::string, T>& table, const std::string& name, const char* what) {
  const auto found = table.find(name);
  if (found == table.end()) throw PlanError(fmt::format("unknown {} \"{}\"", what, name));
  return found->second;
}

template <class Read>
auto ReadTable(Fields& library, const std::string& key, Read read) {
  std::map<std::string, std::invoke_result_t<Read, Fields&>> table;
  for (const auto& entry : library.Get(key, std::map<std::string, Json>())) {
    Within(key + ": " + entry.first, [&] {
      Fields fields(entry.second);
      table.emplace(entry.first, read(fields));
      fields.RejectUnread();
    });
  }
  return table;
}

}  // namespace

Library::Library(const Json& definitions, KindSource kinds) : kinds_(std::move(kinds)) {
  Fields library(definitions);
  materials_ = ReadTable(library, "materials", [&](Fields& fields) {
    const Kind kind = FindKind(fields.Get<std::string>("kind"));
    return Material{kind, fields.Positive<float>("thickness"), fields.Positive<float>("length")};
  });
  styles_ = ReadTable(library, "styles", [&](Fields& fields) {
    auto material = [&](const char* key) { return FindMaterial(fields.Get<std::string>(key)); };
    return Style{material("wall"),  material("partition"), material("window"),
                 material("floor"), material("rail"),      fields.Get("sill", 0.f)};
  });
  rooms_ = ReadTable(library, "rooms", [](Fields& fields) {
    const std::vector<std::string> none;
    return Room{fields.Get("floor", none), fields.Get("ceiling", none)};
  });
  structures_ = library.Get("structures", structures_);
  letters_ = library.Get("letters", letters_);
  choices_ = library.Get("choices", choices_);
  library.RejectUnread();
}

Material Library::FindMaterial(const std::string& name) const {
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
  return found == choices_.end() || found->second.empty() ? nullptr : &found->second;
}

}  // namespace city
