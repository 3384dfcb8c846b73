/*
 * Turns the direct children of the map holder into records and stores them as text, one file a
 * slot, and builds such a file's blocks again. Loading parses the file and checks its templates
 * before it touches the holder, and only then clears the old blocks and builds the new ones. Both
 * ways go through `mapHolder`, which is looked up on awake, so neither may be called earlier.
 * Counting a slot's blocks needs no holder.
 */
#include "core/SaveMapManager.h"

#include "core/Capabilities.h"
#include "core/NodeID.h"
#include "core/SaveData.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace Vornak::Quenlor {

namespace {

JsonBlock RecordOf(const Object& child) {
  JsonBlock record{.objName = child.name,
                   .pos = child.position(),
                   .rot = child.rotation(),
                   .scale = child.localScale()};
  if (auto* placeholder = child.get<VirtualBlock>()) {
    record.iD = nameOf(placeholder->ID);
    record.connectedRbName = placeholder->connectedRbName;
    record.connectedAnchor = placeholder->connectedAnchor;
  }
  // The kind of a real block wins over the placeholder's, and the name taken from the placeholder
  // is dropped: for a block, only a live joint below may name a connection.
  if (auto* block = child.get<IHaveBlockKind>()) {
    record.iD = nameOf(block->IGetBlockKind());
    record.connectedRbName.clear();
  }
  // A joint that holds no body leaves the name as it is, which for a block is empty.
  if (auto* joint = child.get<FixedJoint>(); joint && joint->connectedBody()) {
    record.connectedRbName = joint->connectedBody()->object().name;
    record.connectedAnchor = joint->anchor();
  }
  return record;
}

// Whether the slot's file is there; an error other than its absence is logged, and is none.
std::optional<bool> IsThere(const std::filesystem::path& file) {
  std::error_code error;
  bool there = std::filesystem::exists(file, error);
  if (!error) return there;
  logError("{}: {}", file.string(), error.message());
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(VirtualBlock);
REGISTER_COMPONENT(SaveMapManager);

void VirtualBlock::read(Fields& fields) {
  fields.read("ID", ID);
  fields.read("connectedRbName", connectedRbName);
  fields.read("connectedAnchor", connectedAnchor);
}

void SaveMapManager::InitOnAwakeFuction() { mapHolder = object().child("mapHolder"); }

std::filesystem::path SaveMapManager::FileOf(int slot) {
  return preferences().dataFolder() / fmt::format("map{}.json", slot);
}

void SaveMapManager::SaveMap(int slot) {
  SaveData data;
  for (const Object* child : mapHolder->children()) data.jsonBlocks.push_back(RecordOf(*child));
  std::filesystem::path file = FileOf(slot);
  if (std::error_code error = writeFileAtomically(file, data.Dump()))
    logError("Cannot write the map {}: {}", file.string(), error.message());
}

void SaveMapManager::LoadMap(int slot) {
  std::filesystem::path file = FileOf(slot);
  auto there = IsThere(file);
  if (!there) return;
  SaveData data;
  if (*there) {
    try {
      auto text = readFile(file);
      if (!text) throw ContentError("cannot be read");
      data = SaveData::Parse(*text);
      // Checked here because `BuildStill` would throw only after the old blocks are gone.
      data.RequireTemplates();
    } catch (const ContentError& error) {
      logError("{}: {}", file.string(), error.what());
      return;
    }
  } else {
    logInfo("File is Empty: {}", gameTime());
  }

  // Goes over a copy of the list, so that removing children cannot upset the loop. Inactive
  // children stay.
  for (Object* child : std::vector(mapHolder->children())) {
    if (!child->isActive()) continue;
    // Out of the world at once, so that the new blocks never meet it.
    child->setActive(false);
    child->destroy();
  }
  if (data.jsonBlocks.empty()) return;

  // Blocks must be built under an inactive holder. Its own flag is put back afterwards, so a
  // holder that was switched off stays off.
  bool wasActive = mapHolder->isActiveSelf();
  mapHolder->setActive(false);
  data.BuildStill(*mapHolder);
  mapHolder->setActive(wasActive);
}

int SaveMapManager::GetBlocksSll(int slot) {
  std::filesystem::path file = FileOf(slot);
  if (!IsThere(file).value_or(false)) return 0;
  try {
    return int(SaveData::Parse(readFile(file).value_or("")).jsonBlocks.size());
  } catch (const ContentError&) {
    return 0;
  }
}

}  // namespace Vornak::Quenlor
