/*
 * Loads JSON from disk and turns a failure to open, to parse or to find an object into a
 * PlanError.
 */
#include "city/Fields.h"

#include <fstream>

namespace city {

Json ReadJson(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw PlanError("cannot read " + file.string());
  try {
    return Json::parse(stream);
  } catch (const Json::exception& error) {
    throw PlanError(file.string() + ": " + error.what());
  }
}

// Only a reference is kept, so the JSON must outlive the reader.
Fields::Fields(const Json& object) : object_(object) {
  if (!object.is_object()) throw PlanError("expected an object, not " + object.dump());
}

// Call this after the last read: a key that was only tested with Has still counts as unread.
void Fields::RejectUnread() const {
  for (const auto& item : object_.items())
    if (!read_.contains(item.key())) throw PlanError("unknown key \"" + item.key() + "\"");
}

}  // namespace city
