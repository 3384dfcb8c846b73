#pragma once

#include <string_view>
#include <vector>

#include "core/TagAndLayer.h"

namespace Vornak::Quenlor {

/// Keeps people or vehicles from waking the building that they stand in. It watches the blocks that
/// its child "wallOfCage" overlaps, one at a time, and lets everybody out when one has stirred.
///
/// An `Occupant` has `OutCage()`, and an event `outCageAction`, on which the wall goes.
template <class Occupant>
class Cage : public Component {
 public:
  void onCreate() override {
    InitComponent();
    start(CheckBuildingBlockAwake());
  }

 protected:
  /// The occupants are those under the child of that name.
  explicit Cage(std::string_view holderName) : holderName(holderName) {}

 private:
  void InitComponent() {
    for (Occupant* occupant : object().child(holderName).template getInChildren<Occupant>())
      occupants.emplace_back(occupant);
    wallOfCage = object().child("wallOfCage");
    for (Collider* block : physics().overlapCollider(wallOfCage->require<Collider>(),
                                                     {TagAndLayer::GetBuildingBlockLayer(), false}))
      blocksAroundCage.emplace_back(block->object().get<Body>());

    if (blocksAroundCage.empty()) {
      HideCage();
      return;
    }
    for (Handle<Occupant> occupant : occupants)
      occupant->outCageAction.add(*this, [this] { HideCage(); });
  }

  Routine CheckBuildingBlockAwake() {
    if (blocksAroundCage.empty()) co_return;
    // So that the cages of a map do not all look in the same frame.
    co_await seconds(rng().between(0, 1));
    for (size_t counter = 1;; ++counter) {
      Handle<Body> block = blocksAroundCage[counter % blocksAroundCage.size()];
      if (!block) co_return;
      // A block that broke in its sleep would otherwise leave them standing on air.
      if (block->isAwake() || !block->isActive()) break;
      co_await seconds(0.15f);
    }
    for (Handle<Occupant> occupant : occupants)
      if (occupant) occupant->OutCage();
  }

  void HideCage() { wallOfCage->setActive(false); }

  std::string_view holderName;
  std::vector<Handle<Occupant>> occupants;
  Handle<Object> wallOfCage;
  std::vector<Handle<Body>> blocksAroundCage;
};

}  // namespace Vornak::Quenlor
