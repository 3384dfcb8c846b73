#pragma once

#include <vector>

#include "core/Capabilities.h"
#include "core/Singleton.h"
#include "core/TagAndLayer.h"

namespace Vornak::Quenlor {

class BlockBase;

/// Grows vines over the city and lets them strangle it. Blocks that have just been covered wait
/// in one list to pass the vines on to what lies within reach; blocks under vines sit in another,
/// and one routine walks it, hurting one block a step, so that a pass over up to eight blocks
/// takes about 3.5 s and a longer list waits at least 0.4 s a hit.
class VinesSpearManager : public Singleton<VinesSpearManager> {
 public:
  static inline LayerMask vineGrowOnLayer = TagAndLayer::GetClingingByVinesLayer();
  /// Units: the reach of one spread, and of a new nut.
  static constexpr float vinesSpearRadius = 2.4f;
  /// Seconds of one damage pass, shared among the listed blocks.
  static constexpr float vinesDameDelay = 3.5f;
  /// Seconds: the least wait between two hits, and the pause after a spread.
  static constexpr float kLeastDameDelay = 0.4f, vinesSpearDelay = 0.6f;
  /// Seconds that an empty damage list is left alone.
  static constexpr float kIdleLook = 8;
  /// At most this many of the blocks in reach take vines from one spread.
  static constexpr size_t kMostPerSpread = 10;

  /// Lists a block for vine damage, unless it is steel that cannot break. A block listed twice
  /// is hit twice a pass.
  void AddToListDameByVines(Object& block);
  /// Vines grow over every block within reach of `point` that has none yet.
  void VineSpear(vec2 point);
  /// A carrier that will pass its vines on.
  void AddWaitingToSpread(ICanGrowVines& carrier);
  void ReSetDameByVinesList();

  size_t DameByVinesCount() const { return dameByVines.size(); }
  size_t WaitingToSpreadCount() const { return vinesWailSpear.size(); }

  void onEnable() override;
  void onDisable() override;

 private:
  void InitOnStartFuction() override;
  Routine SpreadAuto();
  Routine DameAuto();

  std::vector<Handle<BlockBase>> dameByVines;
  /// The components that carry the vines.
  std::vector<Handle<Component>> vinesWailSpear;
  bool dameByVinesListEmptyInLastTime = false;
};

/// The nut that a vine grows from, with its roots spread over its block.
class NutOfVines : public Component {
 public:
  /// Turns each root at random and sizes it 0.9 to 1.75 times.
  void RootSpearAround(Object& block);

  void onCreate() override;

 private:
  std::vector<Handle<Object>> roots;
};

}  // namespace Vornak::Quenlor
