// Feeds any bytes to the map reader, as a built-in map and as a player's map file, in a running
// game. Text that is not a map must be refused with a `ContentError`; a map that is read must hold
// only what physics can take, write out as text that reads back the same, and build and stand for
// a few frames without a fault.

#include <nlohmann/json.hpp>
#include <optional>

#include "Fuzz.h"
#include "core/MainMap.h"
#include "core/SaveData.h"
#include "core/SaveMapManager.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "play/Player.h"

namespace {

using namespace Vornak::Quenlor;

// More would only slow the search: what one block can do wrong, forty can.
constexpr size_t kMostBuilt = 40;
constexpr int kFramesStanding = 3;

bool IsUsable(const JsonBlock& block) {
  auto within = [](auto vector, float most) {
    return glm::all(glm::lessThanEqual(glm::abs(vector), decltype(vector)(most)));
  };
  return within(block.pos, 1e4f) && within(block.connectedAnchor, 1e4f) &&
         std::abs(glm::length(block.rot) - 1) < 1e-3f && within(vec2(block.scale), 100) &&
         glm::all(glm::greaterThanEqual(glm::abs(vec2(block.scale)), vec2(0.01f)));
}

bool IsSame(const JsonBlock& a, const JsonBlock& b) {
  return a.objName == b.objName && a.iD == b.iD && a.pos == b.pos && a.scale == b.scale &&
         a.connectedRbName == b.connectedRbName && a.connectedAnchor == b.connectedAnchor &&
         std::abs(glm::dot(a.rot, b.rot)) > 1 - 1e-5f;
}

std::optional<SaveData> Read(std::string_view text) {
  try {
    return SaveData::Parse(text);
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

class Sandbox {
 public:
  Sandbox() : player_(Options()) {
    MainMap::instance->ClearOldMap();
    scene().instantiate(userMaps_);
    player_.frame();
  }

  // As a built-in map is loaded: moved, dynamic, and joined to the ground.
  void BuildBuiltIn(const SaveData& map) {
    Object& holder = *MainMap::instance->MapLoadFromFile;
    holder.setActive(false);
    try {
      map.Build(holder, MainMap::instance->addPositionToBlock);
      holder.setActive(true);
    } catch (const ContentError&) {
    }
    Stand();
    MainMap::instance->ClearOldMap();
  }

  // As the player's map is loaded from its slot: still, as it was placed.
  void LoadUserMap(std::string_view text, const std::optional<SaveData>& map) {
    Promise(!writeFileAtomically(SaveMapManager::FileOf(0), text), "the map file can be written");
    int count = SaveMapManager::GetBlocksSll(0);
    Promise(count == (map ? int(map->jsonBlocks.size()) : 0), "the count is of the blocks read");
    SaveMapManager::instance->LoadMap(0);
    if (!map) return;
    Stand();
    for (Object* block : SaveMapManager::instance->mapHolder->children()) {
      block->setActive(false);
      block->destroy();
    }
  }

 private:
  static PlayerOptions Options() {
    PlayerOptions options;
    options.veteran = true;
    return options;
  }

  void Stand() {
    for (int i = 0; i < kFramesStanding; ++i) player_.frame();
    (void)player_.takeTiming();
  }

  Player player_;
  Template userMaps_{"Fuzz/UserMaps", parseJson(R"({"components": {"SaveMapManager": {}},
                                                    "children": [{"name": "mapHolder"}]})")};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Sandbox game;
  const std::string_view text = TextOf(data, size);
  const std::optional<SaveData> map = Read(text);
  if (map) {
    for (const JsonBlock& block : map->jsonBlocks)
      Promise(IsUsable(block), "a block that is read is one that physics can take");
    const std::optional<SaveData> again = Read(map->Dump());
    Promise(again && again->jsonBlocks.size() == map->jsonBlocks.size(), "a dump reads back");
    for (size_t i = 0; i < map->jsonBlocks.size(); ++i)
      Promise(IsSame(map->jsonBlocks[i], again->jsonBlocks[i]), "a dump reads back the same");
  }
  if (map && map->jsonBlocks.size() > kMostBuilt) return 0;
  if (map) game.BuildBuiltIn(*map);
  game.LoadUserMap(text, map);
  return 0;
}
