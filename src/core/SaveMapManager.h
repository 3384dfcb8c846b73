#pragma once

#include <filesystem>

#include "core/NodeIDFwd.h"
#include "core/Singleton.h"

namespace Vornak::Quenlor {

/// Stands where a block will be: the player's map stores its kind and joint as a block's.
class VirtualBlock : public Component {
 public:
  NodeID ID{};
  std::string connectedRbName;
  /// The anchor of its joint, in its own frame.
  vec2 connectedAnchor{0};

  void SetID(NodeID kind) { ID = kind; }
  NodeID GetID() const { return ID; }

  void read(Fields& fields) override;
};

/// Keeps the player's maps, one file a slot in the data folder, in the built-in maps' format. The
/// blocks are the direct children of its child "mapHolder".
class SaveMapManager : public Singleton<SaveMapManager> {
 public:
  Handle<Object> mapHolder;

  /// Replaces the slot's file whole. If it cannot be written, the earlier one stays.
  void SaveMap(int slot);
  /// Replaces the holder's blocks with the slot's, kinematic. A missing file only clears the
  /// holder; a file that cannot be read or built leaves the holder as it was.
  void LoadMap(int slot);
  /// The number of blocks in the slot's file; 0 without one, or if it cannot be read.
  static int GetBlocksSll(int slot);

  static std::filesystem::path FileOf(int slot);

 private:
  void InitOnAwakeFuction() override;
};

}  // namespace Vornak::Quenlor
