#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NodeIDFwd.h"
#include "core/PrefabNames.h"
#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// Where vines and acid are drawn over a block, in its own frame.
struct VineInformation {
  vec2 size{0}, localPos{0};
};

/// What all the blocks of one kind share.
struct blockData {
  /// The sheets that the rows take their sprites from; a vehicle's is its kind's name under
  /// `pathToCarFile`, such as "SingleResource/GreenTruck".
  static constexpr std::string_view pathToBuildingTexture = "Texture/Building",
                                    pathToDecoratedTexture = "Texture/Decorated",
                                    pathToMachenicTexture = "Texture/Machenic",
                                    pathToCarFile = "SingleResource";

  /// Dust rises where its joint snaps.
  bool createDirtEffectWhenDead = false;
  const Sprite *crackSprite = nullptr, *icon = nullptr;
  std::vector<PrefabsBlockName> partBreakName;
  bool spearFireAroundWhenBurning = false;
  /// None: it shows neither vines nor acid.
  std::optional<VineInformation> vineInformation;
};

/// The tables of block kinds.
struct RubblexData {
  /// Empty for `None` and `Magnet`, which are no map blocks.
  static std::string blocksPrefabsPath(NodeID kind);
  /// Loaded on first use; null if the kind has none.
  static const Template* blocksPrefabs(NodeID kind);
  /// Null for `None`.
  static const blockData* blocksDataDict(NodeID kind);
};

struct DataNature {
  /// Of one tick of fire, and of the vines' grip.
  static constexpr float fireDame = 20, vinesDame = 40;
};

}  // namespace Vornak::Quenlor
