#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

class TailChain;

/// A giant worm. Told where to attack, it rises under that x from deep in the ground, digs its
/// way out, sways, swings, bites six times beside the point and dives away, then destroys
/// itself. The tweens move only the worm and its child "prey": the head chases "prey" and the
/// body follows the head's way, its tail held toward the hole.
///
/// It needs the children "prey" and "body" (a `CreateWormBody`), and may have "mound" and
/// "diveMound", the earth heaped where the body comes out of the ground and where it goes back in.
class Worm : public Component {
 public:
  void onCreate() override;
  void onFirstFrame() override;
  void onLateFrame() override;
  void onDestroy() override;

  /// Runs the whole attack on `point`, from placing and switching the worm on.
  void AttackThis(vec2 point);
  void DestroyThis();

  Handle<Object> prey;

 private:
  void Sway();
  void Swing();
  void Bite();
  void Dive();
  float GroundHere() const;
  void DustAt(vec2 point) const;

  Handle<Object> mound, diveMound;
  vec2 attackPoint{0};
  bool attackLeft = false;
  float lastTimeDust = 0;
};

/// Builds the worm's body on its first frame: `SegmentsCount` segments, each nested under the
/// one before and `SegmentSeparation` further along the body's own axes, then the head under the
/// last, and hands them to the body's `TailChain` (which it adds when the template has none).
class CreateWormBody : public Component {
 public:
  std::string SegmentModel, HeadModel;
  int SegmentsCount = 10;
  vec3 SegmentSeparation{0, 0, 1};
  bool DetachForOptimization = false;

  void read(Fields& fields) override;
  void onFirstFrame() override;

  std::vector<Handle<Object>> neckSegments;
  Handle<Object> head;
  vec3 referenceOffset{0};
};

/// The worm's mouth, a trigger: it swallows bombs whole and deals 500 to whatever else it takes
/// in, with a cloud of dust at most each 0.3 s.
class HeadOfWormEating : public Component {
 public:
  /// Health taken from whatever it takes in that is not a bomb.
  static constexpr float kDamage = 500;
  /// Seconds between two clouds of dust.
  static constexpr float kDustInterval = 0.3f;

  void onTriggerEnter(Collider& other) override;

 private:
  float lastTimeCreateDirtEffect = 0;
};

}  // namespace Vornak::Quenlor
