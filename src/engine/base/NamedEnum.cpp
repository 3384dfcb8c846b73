/*
 * Splits an enum's member list into names and values, numbering as the language does: "none, wall,
 * magnet = 1000" gives 0, 1 and 1000.
 */
#include "engine/base/NamedEnum.h"

#include <string>

namespace engine::detail {

std::vector<EnumMember<int>> splitMemberList(std::string_view list) {
  std::vector<EnumMember<int>> members;
  int next = 0;
  for (size_t start = 0; (start = list.find_first_not_of(", ", start)) != list.npos;) {
    std::string_view entry = list.substr(start, list.find(',', start) - start);
    if (size_t equals = entry.find('='); equals != entry.npos)
      next = std::stoi(std::string(entry.substr(equals + 1)));
    // The names are views into `list`, whose text must outlive them.
    members.push_back({next++, entry.substr(0, entry.find_first_of(" ="))});
    start += entry.size();
  }
  return members;
}

}  // namespace engine::detail
