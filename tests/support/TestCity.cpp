/*
 * Builds the text of a brick city, in the JSON form of a stored map, for tests that need one.
 * TestCity walks towers, storeys and bays, and BlockRecord turns each brick into a record. Records
 * refer to each other only by the holder's name, so column names must be unique and spelled the
 * same in both places.
 */
#include "support/TestCity.h"

#include <nlohmann/json.hpp>

#include "core/Ground.h"

namespace Vornak::Quenlor {

Json BlockRecord(std::string_view name, std::string_view kind, vec2 pos, float angle,
                 std::string_view holder, vec2 anchor) {
  // A turn about z leaves x and y of the quaternion at zero, so only z and w are stored.
  quat rot = rotationAboutZ(angle);
  return {{"objName", name},
          {"iD", kind},
          {"pos", {{"x", pos.x}, {"y", pos.y}}},
          {"rot", {{"x", 0}, {"y", 0}, {"z", rot.z}, {"w", rot.w}}},
          {"scale", {{"x", 1}, {"y", 1}, {"z", 1}}},
          {"connectedRbName", holder},
          {"connectedAnchor", {{"x", anchor.x}, {"y", anchor.y}}}};
}

std::string TestCity(int towers, int storeys, int bays, float street) {
  constexpr float kStoredGround = GroundLayer::GroundSurfaceYPos + 3.4f;
  Json blocks = Json::array();
  auto add = [&](const std::string& name, vec2 pos, float angle, const std::string& holder,
                 vec2 anchor) {
    blocks.push_back(BlockRecord(name, "BrickWall", pos, angle, holder, anchor));
  };
  for (int tower = 0; tower < towers; ++tower) {
    auto column = [&](int storey, int bay) {
      return fmt::format("column{}.{}.{}", tower, storey, bay);
    };
    for (int storey = 0; storey < storeys; ++storey) {
      for (int bay = 0; bay <= bays; ++bay) {
        // With 2 bays and a street of 40, left columns stand 4 * 2 + 40 = 48 apart.
        vec2 foot(float(tower) * (4 * float(bays) + street) + 4 * float(bay),
                  kStoredGround + 4.64f * float(storey));
        // On storey 0 the holder is named with storey -1, which no record bears.
        add(column(storey, bay), foot + vec2(0, 2), 0, column(storey - 1, bay), {0, -2});
        if (bay < bays)
          add("floor", foot + vec2(2, 4.32f), 90, column(storey, bay), {-0.32f, 1.84f});
      }
    }
  }
  return Json{{"jsonBlocks", blocks}}.dump();
}

}  // namespace Vornak::Quenlor
